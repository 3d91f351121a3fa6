/*
 * Checks path splitting and lookup, the streams in memory and on file, and the text file helpers,
 * mostly on files in a temporary folder that each test makes for itself. Two special paths provoke
 * the failures: one that cannot take data and one that cannot be read.
 */
#include <orv/runtime/path.h>
#include <orv/runtime/stream.h>
#include <orv/runtime/textfile.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/tempfolder.h"

namespace orv {
namespace {

using test::kFullDisk;
using test::kUnreadable;
using test::TempFolder;

// The colon of a drive ends the folder part too, and a dot in a folder name starts no extension.
TEST(Path, SplitsAtEitherSeparator) {
    const struct {
        std::string_view path, folder, name, extension;
    } cases[] = {{"a/b\\run.1.txt", "a/b\\", "run.1.txt", ".txt"},
                 {"v1.2/run", "v1.2/", "run", ""},
                 {"C:x.y", "C:", "x.y", ".y"}};
    for (const auto& [path, folder, name, extension] : cases) {
        EXPECT_EQ(ExtractFilePath(path), folder);
        EXPECT_EQ(ExtractFileName(path), name);
        EXPECT_EQ(ExtractFileExt(path), extension);
    }
}

// Lookup drops the drive, accepts backslashes and ignores case, but creating keeps the case of the
// new name. The new file therefore lands beside the old one in the existing folder, which takes a
// file system that tells case apart.
TEST(Path, FindsANameInAnotherCaseButNeverWritesOverIt) {
    const TempFolder folder;
    const std::string actual = folder.Write("Maps/World.JPG", "old");
    const std::string written = "c:" + folder.Path("maps\\world.jpg");
    EXPECT_EQ(ResolvePath(written), actual);
    EXPECT_TRUE(FileExists(written));
    EXPECT_FALSE(FileExists(folder.Path("maps")));

    TFileStream(written, fmCreate).WriteBuffer("new");
    EXPECT_EQ(folder.Read("Maps/World.JPG"), "old");
    EXPECT_EQ(folder.Read("Maps/world.jpg"), "new");
}

// The seek to before the start stops at 0. XYZ then overwrites cd and grows the data to five
// bytes; writing one past the end leaves a zero byte at 5 and puts the mark at 6, seven bytes in
// all.
TEST(TStream, OverwritesAndGrowsAlikeInMemoryAndOnFile) {
    const TempFolder folder;
    TMemoryStream memory;
    TFileStream file(folder.Path("data"), fmCreate);
    for (TStream* stream : {static_cast<TStream*>(&memory), static_cast<TStream*>(&file)}) {
        stream->WriteBuffer("abcd");
        EXPECT_EQ(stream->Seek(-9, soFromCurrent), 0);
        char two[2];
        stream->ReadBuffer(two);
        stream->WriteBuffer("XYZ");
        stream->Seek(1, soFromEnd);
        stream->WriteBuffer("!");
        EXPECT_THROW(stream->ReadBuffer(two), EReadError);

        std::string all(stream->Size(), ' ');
        stream->SetPosition(0);
        stream->ReadBuffer(all);
        EXPECT_EQ(all, std::string("abXYZ\0!", 7));
    }
}

TEST(Files, ReportWhatCannotBeOpenedOrWritten) {
    const TempFolder folder;
    EXPECT_THROW(TFileStream(folder.Path("absent"), fmOpenRead), EStreamError);
    EXPECT_THROW(TFileStream(kFullDisk, fmCreate).WriteBuffer("x"), EWriteError);
    EXPECT_FALSE(OpenFile(folder.Path()));
    char byte[1];
    EXPECT_THROW(TFileStream(kUnreadable, fmOpenRead).Read(byte), EReadError);

    std::ofstream full = CreateFile(kFullDisk);
    // The text only reaches the buffer here, so the failure shows when the file is closed.
    WriteLn(full, "buffered");
    EXPECT_THROW(CloseFile(full), EInOutError);
}

TEST(WriteWholeFile, NamesTheFileThatFails) {
    const TempFolder folder;
    // The first name fails because its folder is absent, the second when the data is written out.
    for (const std::string& name : {folder.Path("absent/file"), std::string(kFullDisk)}) {
        EXPECT_THAT([&] { WriteWholeFile(name, [](std::ostream& file) { file << "buffered"; }); },
                    testing::ThrowsMessage<EInOutError>(testing::HasSubstr(name)));
    }
}

TEST(ReadLn, TakesBothLineEndsAndALastLineWithout) {
    const TempFolder folder;
    std::ifstream file = OpenFile(folder.Write("lines", "a\r\n\nb"));
    std::vector<std::string> lines;
    for (std::string line; ReadLn(file, line);) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"a", "", "b"}));
}

}  // namespace
}  // namespace orv
