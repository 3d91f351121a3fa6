#include <orv/runtime/folder.h>
#include <orv/runtime/text.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace orv {
namespace {

namespace fs = std::filesystem;

fs::path OrCurrent(const std::string& folder) {
    return folder.empty() ? "." : folder;
}

FolderEntry::Kind KindOf(fs::file_type type) {
    switch (type) {
        case fs::file_type::regular: return FolderEntry::File;
        case fs::file_type::directory: return FolderEntry::Folder;
        case fs::file_type::symlink: return FolderEntry::Link;
        default: return FolderEntry::Special;
    }
}

// After a mismatch only the latest star needs to take more: it can absorb whatever an earlier one could.
bool MatchesWildcards(std::string_view name, std::string_view mask) {
    std::size_t n = 0;
    std::size_t m = 0;
    std::size_t afterStar = 0;
    std::size_t takenByStar = 0;
    while (n < name.size()) {
        if (m < mask.size() && mask[m] == '*') {
            afterStar = ++m;
            takenByStar = n;
        } else if (m < mask.size() && (mask[m] == '?' || LowerCase(mask[m]) == LowerCase(name[n]))) {
            ++m;
            ++n;
        } else if (afterStar > 0) {
            m = afterStar;
            n = ++takenByStar;
        } else {
            return false;
        }
    }
    return mask.find_first_not_of('*', m) == mask.npos;
}

}  // namespace

std::optional<FolderEntry> FindFolderEntry(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (error) return std::nullopt;
    return FolderEntry{.path = path,
                       .name = fs::path(path).filename().string(),
                       .kind = KindOf(status.type()),
                       .readOnly = (status.permissions() & fs::perms::owner_write) == fs::perms::none};
}

std::optional<std::vector<FolderEntry>> ListFolder(const std::string& folder) {
    std::vector<FolderEntry> entries;
    std::error_code error;
    fs::directory_iterator listed(OrCurrent(folder), error);
    for (; !error && listed != fs::directory_iterator(); listed.increment(error)) {
        const fs::path name = listed->path().filename();
        const FolderEntry unknown{(folder / name).string(), name.string(), FolderEntry::Special};
        entries.push_back(FindFolderEntry(unknown.path).value_or(unknown));
    }
    if (error) return std::nullopt;
    std::ranges::sort(entries, {}, &FolderEntry::name);
    return entries;
}

bool MatchesMask(std::string_view name, std::string_view mask) {
    if (MatchesWildcards(name, mask)) return true;
    const bool allowsNoExtension = mask.ends_with('.') || mask.ends_with(".*");
    return allowsNoExtension && name.find('.') == name.npos &&
           MatchesWildcards(std::string(name) + '.', mask);
}

std::string AbsolutePath(const std::string& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(OrCurrent(path), error);
    return error ? path : absolute.lexically_normal().string();
}

bool LiesWithin(const std::string& path, const std::string& folder) {
    std::error_code error;
    fs::path above = fs::weakly_canonical(fs::absolute(OrCurrent(path), error), error);
    for (; !fs::equivalent(above, OrCurrent(folder), error); above = above.parent_path()) {
        if (!above.has_relative_path()) return false;
    }
    return true;
}

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code ignored;
    return fs::equivalent(a, b, ignored);
}

std::optional<std::int64_t> RegularFileSize(const std::string& path) {
    std::error_code error;
    const auto size = static_cast<std::int64_t>(fs::file_size(path, error));
    return error ? std::nullopt : std::optional(size);
}

bool MakeFolders(const std::string& folder) {
    std::error_code ignored;
    fs::create_directories(OrCurrent(folder), ignored);
    return fs::is_directory(OrCurrent(folder), ignored);
}

bool MakeEmptyFile(const std::string& path) {
    std::FILE* const file = std::fopen(path.c_str(), "wx");
    return file != nullptr && std::fclose(file) == 0;
}

bool DeleteEntry(const FolderEntry& entry) {
    if (entry.readOnly && entry.kind != FolderEntry::Folder) return false;
    std::error_code ignored;
    return fs::remove(entry.path, ignored);
}

bool RenameEntry(const std::string& from, const std::string& to) {
    // Where the file system ignores case, the new name may already lead to the entry itself.
    struct stat source {};
    struct stat target {};
    if (lstat(from.c_str(), &source) != 0) return false;
    const bool taken = lstat(to.c_str(), &target) == 0;
    if (taken && (target.st_dev != source.st_dev || target.st_ino != source.st_ino)) return false;
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool CopyLink(const std::string& from, const std::string& to) {
    std::error_code error;
    fs::copy_symlink(from, to, error);
    return !error;
}

void CopyFileTime(const std::string& from, const std::string& to) {
    std::error_code error;
    const auto time = fs::last_write_time(from, error);
    if (!error) fs::last_write_time(to, time, error);
}

void CopyFilePermissions(const std::string& from, const std::string& to) {
    std::error_code error;
    const fs::perms permissions = fs::status(from, error).permissions();
    if (!error) fs::permissions(to, (permissions & fs::perms::all) | fs::perms::owner_write, error);
}

}  // namespace orv
