/*
 * Opens, reads and writes files through standard streams and turns their failure flags into
 * `EInOutError`, except in OpenFile and CreateFile, whose caller tests the stream.
 */
#include <orv/runtime/path.h>
#include <orv/runtime/textfile.h>

#include <locale>

namespace orv {
namespace {

void CheckWritten(const std::ostream& file) {
    if (!file) throw EInOutError("File write error");
}

}  // namespace

std::ifstream OpenFile(std::string_view fileName) {
    std::ifstream file;
    file.imbue(std::locale::classic());
    const std::string path = ResolvePath(fileName);
    if (DirectoryExists(path)) {
        // Opening a folder for reading can succeed on Linux and fail only at the first read, so
        // the failure is set by hand.
        file.setstate(std::ios::failbit);
    } else {
        file.open(path, std::ios::binary);
    }
    return file;
}

std::ofstream CreateFile(std::string_view fileName) {
    std::ofstream file;
    file.imbue(std::locale::classic());
    file.open(ResolveNewPath(fileName), std::ios::binary);
    return file;
}

void CloseFile(std::ofstream& file) {
    // Closing flushes the buffer, so a full disk may show only now; the check has to follow.
    file.close();
    CheckWritten(file);
}

void WriteWholeFile(std::string_view fileName, const std::function<void(std::ostream&)>& write) {
    std::ofstream file = CreateFile(fileName);
    if (!file) throw EInOutError("Cannot create file " + std::string(fileName));
    write(file);
    file.close();
    if (!file) throw EInOutError("Cannot write file " + std::string(fileName));
}

bool ReadLn(std::istream& file, std::string& line) {
    // On a stream that has already failed, getline leaves the string as it was, so old text would
    // remain.
    line.clear();
    // A last line without a line end still counts: "a\r\nb" gives "a", "b", then false.
    const bool found = static_cast<bool>(std::getline(file, line));
    if (file.bad()) throw EInOutError("File read error");
    if (line.ends_with('\r')) line.pop_back();
    return found;
}

void Write(std::ostream& file, std::string_view text) {
    CheckWritten(file.write(text.data(), std::ssize(text)));
}

void WriteLn(std::ostream& file, std::string_view text) {
    Write(file, text);
    Write(file, kLineEnd);
}

}  // namespace orv
