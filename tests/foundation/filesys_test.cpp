/*
 * Runs the file functions on real files in a temporary folder and then compares the folder with
 * what should be left. The FileSys fixture supplies the folder and the helpers that fill and list
 * it; gtest builds a new one for each test, so no test sees another's files. Many checks concern
 * what must not happen: following a link out of the tree, overwriting, or leaving traces. The
 * tests at the end need no folder and check names, drives, variables and passwords.
 */
#include <orv/foundation/filesys.h>
#include <orv/runtime/folder.h>
#include <orv/runtime/random.h>
#include <orv/runtime/scopeguard.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "support/tempfolder.h"

namespace orv {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::MatchesRegex;

class FileSys : public testing::Test, protected test::TempFolder {
protected:
    /// Everything below a folder, in order.
    std::vector<std::string> Tree(std::string_view top = {}) const {
        std::vector<std::string> names;
        // The iterator lists links to folders without entering them, so a link back to the top
        // cannot make it run forever. Hidden entries are included.
        for (const auto& entry : fs::recursive_directory_iterator(Path(top))) {
            names.push_back(entry.path().lexically_relative(Path(top)).string());
        }
        // The iterator's order is unspecified. Sorting by byte value puts capitals before small
        // letters, which the expected lists rely on.
        std::ranges::sort(names);
        return names;
    }

    void Link(std::string_view name, std::string_view target) const {
        // The link comes first here, but its target comes first in create_symlink. Path makes the
        // target absolute, and an empty target means the test folder itself.
        fs::create_symlink(Path(target), Path(name));
    }

    // Replaces the permissions, so write and execute rights are gone as well.
    static void MakeReadOnly(const std::string& path) { fs::permissions(path, fs::perms::owner_read); }
};

TEST_F(FileSys, ACopyReportsEachBlockAndKeepsTimeAndPermissions) {
    // The odd last byte shows whether the end of the short third block arrives.
    const std::string bytes = std::string(19999, 'x') + 'y';
    const std::string source = Write("a.bin", bytes);
    fs::permissions(source, fs::perms::owner_read | fs::perms::owner_exec);
    // An old date, so that a copy merely made now cannot have the same one.
    fs::last_write_time(source, fs::last_write_time(source) - std::chrono::hours(100));
    std::vector<int> reports;
    const auto report = [&](int done, int) { reports.push_back(done); };

    EXPECT_EQ(FileCopyFeedBk(Path("A.BIN"), Path("b.bin"), true, report), 0);
    // Two reports of 0 come before the first block of 8192 bytes; 20000 bytes then take two full
    // blocks and one of 3616. An empty file gives one closing 0 more.
    EXPECT_THAT(reports, ElementsAre(0, 0, 8192, 16384, 20000));
    EXPECT_EQ(Read("b.bin"), bytes);
    EXPECT_EQ(fs::last_write_time(Path("b.bin")), fs::last_write_time(source));
    // The source may be read and executed but not written; the copy gains the right to write.
    EXPECT_EQ(fs::status(Path("b.bin")).permissions(), fs::perms::owner_all);

    reports.clear();
    EXPECT_EQ(FileCopyFeedBk(Write("empty", ""), Path("b.bin"), false, report), 0);
    EXPECT_THAT(reports, ElementsAre(0, 0, 0));
    EXPECT_EQ(GetFileSize(Path("B.*")), 0);
}

TEST_F(FileSys, AFailedCopySaysWhyAndLosesNothing) {
    const std::string source = Write("a", "data");
    const std::string dest = Write("b", "old");
    Link("link", "a");
    MakeReadOnly(Write("locked", "old"));
    // The source itself, a link to it, a read-only file and a missing folder all count as a
    // destination that cannot be opened.
    for (const char* name : {"a", "link", "locked", "missing/b"}) {
        EXPECT_EQ(FileCopyFeedBk(source, Path(name), true), -2) << name;
    }
    EXPECT_EQ(FileCopyFeedBk(source, test::kFullDisk, true), -3);
    EXPECT_EQ(FileCopyFeedBk(test::kUnreadable, Path("c"), true), -4);
    EXPECT_THROW(FileCopyFeedBk(Path("missing"), dest, true), EInOutError);
    EXPECT_THROW(FileCopyFeedBk(Path(), dest, true), EInOutError);
    EXPECT_EQ(Read("a"), "data");
    // The callback deletes the source before any data is read, so this has to come after the check
    // of "a". The old destination must survive.
    EXPECT_EQ(FileCopyFeedBk(source, dest, true, [&](int, int) { fs::remove(source); }), -1);
    EXPECT_EQ(Read("b"), "old");
}

TEST_F(FileSys, ATreeIsCopiedWithItsLinksAndPastAFailure) {
    Write("from/a", "1");
    Write("from/A", "2");
    Write("from/sub/.b", "345");
    Link("from/up", "");
    std::vector<std::string> heard;
    EXPECT_TRUE(CopyFileTree(Path("from"), Path("from2\\deep"), false,
                             [&](int, int, const std::string& name, int count) {
                                 // The list grows only when count does, so repeated reports on one
                                 // file add nothing and each entry is the name that came with a
                                 // new count.
                                 heard.resize(count, name.substr(Path("from2/deep/").size()));
                             }));
    EXPECT_EQ(Tree("from2/deep"), Tree("from"));
    EXPECT_THAT(heard, ElementsAre("A", "a", "sub/.b", "up"));
    EXPECT_EQ(Read("from2/deep/sub/.b"), "345");
    EXPECT_TRUE(fs::is_symlink(Path("from2/deep/up")));

    // A pipe cannot be copied as a file. It sorts before "sub" and "up", so finding those in "to"
    // shows that the copying went on after the failure.
    ASSERT_EQ(mkfifo(Path("from/pipe").c_str(), S_IRWXU), 0);
    EXPECT_FALSE(CopyFileTree(Path("from"), Path("to"), false));
    EXPECT_EQ(Tree("to"), Tree("from2/deep"));
}

TEST_F(FileSys, ATreeCopyDoesNotWriteThroughLinksInItsDestination) {
    Write("from/sub/a", "new");
    Write("outside/a", "old");
    Write("to/b", "");
    Link("to/sub", "outside");
    EXPECT_TRUE(CopyFileTree(Path("from"), Path("to"), false));
    // Read with the next line, this shows that the link was replaced by a real folder: the new
    // bytes are in "to" and the file outside is untouched.
    EXPECT_EQ(Read("to/sub/a"), "new");
    EXPECT_EQ(Read("outside/a"), "old");
}

TEST_F(FileSys, ATreeIsNeverCopiedIntoItself) {
    Write("from/a", "1");
    Link("alias", "from");
    // The same folder in another case, a new folder below it, a way in through a link and one
    // through "..". Copying into its own source would keep finding what it had just written.
    for (const char* dest : {"from", "FROM/", "from/new/deep", "alias/new", "from/../from/new"}) {
        EXPECT_FALSE(CopyFileTree(Path("from"), Path(dest), false)) << dest;
    }
    EXPECT_FALSE(CopyFileTree(Path("from"), "Q:\\backup", false));
    EXPECT_FALSE(CopyFileTree(Path("missing"), Path("to"), false));
    // The refusals must come before anything is created, so no "from/new" is left.
    EXPECT_THAT(Tree(), ElementsAre("alias", "from", "from/a"));
}

// A cut copy dated like its source would pass for a finished one with any tool that goes by dates.
TEST_F(FileSys, AnAbortedCopySaysSoAndKeepsTheTimeOfItsCutting) {
    const std::string source = Write("a.bin", std::string(900'000, 'x'));
    const auto longAgo = fs::last_write_time(source) - std::chrono::hours(100);
    fs::last_write_time(source, longAgo);
    const auto abortAt = [](std::int64_t when) {
        return [when](std::int64_t done, std::int64_t) {
            if (done >= when) AbortAnyFileCopying();
        };
    };
    EXPECT_EQ(FileCopyFeedBk(source, Path("b.bin"), true, abortAt(16'384)), -5);
    // An abort asked for in a report takes effect after the next block: the report at 16384 lets
    // one more block of 8192 through, which makes 24576.
    EXPECT_EQ(GetFileSize(Path("b.bin")), 24'576);
    EXPECT_NE(fs::last_write_time(Path("b.bin")), longAgo);

    // An abort that comes with the last block, or after it, stops nothing.
    const std::pair<std::int64_t, std::int64_t> lateAborts[] = {
        {16'384, 8192}, {16'384, 16'384}, {20'000, 16'384}, {20'000, 20'000}};
    for (const auto& [size, when] : lateAborts) {
        Write("c.bin", std::string(size, 'y'));
        fs::last_write_time(Path("c.bin"), longAgo);
        EXPECT_EQ(FileCopyFeedBk(Path("c.bin"), Path("d.bin"), true, abortAt(when)), 0)
            << size << ' ' << when;
        EXPECT_EQ(GetFileSize(Path("d.bin")), size);
        EXPECT_EQ(fs::last_write_time(Path("d.bin")), longAgo);
    }

    fs::last_write_time(Write("from/a.bin", std::string(900'000, 'x')), longAgo);
    EXPECT_FALSE(CopyFileTree(Path("from"), Path("to"), true,
                              [&](std::int64_t done, std::int64_t total, const std::string&, int) {
                                  // The tree's callback has two more parameters, so the byte
                                  // counts are passed on by hand.
                                  abortAt(16'384)(done, total);
                              }));
    EXPECT_EQ(GetFileSize(Path("to/a.bin")), 24'576);
    EXPECT_NE(fs::last_write_time(Path("to/a.bin")), longAgo);
}

TEST_F(FileSys, AnAbortEndsTheTreeAfterTheCurrentBlock) {
    Write("from/a", std::string(20000, 'x'));
    const auto abort = [](auto&&...) { AbortAnyFileCopying(); };
    EXPECT_FALSE(CopyFileTree(Path("from"), Path("to"), false, abort));
    Write("from/b", "1");
    EXPECT_FALSE(CopyFileTree(Path("from"), Path("to"), false, abort));
    // The second run is cut in "a" again and must not go on to "b".
    EXPECT_THAT(Tree("to"), ElementsAre("a"));
    EXPECT_EQ(GetFileSize(Path("to/a")), 8192);
    // Without a callback nothing asks for an abort, and the earlier ones must not linger.
    EXPECT_TRUE(CopyFileTree(Path("from"), Path("to"), false));
}

TEST_F(FileSys, DelDirTreeRemovesLinksButNotTheirTargets) {
    const std::string file = Write("keep/a", "1");
    Write("tree/sub/.b", "2");
    Link("tree/sub/link", "keep");
    Link("link", "keep");
    // The slash after "link" must not lead into the folder behind it: the link goes, and "keep"
    // stays whole. An empty result means success.
    for (const char* dir : {"tree", "link/"}) EXPECT_EQ(DelDirTree(Path(dir)), "");
    EXPECT_EQ(DelDirTree(""), "");
    // On failure the result names what could not be removed, here the missing folder with a slash
    // added.
    EXPECT_EQ(DelDirTree(Path("missing")), Path("missing/"));
    EXPECT_NE(DelDirTree(file), "");
    EXPECT_THAT(Tree(), ElementsAre("keep", "keep/a"));
}

TEST_F(FileSys, DelDirTreeStopsAtAReadOnlyFile) {
    for (const char* name : {"tree/a", "tree/m/locked", "tree/z"}) Write(name, "");
    MakeReadOnly(Path("tree/m/locked"));
    EXPECT_EQ(DelDirTree(Path("tree")), Path("tree/m/locked"));
    // Deleting goes in order of name: "a" is gone, the locked file stops the work, and "z" is
    // never reached.
    EXPECT_THAT(Tree("tree"), ElementsAre("m", "m/locked", "z"));
}

TEST_F(FileSys, DeleteFilesSparesFoldersAndHiddenOrReadOnlyFiles) {
    for (const char* name : {"a.txt", "B.TXT", ".c.txt", "d.txt/e", "locked.txt", "x.dat", "X.dat"})
        Write(name, "");
    MakeReadOnly(Path("locked.txt"));
    EXPECT_EQ(DeleteFiles(Path("*.txt")), 2);
    // The mask above ignored case and took B.TXT too, but a plain name that exists exactly as
    // written means that file alone, so X.dat stays.
    EXPECT_EQ(DeleteFiles(Path("x.dat")), 1);
    EXPECT_EQ(DeleteFiles(Path()), 0);
    EXPECT_THAT(Tree(), ElementsAre(".c.txt", "X.dat", "d.txt", "d.txt/e", "locked.txt"));
}

TEST_F(FileSys, RecycledFilesCanBeRestoredEvenWithEqualNames) {
    // Puts the recycle bin inside the test folder, away from the user's own.
    setenv("XDG_DATA_HOME", Path("data").c_str(), 1);
    const ScopeGuard restore([] { unsetenv("XDG_DATA_HOME"); });
    for (const char* bytes : {"first", "second"}) {
        Write("a b.txt", bytes);
        // In the second round the folder "data" exists as well; it is not moved, and the count
        // stays 1.
        EXPECT_EQ(MoveToRecycleBin(Path("*.*")), 1);
    }
    EXPECT_EQ(GetFileSize(Path("a b.txt")), -1);
    EXPECT_EQ(Read("data/Trash/files/a b.txt"), "first");
    EXPECT_EQ(Read("data/Trash/files/a b.txt.2"), "second");
    EXPECT_THAT(Read("data/Trash/info/a b.txt.2.trashinfo"),
                MatchesRegex("\\[Trash Info\\]\nPath=/.*/a%20b.txt\nDeletionDate=[-0-9]{10}T[:0-9]{8}\n"));
}

TEST_F(FileSys, SearchesGoDepthFirstAndFollowNoLink) {
    for (const char* name : {"Top.dat", ".hidden/x.txt", "Sub/.y.txt", "Sub/deep/Z.txt", "w/a.txt"})
        Write(name, "");
    Link("Sub/loop", "");
    // FileDetect passes over hidden entries, which the scan below does list. It returns the match
    // in Sub/deep before the one in w.
    EXPECT_EQ(FileDetect(Path("*.TXT")), Path("Sub/deep/Z.txt"));
    EXPECT_EQ(FileDetect(Path("sub\\a.txt")), "");

    TStringList list{"stale"};
    std::vector<int> counts;
    ScanFilesToStrList(Path("*.txt"), true, &list,
                       [&](const std::string&, int count) { counts.push_back(count); });
    EXPECT_EQ(list, (TStringList{Path(".hidden/x.txt"), Path("Sub/.y.txt"), Path("Sub/deep/Z.txt"),
                                 Path("w/a.txt")}));
    // There are five calls for five folders, the top, .hidden, Sub, Sub/deep and w, and the counts
    // match the files found before each. The old entry "stale" is not kept.
    EXPECT_THAT(counts, ElementsAre(0, 0, 1, 2, 3));
    ScanFilesToStrList(Path("*.*"), false, &list);
    EXPECT_EQ(list, TStringList{Path("Top.dat")});
    // Parts that exist get their real case, ".." is resolved, and the new last name stays as
    // given.
    EXPECT_EQ(DOSToWinPath(Path("SUB\\DEEP\\..\\New.txt")), Path("Sub/New.txt"));
}

TEST_F(FileSys, RenamingStaysBelowTheMaskAndOverwritesNothing) {
    Write("Top/Sub/File.txt", "1");
    SetAllFilenameCase(Path("Top/*.*"), true);
    // Everything below the mask is renamed, subfolders included, but Top itself keeps its case.
    EXPECT_THAT(Tree(), ElementsAre("Top", "Top/SUB", "Top/SUB/FILE.TXT"));

    Link("Top/SUB/file.txt", "Top/SUB/FILE.TXT");
    // In capitals the link would take the name of the existing FILE.TXT, so renaming must throw
    // instead of replacing it.
    EXPECT_THROW(SetAllFilenameCase(Path("Top/*"), true), EInOutError);
    EXPECT_EQ(Read("Top/SUB/FILE.TXT"), "1");
}

TEST_F(FileSys, TheWriteTestLeavesNoTrace) {
    EXPECT_FALSE(DirIsReadOnly(Path()));
    EXPECT_TRUE(DirEmpty(Path()));
    EXPECT_TRUE(DirIsReadOnly(Path("missing")));
    Write(".victim", "data");
    // This is the name that the write test uses for its own file. Writing through the link would
    // destroy .victim.
    Link("$%$ZEM%$.$$$", ".victim");
    EXPECT_FALSE(DirIsReadOnly(Path()));
    EXPECT_EQ(Read(".victim"), "data");
    EXPECT_FALSE(DirEmpty(Path()));
}

// An entry that happens to have the name of the test file is none of the test's business.
TEST_F(FileSys, TheWriteTestLeavesAnEntryWithItsNameAlone) {
    constexpr std::string_view kName = "$%$ZEM%$.$$$";
    // A file, a folder, a link that leads nowhere and a link to a folder each react differently to
    // being opened or deleted.
    const std::function<void(const std::string&)> makers[] = {
        [](const std::string& path) { std::ofstream(path) << "kept"; },
        [](const std::string& path) { fs::create_directory(path); },
        [](const std::string& path) { fs::create_symlink("elsewhere", path); },
        [](const std::string& path) { fs::create_symlink(".", path); },
    };
    for (const auto& make : makers) {
        fs::remove_all(Path("dir"));
        fs::create_directory(Path("dir"));
        const std::string entry = Path("dir/") + std::string(kName);
        make(entry);
        // symlink_status looks at the link itself, so a link replaced by its target's kind would
        // be noticed.
        const fs::file_status before = fs::symlink_status(entry);
        EXPECT_FALSE(DirIsReadOnly(Path("dir")));
        EXPECT_THAT(Tree("dir"), ElementsAre(std::string(kName)));
        EXPECT_EQ(fs::symlink_status(entry).type(), before.type());
        if (fs::is_regular_file(fs::symlink_status(entry))) {
            EXPECT_EQ(Read("dir/" + std::string(kName)), "kept");
        }
    }
}

TEST(FileNames, MasksIgnoreCaseAndAMissingExtension) {
    using Case = std::pair<std::string_view, std::string_view>;
    for (const auto& [name, mask] :
         {Case{"README", "*.*"}, {"a", "A.*"}, {"ab", "*."}, {"aXbXbc.t", "a*b?.T"}}) {
        EXPECT_TRUE(MatchesMask(name, mask)) << name << ' ' << mask;
    }
    // "*." asks for a name without extension, "?" for exactly one character, and an empty mask
    // fits nothing.
    for (const auto& [name, mask] : {Case{"a.b", "*."}, {"a.txt2", "*.txt"}, {"a", "a?"}, {"a", ""}}) {
        EXPECT_FALSE(MatchesMask(name, mask)) << name << ' ' << mask;
    }
}

TEST(FileNames, AreTakenApartWithEitherSeparator) {
    // The name is cut at its first dot, not its last, and dots in folder names do not count.
    EXPECT_EQ(StripExtension("C:\\dir.x\\a.b.c"), "C:\\dir.x\\a");
    EXPECT_EQ(StripExtension("dir.x/a"), "dir.x/a");
    // Letters count from A = 0, so "c:" gives 2. A text without a colon gives -1, which differs
    // from the 0 for "1:".
    EXPECT_THAT((std::vector{ExtractDrive("c:"), ExtractDrive("1:"), ExtractDrive("x.txt")}),
                ElementsAre(2, 0, -1));
    for (const char* dir : {"c:\\", " C:/ ", "/"}) EXPECT_TRUE(IsRootDir(dir)) << dir;
    // A drive without a separator is not a root, though spaces around a real one are accepted
    // above.
    for (const char* dir : {"c:", "c:\\x", "a/", ""}) EXPECT_FALSE(IsRootDir(dir)) << dir;
    EXPECT_FALSE(DirExists(""));
}

TEST(SystemFacts, OnlyDriveCExistsAndVariablesIgnoreCase) {
    EXPECT_THAT((std::vector{GetDiskDriveType(0), GetDiskDriveType(2), GetDiskDriveType(26)}),
                ElementsAre(1, 3, 0));
    EXPECT_GE(DiskFreeExtended(2), 0);
    EXPECT_EQ(DiskFreeExtended(3), -1);
    EXPECT_TRUE(DiskIsReadOnly(3));
    setenv("Orvelle_Test", "a=b", 1);
    // The name ends at the first "=", so the value may contain another. The next line shows that
    // the beginning of a name does not match.
    EXPECT_EQ(GetEnviroVar("ORVELLE_TEST"), "a=b");
    EXPECT_EQ(GetEnviroVar("ORVELLE_TES"), "");
}

TEST(InventPassword, IsPronounceableAndOwesNothingToTheSeed) {
    const std::string pair = "([bcdfghj-np-tvwxz][aeiouy])";
    // Four characters are the least, even if 2 are asked for: one pair and two digits.
    EXPECT_THAT(InventPassword(2), MatchesRegex(pair + "[0-9]{2}"));
    // An odd length gets a single vowel in front: 1 + 2 + 2 = 5.
    EXPECT_THAT(InventPassword(5), MatchesRegex("[aeiouy]" + pair + "[0-9]{2}"));
    // The length is limited to 14: three pairs, two digits and three pairs again.
    EXPECT_THAT(InventPassword(20), MatchesRegex(pair + "{3}[0-9]{2}" + pair + "{3}"));
    SetRandSeed(1);
    const std::string first = InventPassword(14);
    SetRandSeed(1);
    EXPECT_NE(InventPassword(14), first);
}

}  // namespace
}  // namespace orv
