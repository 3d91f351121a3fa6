// File names.
//
// Both "/" and "\" separate folders, and drive "C:" is the root, so names stored by a program on
// another system keep working. A name that does not exist as written is looked up again ignoring case.
#pragma once

#include <string>
#include <string_view>

namespace orv {

constexpr bool IsPathSeparator(char c) {
    return c == '/' || c == '\\';
}

/// The folder part with its final separator: "data/" of "data/run.1.txt".
std::string ExtractFilePath(std::string_view path);

/// What follows the folder part: "run.1.txt".
std::string ExtractFileName(std::string_view path);

/// The name's last extension with its dot, ".txt", or nothing.
std::string ExtractFileExt(std::string_view path);

/// The name under which the system knows `path`: separators and drive translated, and each folder
/// and the file spelled as they exist. What does not exist stays as written.
std::string ResolvePath(std::string_view path);

/// As `ResolvePath`, for a file about to be written: its own name keeps its case, so that writing
/// "a.txt" never overwrites "A.TXT".
std::string ResolveNewPath(std::string_view path);

/// Whether `path` names something other than a folder.
bool FileExists(std::string_view path);

/// Whether `path` names a folder.
bool DirectoryExists(std::string_view path);

}  // namespace orv
