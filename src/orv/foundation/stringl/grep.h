// A small regular-expression matcher.
//
//     orv::TGrep grep;
//     grep.SetRegExp("x[0-9]+");
//     int pos = 0;
//     if (grep.MatchString("ax12b", pos)) Use(grep.MatchStart(), grep.MatchEnd());   // 2, 4
//
// | Pattern       | Matches                                                                      |
// |---------------|------------------------------------------------------------------------------|
// | `.`           | any byte                                                                     |
// | `[a-c]`       | one byte of a set; `[^a-c]` one that is not in it                            |
// | `(abc)`       | the characters as they stand, as one item; groups do not nest                |
// | `*`, `+`, `?` | the item before: any number of times, at least once, at most once            |
// | `^`, `$`      | the beginning and the end of the subject, not of a line                      |
// | `\x`          | the character x itself                                                       |
// | `\#41`        | stands for the byte with that hexadecimal code, special meaning included     |
//
// There are no alternatives. A repetition takes as few items as let the rest match, except at the end of
// the pattern, where it takes as many as there are. For a given pattern the time of a search is linear in
// the length of the text that it looks at.
#pragma once

#include <orv/runtime/exceptions.h>
#include <orv/runtime/object.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

/// Raised for a faulty pattern.
class EORVTGrepError : public Exception {
public:
    using Exception::Exception;
};

/// What a token of a compiled pattern matches.
enum TGrepTokenAct : std::uint8_t {
    taNormal,   ///< a literal string
    taAnyByte,  ///< any one byte
    taEol,      ///< the end of the subject
    taBol,      ///< the beginning of the subject
    taSet,      ///< one byte of a set
    taMult0,    ///< an item any number of times
    taMult1,    ///< an item at least once
    taOpti      ///< an item at most once
};

/// One token of a compiled pattern.
struct TGrepToken {
    static constexpr int kSetItem = -1;  ///< the `Length` of a set
    static constexpr char kMember = '*';
    static constexpr char kNonMember = ' ';

    TGrepTokenAct Kind = taNormal;
    /// The number of characters of a string; `kSetItem` for a set; 0 for a repetition of any byte.
    int Length = 0;
    /// A string from index 1 on, or for a set `kMember` or `kNonMember` at each byte value.
    std::array<char, 256> Characters{};
    /// Where this token's share of the last match began.
    int MatchPos = 0;

    /// Whether the token came from `*`, `+` or `?`.
    bool IsRepetition() const { return Kind == taMult0 || Kind == taMult1 || Kind == taOpti; }
};

/// A compiled pattern and its last match. Positions count from 1.
class TGrep : public TObject {
public:
    static constexpr int kMaxTokens = 64;    ///< in a pattern
    static constexpr int kMaxLiteral = 255;  ///< characters in one token

    /// The pattern as it was given.
    const std::string& RegExp() const { return pattern_; }

    /// Stores and compiles a pattern. A faulty one raises `EORVTGrepError` if `RaiseOnError` is set.
    void SetRegExp(std::string_view pattern);

    /// Compiles a pattern without storing it and returns the `ErrorCode`. The tokens before a fault stay.
    int CompileRegExp(std::string_view pattern);

    /// The outcome of the last compilation: 0 none, 1 a bad start, 2 a misplaced `^`, 3 something after `$`,
    /// 4 an empty set, 5 an unquoted `^` in a set, 6 a stray `]`, 7 a misplaced `-`, 8 a stray `)`,
    /// 9 nothing to repeat, 10 more than `kMaxTokens` or `kMaxLiteral`.
    int ErrorCode() const { return errorCode_; }

    /// Whether `SetRegExp` raises; true at first.
    bool RaiseOnError() const { return raiseOnError_; }
    void SetRaiseOnError(bool value) { raiseOnError_ = value; }

    /// Whether ASCII letters match in either case. Setting it compiles the stored pattern again.
    bool IgnoreCase() const { return ignoreCase_; }
    void SetIgnoreCase(bool value);

    /// Where `MatchString` begins; 1 at first. Matching does not move it.
    int SearchStart() const { return searchStart_; }
    void SetSearchStart(int position) { searchStart_ = position; }

    /// Looks for the first match from `SearchStart` on and puts its start into `pos`. The empty pattern
    /// matches nothing, and the pattern `.*` always reports the whole subject.
    bool MatchString(std::string_view subject, int& pos);

    /// The first and the last position of the last match. An empty match ends just before its start.
    int MatchStart() const { return matchStart_; }
    int MatchEnd() const { return matchEnd_; }

    /// The number of compiled tokens.
    int TokenCount() const { return static_cast<int>(tokens_.size()); }

    /// A copy of a token; `index` is clamped to 1..`TokenCount`.
    TGrepToken GetRegExpToken(int index) const;

    /// The piece of `subject` that a token covered in the last match; empty if there is no such token.
    std::string_view TokenText(std::string_view subject, int index) const;

    /// Writes the tokens and the outcome of the compilation to a text file, or raises `EInOutError`.
    void PrintRegExp(std::string_view fileName) const;

private:
    std::string pattern_;
    std::vector<TGrepToken> tokens_;
    std::vector<std::uint64_t> tried_;  // the matcher's scratch space, kept from search to search
    bool takesWholeSubject_ = false;
    bool raiseOnError_ = true;
    bool ignoreCase_ = false;
    int errorCode_ = 0;
    int searchStart_ = 1;
    int matchStart_ = 0;
    int matchEnd_ = 0;
};

}  // namespace orv
