// Files as standard streams.
//
// Files are opened by the rules of path.h, without translation of line ends and without a locale.
// Lines are written with CR LF, as all the library's formats have them, and read with or without CR.
#pragma once

#include <orv/runtime/exceptions.h>

#include <fstream>
#include <functional>
#include <string>
#include <string_view>

namespace orv {

inline constexpr std::string_view kLineEnd = "\r\n";

/// Opens a file for reading. The stream tests false if that fails, as it does for a folder.
std::ifstream OpenFile(std::string_view fileName);

/// Creates a file, or empties it. The stream tests false if that fails.
std::ofstream CreateFile(std::string_view fileName);

/// Closes a written file. Raises `EInOutError` unless everything has reached it.
void CloseFile(std::ofstream& file);

/// Creates a file, lets `write` fill it and closes it. Raises `EInOutError` if any of that fails.
void WriteWholeFile(std::string_view fileName, const std::function<void(std::ostream&)>& write);

/// Reads the next line without its line end; false when none is left. Raises `EInOutError` if the
/// file cannot be read.
bool ReadLn(std::istream& file, std::string& line);

/// Writes the bytes of `text`, or raises `EInOutError`.
void Write(std::ostream& file, std::string_view text);

/// Writes `text` and a line end, or raises `EInOutError`.
void WriteLn(std::ostream& file, std::string_view text = {});

}  // namespace orv
