// Names in the table editor's text format, where blanks separate the fields (see docs/formats/table.md).
#pragma once

#include <string>
#include <string_view>

namespace orv::zaveza {

/// Where the parser stands within a name.
enum TVNStates { vsStart, vs1stQuote, vsQuote, vsNormal, vsEnd };

/// Whether a character separates fields: a blank or a control character.
constexpr bool IsSeparator(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

/// Reads names one character at a time.
class NameParser {
public:
    /// Takes the next character. True when it ends a name; the one after it then begins the next.
    bool Take(char c);

    /// The name as far as it has been read.
    const std::string& Text() const { return text_; }

private:
    TVNStates Next(char c);

    TVNStates state_ = vsStart;
    bool afterQuote_ = false;  // within quotes, a mark that the next character will explain
    std::string text_;
};

/// The name as one field that `NameParser` reads back.
std::string WrittenName(std::string_view name);

}  // namespace orv::zaveza
