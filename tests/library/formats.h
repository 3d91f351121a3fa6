// Every kind of file and text that the library reads or writes, each with a small valid sample.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace orv::test {

/// Both functions return false, or raise an `Exception`, where the library does.
struct Format {
    std::string name;
    /// Writes the sample.
    std::function<bool(const std::string& file)> write;
    /// Reads a file, works with whatever that has left in the object, and writes it to `copy`. Empty for
    /// a format that is only written.
    std::function<bool(const std::string& file, const std::string& copy)> read = {};
    /// For the writers that insist on one.
    std::string extension = {};
};

void PrintTo(const Format& format, std::ostream* out);

const std::vector<Format>& Formats();

}  // namespace orv::test
