#include <orv/foundation/filesys.h>
#include <orv/foundation/stringl.h>
#include <orv/runtime/folder.h>
#include <orv/runtime/path.h>
#include <orv/runtime/system.h>

#include <algorithm>

namespace orv {
namespace {

using Entries = std::vector<FolderEntry>;

Entries EntriesOf(const std::string& folder) {
    return ListFolder(folder).value_or(Entries{});
}

// A folder, in the system's spelling and with its separator, and a pattern for the names in it.
struct Mask {
    std::string folder;
    std::string pattern;

    static Mask Split(std::string_view mask) {
        return {EnsureTrailingChar('/', ResolvePath(ExtractFilePath(mask))), ExtractFileName(mask)};
    }

    Mask Inside(const std::string& subfolder) const { return {subfolder + '/', pattern}; }

    Entries Matches() const {
        // A plain name means one entry, even where others differ from it only in case.
        const bool isPlainName = pattern.find_first_of("*?") == pattern.npos;
        if (isPlainName && pattern.find_first_not_of('.') != pattern.npos) {
            if (auto entry = FindFolderEntry(folder + pattern)) return {std::move(*entry)};
        }
        Entries entries = EntriesOf(folder);
        std::erase_if(entries, [&](const FolderEntry& entry) { return !MatchesMask(entry.name, pattern); });
        if (isPlainName && entries.size() > 1) entries.resize(1);
        return entries;
    }
};

bool IsFolder(const FolderEntry& entry) {
    return entry.kind == FolderEntry::Folder;
}

bool IsOrdinaryFolder(const FolderEntry& entry) {
    return IsFolder(entry) && !entry.Hidden() && !entry.readOnly;
}

bool IsVisibleFile(const FolderEntry& entry) {
    return !IsFolder(entry) && !entry.Hidden();
}

template <class Remove>
int RemoveVisibleFiles(std::string_view mask, Remove remove) {
    int count = 0;
    for (const FolderEntry& entry : Mask::Split(mask).Matches()) {
        if (IsVisibleFile(entry) && remove(entry)) ++count;
    }
    return count;
}

// Returns the name that could not be deleted, if any.
std::string DeleteTree(const FolderEntry& entry) {
    if (!IsFolder(entry)) return DeleteEntry(entry) ? "" : entry.path;
    for (const FolderEntry& inner : EntriesOf(entry.path)) {
        if (std::string culprit = DeleteTree(inner); !culprit.empty()) return culprit;
    }
    return DeleteEntry(entry) ? "" : EnsureTrailingChar('/', entry.path);
}

std::string Detect(const Mask& mask) {
    for (const FolderEntry& entry : mask.Matches()) {
        if (IsVisibleFile(entry)) return entry.path;
    }
    for (const FolderEntry& entry : EntriesOf(mask.folder)) {
        if (!IsOrdinaryFolder(entry)) continue;
        if (std::string found = Detect(mask.Inside(entry.path)); !found.empty()) return found;
    }
    return {};
}

void Scan(const Mask& mask, bool recursive, TStringList& list, TScanFeedback& feedBack) {
    Fire(feedBack, mask.folder, list.Count());
    for (const FolderEntry& entry : mask.Matches()) {
        if (!IsFolder(entry)) list.Add(entry.path);
    }
    if (!recursive) return;
    for (const FolderEntry& entry : EntriesOf(mask.folder)) {
        if (IsFolder(entry)) Scan(mask.Inside(entry.path), recursive, list, feedBack);
    }
}

void SetCase(const Mask& mask, bool toUpper) {
    for (const FolderEntry& entry : mask.Matches()) {
        const std::string renamed = mask.folder + (toUpper ? UpperCase(entry.name) : LowerCase(entry.name));
        if (renamed != entry.path && !RenameEntry(entry.path, renamed)) {
            throw EInOutError("Cannot rename " + entry.path + " to " + renamed);
        }
        if (IsOrdinaryFolder(entry)) SetCase(mask.Inside(renamed), toUpper);
    }
}

}  // namespace

std::string DelDirTree(std::string_view dir) {
    if (dir.empty()) return {};
    const std::string path = ResolvePath(dir);
    const auto top = FindFolderEntry(path);
    if (!top || !DirectoryExists(path)) return EnsureTrailingChar('/', path);
    return DeleteTree(*top);
}

int DeleteFiles(std::string_view mask) {
    return RemoveVisibleFiles(mask, DeleteEntry);
}

int MoveToRecycleBin(std::string_view mask) {
    return RemoveVisibleFiles(mask, [](const FolderEntry& entry) { return MoveToTrash(entry.path); });
}

std::int64_t GetFileSize(std::string_view fileName) {
    const Entries entries = Mask::Split(fileName).Matches();
    return entries.empty() ? -1 : RegularFileSize(entries.front().path).value_or(0);
}

bool DirExists(std::string_view dir) {
    return DirectoryExists(dir);
}

bool DirEmpty(std::string_view dir) {
    return EntriesOf(ResolvePath(dir)).empty();
}

std::string FileDetect(std::string_view fileSpec) {
    return Detect(Mask::Split(fileSpec));
}

void ScanFilesToStrList(std::string_view mask, bool recursive, TStringList* list, TScanFeedback feedBack) {
    if (list == nullptr) return;
    const Mask top = Mask::Split(mask);  // before clearing: the mask may be one of the list's own strings
    list->Clear();
    Scan(top, recursive, *list, feedBack);
}

void SetAllFilenameCase(std::string_view mask, bool toUpper) {
    SetCase(Mask::Split(mask), toUpper);
}

}  // namespace orv
