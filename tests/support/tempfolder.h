#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orv::test {

/// A device that takes no byte, like a full disk.
inline constexpr std::string_view kFullDisk = "/dev/full";

/// A file that opens and then fails at the first read, like one on a damaged disk.
inline constexpr std::string_view kUnreadable = "/proc/self/mem";

/// An empty folder that is removed, with all it holds, at the end of the test.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    /// The full name of an entry; of the folder itself, with a final "/", when `name` is empty.
    std::string Path(std::string_view name = {}) const;

    /// Makes a file, and the folders that lead to it, and returns its full name.
    std::string Write(std::string_view name, std::string_view bytes) const;

    /// The bytes of a file; none if it does not exist.
    std::string Read(std::string_view name) const;

private:
    std::filesystem::path path_;
};

}  // namespace orv::test
