/*
 * Compiles patterns for `TGrep` and reports on the resulting tokens and on the last match.
 * Compilation fills `tokens_` and `errorCode_`; `MatchString` then writes each share's start into
 * the tokens, from which `TokenText` cuts its pieces. A new compilation replaces the tokens and
 * with them those starts.
 */
#include <orv/foundation/stringl/grep.h>
#include <orv/foundation/stringl/grepcompiler.h>
#include <orv/runtime/textfile.h>

#include <algorithm>

namespace orv {
namespace {

constexpr std::string_view kWholeSubject = ".*";

// In the order of stringl::GrepError.
constexpr const char* kErrorTexts[] = {
    "no errors",
    "reg.exp. must not start with $, *, ?, or +",
    "circumflex not allowed here",
    "no character allowed after end of line",
    "empty set",
    "circumflex has to be quoted in set",
    "mismatch of set brackets",
    "minus not allowed here",
    "mismatch of group brackets",
    "*, ?, + have to be applied to groups or sets only",
    "more than 64 tokens or more than 255 characters in a token",
};

// In the order of TGrepTokenAct.
constexpr const char* kTokenLabels[] = {" taNormal: ", "taAnyByte: ", "    taEol: ", "    taBol: ",
                                        "    taSet: ", "  taMult0: ", "  taMult1: ", "   taOpti: "};

// The characters of a string, or the members of a set.
std::string Content(const TGrepToken& token) {
    // Strings begin at index 1. A set has no length of its own, so its members are collected from
    // the marks at each byte value.
    if (token.Length != TGrepToken::kSetItem) return std::string(&token.Characters[1], token.Length);
    std::string members;
    for (std::size_t byte = 0; byte < token.Characters.size(); ++byte) {
        if (token.Characters[byte] == TGrepToken::kMember) members += static_cast<char>(byte);
    }
    return members;
}

std::string Describe(const TGrepToken& token) {
    std::string line = kTokenLabels[token.Kind];
    if (token.IsRepetition()) {
        // A repetition's `Kind` does not tell what it repeats; the sign of `Length` does.
        line += token.Length > 0 ? "(string) " : token.Length == 0 ? "(anychar) " : "(set) ";
    }
    return line + Content(token);
}

}  // namespace

void TGrep::SetRegExp(std::string_view pattern) {
    // Stored before compiling, because `CompileRegExp` compares its argument with `pattern_`. If
    // this raises, the faulty pattern and its error code remain.
    pattern_ = pattern;
    if (CompileRegExp(pattern_) != 0 && raiseOnError_) {
        throw EORVTGrepError(std::string("STRINGL: error in regular expression - ") +
                             kErrorTexts[errorCode_]);
    }
}

int TGrep::CompileRegExp(std::string_view pattern) {
    // The shortcut needs `.*` to be the stored pattern too; compiled on its own beside another
    // stored pattern, it is searched for like any other.
    takesWholeSubject_ = pattern == kWholeSubject && pattern_ == kWholeSubject;
    errorCode_ = static_cast<int>(stringl::CompilePattern(pattern, ignoreCase_, tokens_));
    return errorCode_;
}

void TGrep::SetIgnoreCase(bool value) {
    ignoreCase_ = value;
    // Letters are folded while compiling, and the matcher folds the subject by the same flag, so
    // the tokens must be rebuilt when it changes. A fault shows only in `errorCode_`; nothing is
    // raised here.
    CompileRegExp(pattern_);
}

TGrepToken TGrep::GetRegExpToken(int index) const {
    // The empty case comes first, since clamping to 1..0 is undefined.
    return tokens_.empty() ? TGrepToken{} : tokens_[std::clamp(index, 1, TokenCount()) - 1];
}

std::string_view TGrep::TokenText(std::string_view subject, int index) const {
    if (index < 1 || index > TokenCount()) return {};
    const int first = tokens_[index - 1].MatchPos;
    // A token's share ends just before the next one's start, the last one's at the match end. For
    // `x[0-9]+` in "ax12b" the starts are 2 and 3 and the end is 4, giving "x" and "12".
    const int last = index < TokenCount() ? tokens_[index].MatchPos - 1 : matchEnd_;
    // A start of 0 means that the token has not been reached since compiling; a start behind
    // `last` means that it covered nothing.
    if (first < 1 || first > last || first > std::ssize(subject)) return {};
    return subject.substr(first - 1, last - first + 1);
}

void TGrep::PrintRegExp(std::string_view fileName) const {
    WriteWholeFile(fileName, [&](std::ostream& file) {
        for (const TGrepToken& token : tokens_) WriteLn(file, Describe(token));
        WriteLn(file, kErrorTexts[errorCode_]);
    });
}

}  // namespace orv
