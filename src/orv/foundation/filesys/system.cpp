#include <orv/foundation/filesys.h>
#include <orv/foundation/stringl.h>
#include <orv/runtime/folder.h>
#include <orv/runtime/format.h>
#include <orv/runtime/path.h>
#include <orv/runtime/system.h>

#include <algorithm>
#include <optional>

namespace orv {
namespace {

constexpr const char* kWriteTestName = "$%$ZEM%$.$$$";
constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr int kSuffixLength = 6;
constexpr int kWriteTestTries = 100;

enum DriveType { kUnknownDrive = 0, kAbsentDrive = 1, kFixedDrive = 3 };

char SecretChoice(std::string_view letters) {
    return letters[SecretRandom(static_cast<int>(letters.size()))];
}

// Makes an empty file in `folder` under a name that no entry has, the customary one if it is free, and
// returns its path; none when the folder takes no file. The file is made only if it does not exist, so no
// entry that was there, nor what a link points to, is touched.
std::optional<std::string> MakeWriteTestFile(const std::string& folder) {
    for (int attempt = 0; attempt < kWriteTestTries; ++attempt) {
        std::string path = folder + kWriteTestName;
        if (attempt > 0) {
            path += '.';
            for (int i = 0; i < kSuffixLength; ++i) path += SecretChoice(kNameLetters);
        }
        if (MakeEmptyFile(path)) return path;
        if (!FindFolderEntry(path)) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

bool DirIsReadOnly(std::string_view dir) {
    const std::optional<std::string> path = MakeWriteTestFile(EnsureTrailingChar('/', ResolvePath(dir)));
    if (!path) return true;
    const auto entry = FindFolderEntry(*path);
    if (entry && !DeleteEntry(*entry)) throw EInOutError("Cannot erase " + *path);
    return false;
}

bool DiskIsReadOnly(std::uint8_t drive) {
    const auto root = DriveRoot(drive);
    return !root || DirIsReadOnly(*root);
}

int GetDiskDriveType(std::uint8_t drive) {
    if (drive > 'Z' - 'A') return kUnknownDrive;
    return DriveRoot(drive) ? kFixedDrive : kAbsentDrive;
}

long double DiskFreeExtended(std::uint8_t drive) {
    const auto root = DriveRoot(drive);
    const auto bytes = root ? FreeBytes(*root) : std::nullopt;
    return bytes ? *bytes : -1.0L;
}

std::string GetTempDir() {
    return EnsureTrailingChar('/', TemporaryFolder());
}

std::string GetWindowsDir() {
    return std::string(kSystemRootFolder);
}

std::string GetSystemDir() {
    return std::string(kSystemLibraryFolder);
}

std::string GetEnviroVar(std::string_view name) {
    const std::string prefix = std::string(name) + '=';
    std::string value;
    for (const std::string& entry : EnvironmentEntries()) {
        if (SameText(entry.substr(0, prefix.size()), prefix)) value = entry.substr(prefix.size());
    }
    return value;
}

std::string InventPassword(int length) {
    constexpr int kDigits = 2;
    constexpr std::size_t kLettersBeforeDigits = 6;
    std::string password;
    // Consonants and vowels alternate, and the last letter is a vowel.
    for (int left = std::clamp(length, 4, 14) - kDigits; left > 0; --left) {
        password += SecretChoice(left % 2 == 1 ? "aeiouy" : "bcdfghjklmnpqrstvwxz");
    }
    return password.insert(std::min(password.size(), kLettersBeforeDigits),
                           FormatInteger(SecretRandom(100), kDigits));
}

}  // namespace orv
