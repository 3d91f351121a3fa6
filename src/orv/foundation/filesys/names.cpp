#include <orv/foundation/filesys.h>
#include <orv/foundation/stringl.h>
#include <orv/runtime/folder.h>
#include <orv/runtime/path.h>

namespace orv {

bool IsRootDir(std::string_view dir) {
    const std::string stripped = StripLTBlanks(dir);
    const std::size_t driveLength = ExtractDrive(stripped) >= 0 ? 2 : 0;
    return stripped.size() == driveLength + 1 && IsPathSeparator(stripped.back());
}

int ExtractDrive(std::string_view path) {
    if (path.size() < 2 || path[1] != ':') return -1;
    return IsLetter(path[0]) ? UpperCase(path[0]) - 'A' : 0;
}

std::string StripPath(std::string_view fileName) {
    return ExtractFileName(fileName);
}

std::string StripExtension(std::string_view fileName) {
    return std::string(fileName.substr(0, fileName.find('.', ExtractFilePath(fileName).size())));
}

std::string DOSToWinPath(std::string_view path) {
    return AbsolutePath(ResolvePath(path));
}

}  // namespace orv
