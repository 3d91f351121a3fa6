// A trash is a folder with "files", which holds the entries, and "info", which holds for each a
// ".trashinfo" record of where it came from. There is one in the user's data folder, and one at the top of
// every other file system, so that nothing has to be copied.
#include <orv/runtime/folder.h>
#include <orv/runtime/format.h>
#include <orv/runtime/system.h>
#include <orv/runtime/text.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace orv {
namespace {

namespace fs = std::filesystem;

// Leaves room for a number and the record's extension within the 255 bytes of a name.
constexpr std::size_t kMaxStem = 230;

std::optional<dev_t> DeviceOf(const fs::path& folder) {
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0) return std::nullopt;
    return status.st_dev;
}

// Someone else may have put a link or a folder of theirs under this name on a shared disk.
bool MakePrivateFolder(const fs::path& folder) {
    mkdir(folder.c_str(), S_IRWXU);
    struct stat status {};
    return lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid();
}

fs::path HomeTrash() {
    const char* const dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && dataHome[0] == '/') return fs::path(dataHome) / "Trash";
    const char* const home = std::getenv("HOME");
    return home != nullptr && home[0] == '/' ? fs::path(home) / ".local/share/Trash" : fs::path();
}

// The trash on the file system of `folder`, made if need be; empty if there can be none.
fs::path TrashFor(fs::path folder) {
    const auto device = DeviceOf(folder);
    fs::path trash = HomeTrash();
    if (!trash.empty() && MakeFolders(trash.parent_path())) mkdir(trash.c_str(), S_IRWXU);
    if (DeviceOf(trash) != device) {
        while (folder.has_relative_path() && DeviceOf(folder.parent_path()) == device) {
            folder = folder.parent_path();
        }
        trash = folder / (".Trash-" + std::to_string(geteuid()));
        if (!MakePrivateFolder(trash)) return {};
    }
    return MakePrivateFolder(trash / "files") && MakePrivateFolder(trash / "info") ? trash : fs::path();
}

std::string PercentEncoded(std::string_view path) {
    std::string encoded;
    for (const char c : path) {
        if (IsLetter(c) || IsDigit(c) || std::string_view("/-_.~").find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            encoded += '%' + FormatHex(static_cast<unsigned char>(c), 2);
        }
    }
    return encoded;
}

bool WriteRecord(const fs::path& record, const fs::path& origin) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char date[32] = "";
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", localtime_r(&now, &local));
    std::ofstream file(record, std::ios::binary);
    file << "[Trash Info]\nPath=" << PercentEncoded(origin.string()) << "\nDeletionDate=" << date << '\n';
    file.close();
    return !file.fail();
}

}  // namespace

bool MoveToTrash(const std::string& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    const fs::path folder = fs::canonical(absolute.parent_path(), error);
    if (error) return false;
    const fs::path trash = TrashFor(folder);
    if (trash.empty()) return false;

    const std::string stem = absolute.filename().string().substr(0, kMaxStem);
    for (int number = 1;; ++number) {
        const std::string name = number == 1 ? stem : stem + '.' + std::to_string(number);
        const fs::path record = trash / "info" / (name + ".trashinfo");
        const fs::path place = trash / "files" / name;
        if (FindFolderEntry(record) || FindFolderEntry(place)) continue;
        // Creating the record is what reserves the name against other programs.
        if (!MakeEmptyFile(record)) return false;
        if (WriteRecord(record, folder / absolute.filename()) && RenameEntry(path, place)) return true;
        fs::remove(record, error);
        return false;
    }
}

}  // namespace orv
