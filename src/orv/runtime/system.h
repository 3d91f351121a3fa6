// What the operating system knows and keeps: its folders, free space, environment, entropy and trash.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

/// Where the system itself is installed, and where it keeps its libraries.
inline constexpr std::string_view kSystemRootFolder = "/usr";
inline constexpr std::string_view kSystemLibraryFolder = "/usr/lib";

/// The folder for temporary files.
std::string TemporaryFolder();

/// The root folder of a drive, 0 being A. Only drive C exists.
std::optional<std::string> DriveRoot(int drive);

/// The bytes that the user may still write to the file system that holds `path`.
std::optional<std::uint64_t> FreeBytes(const std::string& path);

/// The environment of the process, each entry as "name=value".
std::vector<std::string> EnvironmentEntries();

/// An integer in 0..n-1 from the system's entropy. Unlike `Random` it is fit for secrets.
int SecretRandom(int n);

/// Moves an entry to the user's trash in the freedesktop.org layout, from which a file manager can restore
/// it. False, with the entry left where it is, if there is no trash on its file system.
bool MoveToTrash(const std::string& path);

}  // namespace orv
