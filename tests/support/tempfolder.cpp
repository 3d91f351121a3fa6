/*
 * Claims a randomly named directory on construction, resolves names for reading and writing
 * against it, and deletes the tree on destruction.
 */
#include "support/tempfolder.h"

#include <fstream>
#include <iterator>
#include <random>

namespace orv::test {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    // `create_directory` returns false if the name is already taken, so a collision draws another
    // number; other errors throw.
    do {
        path_ = fs::temp_directory_path() / ("orvelle-test-" + std::to_string(std::random_device()()));
    } while (!fs::create_directory(path_));
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TempFolder::Path(std::string_view name) const {
    return (path_ / name).string();
}

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const {
    fs::create_directories((path_ / name).parent_path());
    // The temporary stream closes as this statement ends, so the bytes are flushed before the name
    // is returned.
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
}

std::string TempFolder::Read(std::string_view name) const {
    std::ifstream file(Path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace orv::test
