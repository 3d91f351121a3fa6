/*
 * Asks the standard library, the process environment and the entropy device; a failed lookup of
 * the temporary folder or of free space yields a fallback or nothing instead of an exception.
 */
#include <orv/runtime/system.h>

#include <filesystem>
#include <random>

extern "C" char** environ;

namespace orv {

std::string TemporaryFolder() {
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    return error ? "/tmp" : folder.string();
}

std::optional<std::string> DriveRoot(int drive) {
    if (drive != 'C' - 'A') return std::nullopt;
    return "/";
}

std::optional<std::uint64_t> FreeBytes(const std::string& path) {
    std::error_code error;
    // On failure `available` is the largest value, not 0, so only `error` tells the cases apart.
    const std::uint64_t bytes = std::filesystem::space(path, error).available;
    return error ? std::nullopt : std::optional(bytes);
}

std::vector<std::string> EnvironmentEntries() {
    std::vector<std::string> entries;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) entries.emplace_back(*entry);
    return entries;
}

int SecretRandom(int n) {
    std::random_device entropy("/dev/urandom");
    // Both bounds are inclusive: n = 6 gives 0..5, and n must be at least 1.
    return std::uniform_int_distribution(0, n - 1)(entropy);
}

}  // namespace orv
