#include <orv/foundation/filesys.h>
#include <orv/foundation/stringl.h>
#include <orv/runtime/folder.h>
#include <orv/runtime/path.h>

#include <array>
#include <atomic>
#include <fstream>

namespace orv {
namespace {

constexpr std::streamsize kBlockSize = 8192;

enum CopyResult {
    Copied = 0,
    CannotOpen = -1,
    CannotCreate = -2,
    CannotWrite = -3,
    CannotRead = -4,
    Aborted = -5
};

constinit std::atomic<bool> abortRequested = false;

// The size of a file that can be copied. A pipe is none: opening it would wait for a writer.
std::optional<std::int64_t> ReadableSize(const std::string& path) {
    const auto size = RegularFileSize(path);
    return size && std::ifstream(path) ? size : std::nullopt;
}

// The copy of one file. Its paths are the system's own.
struct FileCopy {
    std::string source;
    std::string dest;
    std::int64_t total = 0;
    TCopyFeedback feedBack;
    std::int64_t done = 0;

    CopyResult Run(bool copyAttribs) {
        Report();
        const CopyResult result = CopyBytes();
        // A device that took the bytes keeps its own attributes.
        if (result == Copied && RegularFileSize(dest)) {
            CopyFileTime(source, dest);
            if (copyAttribs) CopyFilePermissions(source, dest);
        }
        Report();
        return result;
    }

    void Report() { Fire(feedBack, done, total); }

    CopyResult CopyBytes() {
        std::ifstream in(source, std::ios::binary);
        if (!in) return CannotOpen;
        const auto existing = FindFolderEntry(dest);
        if (existing && (existing->readOnly || SameFile(source, dest))) return CannotCreate;
        std::ofstream out(dest, std::ios::binary);
        if (!out) return CannotCreate;

        std::array<char, kBlockSize> block;
        bool cut = false;
        for (bool more = true; more;) {
            in.read(block.data(), kBlockSize);
            Report();
            if (in.bad()) return CannotRead;
            done += in.gcount();
            if (!out.write(block.data(), in.gcount())) return CannotWrite;
            const bool full = in.gcount() == kBlockSize;
            const bool stopped = full && abortRequested;
            // An abort that came with the last block has stopped nothing.
            cut = stopped && in.peek() != std::ifstream::traits_type::eof();
            if (in.bad()) return CannotRead;
            more = full && !stopped;
        }
        out.close();
        if (!out) return CannotWrite;
        return cut ? Aborted : Copied;
    }
};

class TreeCopy {
public:
    TreeCopy(bool copyAttribs, TCopyTreeFeedback feedBack)
        : copyAttribs_(copyAttribs), feedBack_(std::move(feedBack)) {}

    // Returns whether all of the folder was copied.
    bool CopyDirLevel(const std::string& sourceDir, const std::string& destDir) {
        const auto entries = ListFolder(sourceDir);
        if (!entries || !MakeFolders(destDir)) return false;
        bool complete = true;
        for (const FolderEntry& entry : *entries) {
            if (abortRequested) return false;
            const std::string dest = EnsureTrailingChar('/', destDir) + entry.name;
            complete &= CopyEntry(entry, dest);
        }
        return complete;
    }

private:
    bool CopyEntry(const FolderEntry& entry, const std::string& dest) {
        // A link left by an earlier copy is replaced: writing through it would hit files outside the tree.
        const auto existing = FindFolderEntry(dest);
        if (existing && existing->kind == FolderEntry::Link && !DeleteEntry(*existing)) return false;
        return entry.kind == FolderEntry::Folder ? CopyDirLevel(entry.path, dest) : CopyLeaf(entry, dest);
    }

    bool CopyLeaf(const FolderEntry& entry, const std::string& dest) {
        ++fileCount_;
        const auto copyTreeFeedback = [&](std::int64_t done, std::int64_t total) {
            Fire(feedBack_, done, total, dest, fileCount_);
        };
        FileCopy copy{.source = entry.path, .dest = dest, .feedBack = copyTreeFeedback};
        bool complete = false;
        if (entry.kind == FolderEntry::Link) {
            complete = CopyLink(entry.path, dest);
        } else if (const auto size = ReadableSize(entry.path)) {
            copy.total = *size;
            complete = copy.Run(copyAttribs_) == Copied;
        }
        copy.Report();
        return complete;
    }

    bool copyAttribs_;
    TCopyTreeFeedback feedBack_;
    int fileCount_ = 0;
};

}  // namespace

int FileCopyFeedBk(std::string_view source, std::string_view dest, bool copyAttribs,
                   const TCopyFeedback& feedBack) {
    abortRequested = false;
    const std::string sourcePath = ResolvePath(source);
    const auto size = ReadableSize(sourcePath);
    if (!size) throw EInOutError("Cannot open file " + std::string(source));
    return FileCopy{sourcePath, ResolveNewPath(dest), *size, feedBack}.Run(copyAttribs);
}

bool CopyFileTree(std::string_view sourceDir, std::string_view destDir, bool copyAttribs,
                  const TCopyTreeFeedback& feedBack) {
    abortRequested = false;
    const std::string source = ResolvePath(sourceDir);
    const std::string dest = ResolvePath(destDir);
    // A drive that is still named after resolving is absent, and must not become a folder called "D:".
    const bool onAbsentDrive = ExtractDrive(dest) >= 0 && !FindFolderEntry(dest.substr(0, dest.find('/')));
    if (onAbsentDrive || LiesWithin(dest, source)) return false;
    return TreeCopy(copyAttribs, feedBack).CopyDirLevel(source, dest);
}

void AbortAnyFileCopying() {
    abortRequested = true;
}

}  // namespace orv
