/*
 * Takes names apart as plain text and finds them on disk. The Extract functions share one rule for
 * where the name starts and never touch the disk. `ResolvePath` returns a name that exists as it
 * stands; otherwise it translates the spelling and walks the path step by step, matching each step
 * against its folder's entries. `FileExists` and `DirectoryExists` ask about the resolved name.
 */
#include <orv/runtime/path.h>
#include <orv/runtime/text.h>

#include <algorithm>
#include <filesystem>

namespace orv {
namespace {

namespace fs = std::filesystem;

bool HasDrive(std::string_view path) {
    return path.size() >= 2 && IsLetter(path[0]) && path[1] == ':';
}

// Without a separator a drive still counts as the folder part: the name in "C:run.txt" starts at
// 2.
std::size_t NameStart(std::string_view path) {
    const std::size_t separator = path.find_last_of("/\\");
    if (separator != path.npos) return separator + 1;
    return HasDrive(path) ? 2 : 0;
}

// A dot before the name belongs to a folder, so "data.1/run" has no extension.
std::size_t ExtensionStart(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    return dot != path.npos && dot >= NameStart(path) ? dot : path.size();
}

// The link itself is asked about, not its target, so a dangling link counts as existing.
bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

fs::file_status Status(std::string_view path) {
    std::error_code ignored;
    return fs::status(ResolvePath(path), ignored);
}

std::string NativeSpelling(std::string_view path) {
    std::string native(path);
    std::ranges::replace(native, '\\', '/');
    // "C:\data" and "C:data" both become "/data", and "C:" alone "/". Other drives stay as they
    // are.
    if (HasDrive(native) && UpperCase(native[0]) == 'C') native.replace(0, native[2] == '/' ? 3 : 2, 1, '/');
    return native;
}

// Of several entries that differ only in case the first in byte order is taken, so that the choice
// does not depend on the order in which the system lists them.
std::string FindEntry(const fs::path& folder, const std::string& name) {
    // An exact match wins over any other case. The empty step is what a final separator leaves;
    // keeping it puts the separator back.
    if (name.empty() || Exists(folder / name)) return name;
    std::string found;
    std::error_code error;
    fs::directory_iterator entry(folder.empty() ? "." : folder, error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const std::string candidate = entry->path().filename().string();
        if (SameText(candidate, name) && (found.empty() || candidate < found)) found = candidate;
    }
    return found.empty() ? name : found;
}

}  // namespace

std::string ExtractFilePath(std::string_view path) {
    return std::string(path.substr(0, NameStart(path)));
}

std::string ExtractFileName(std::string_view path) {
    return std::string(path.substr(NameStart(path)));
}

std::string ExtractFileExt(std::string_view path) {
    return std::string(path.substr(ExtensionStart(path)));
}

std::string ResolvePath(std::string_view path) {
    if (Exists(path)) return std::string(path);
    fs::path resolved;
    for (const fs::path& step : fs::path(NativeSpelling(path))) {
        // Below a folder that does not exist the listing fails, so the remaining steps stay as
        // written.
        resolved /= FindEntry(resolved, step.string());
    }
    return resolved.string();
}

std::string ResolveNewPath(std::string_view path) {
    if (Exists(path)) return std::string(path);
    return ResolvePath(ExtractFilePath(path)) + ExtractFileName(path);
}

bool FileExists(std::string_view path) {
    const fs::file_status status = Status(path);
    return fs::exists(status) && !fs::is_directory(status);
}

bool DirectoryExists(std::string_view path) {
    return fs::is_directory(Status(path));
}

}  // namespace orv
