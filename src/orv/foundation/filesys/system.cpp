#include <orv/foundation/filesys.h>
#include <orv/foundation/stringl.h>
#include <orv/runtime/folder.h>
#include <orv/runtime/format.h>
#include <orv/runtime/path.h>
#include <orv/runtime/system.h>

#include <algorithm>

namespace orv {
namespace {

constexpr const char* kWriteTestName = "$%$ZEM%$.$$$";

enum DriveType { kUnknownDrive = 0, kAbsentDrive = 1, kFixedDrive = 3 };

char SecretChoice(std::string_view letters) {
    return letters[SecretRandom(static_cast<int>(letters.size()))];
}

}  // namespace

bool DirIsReadOnly(std::string_view dir) {
    const std::string path = EnsureTrailingChar('/', ResolvePath(dir)) + kWriteTestName;
    const auto erase = [&] {
        const auto entry = FindFolderEntry(path);
        return !entry || DeleteEntry(*entry);
    };
    // One left over from an interrupted test is erased, not opened: it might be a link to another file.
    if (!erase() || !MakeEmptyFile(path)) return true;
    if (!erase()) throw EInOutError("Cannot erase " + path);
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
