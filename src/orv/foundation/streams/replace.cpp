#include <orv/foundation/math1.h>
#include <orv/foundation/streams/replace.h>
#include <orv/foundation/streams/streamio.h>
#include <orv/foundation/stringl.h>
#include <orv/runtime/format.h>
#include <orv/runtime/text.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace orv {
namespace {

constexpr char kCodeMark = '@';

// Leaves alone what is no integer or would outgrow one. Blanks may lead the number; a line end or a
// blank behind it is text that must not turn into a digit.
std::string Count(std::string_view text, int factor, int step) {
    const std::optional<int> number = ParseInt(text);
    if (!number || Trim(text) != StripLeadingBlanks(text)) return std::string(text);
    const std::int64_t result = std::int64_t{*number} * factor + step;
    if (!std::in_range<int>(result)) return std::string(text);
    const std::size_t digits = std::min<std::size_t>(text.size() - (*number < 0 ? 1 : 0), UINT8_MAX);
    return Decimal(static_cast<int>(result), static_cast<std::uint8_t>(digits));
}

struct Conversion {
    char code;
    std::string (*apply)(std::string_view);
};

// In the order in which they apply, whatever their order in the template.
constexpr Conversion kConversions[] = {
    {'z', [](std::string_view text) { return ReduceStringToAZ09(text); }},
    {'l', [](std::string_view text) { return LowerCase(text); }},
    {'u', [](std::string_view text) { return UpperCase(text); }},
    {'i', [](std::string_view text) { return Count(text, 1, 1); }},
    {'d', [](std::string_view text) { return Count(text, 1, -1); }},
    {'b', [](std::string_view text) { return Count(text, 2, 0); }},
};

// A stretch of a template: plain text and then the text of a token.
struct Piece {
    std::string literal;
    std::string conversions;
    std::string callbackName;
    std::optional<int> token;  // only the last piece has none
};

std::vector<Piece> ParseTemplate(std::string_view text) {
    std::vector<Piece> pieces(1);
    for (std::size_t at = 0; at < text.size(); ++at) {
        Piece& piece = pieces.back();
        if (text[at] != kCodeMark) {
            piece.literal += text[at];
            continue;
        }
        if (++at == text.size()) break;
        const char code = LowerCase(text[at]);
        if (code == kCodeMark) {
            piece.literal += kCodeMark;
        } else if (IsDigit(code)) {
            piece.token = code - '0';
            pieces.emplace_back();
        } else if (std::ranges::count(kConversions, code, &Conversion::code) > 0) {
            piece.conversions += code;
        } else {
            piece.callbackName = text.substr(at, text.find(kCodeMark, at) - at);
            at += piece.callbackName.size() - 1;
        }
    }
    return pieces;
}

std::string Convert(std::string_view tokenText, const Piece& piece, const TReplaceCallback& callback) {
    std::string text(tokenText);
    for (const auto& [code, apply] : kConversions) {
        if (piece.conversions.find(code) != std::string::npos) text = apply(text);
    }
    if (callback && !piece.callbackName.empty()) callback(piece.callbackName, text);
    return text;
}

// The matcher lets the lone anchor `^` end on the first byte, which replacing it must not swallow.
std::string_view UpToEndOfMatch(const TGrep& grep, std::string_view text) {
    return text.substr(0, grep.RegExp() == "^" ? 0 : grep.MatchEnd());
}

bool ConditionHolds(std::string_view tokenText, int mode, std::string_view wanted, bool ignoreCase) {
    enum Mode { Equal, Different, Containing, NotContaining };
    const auto equal = [&] { return ignoreCase ? SameText(tokenText, wanted) : tokenText == wanted; };
    const auto contains = [&] { return NumberedPos(wanted, tokenText, 1, 1, ignoreCase) > 0; };
    switch (mode) {
        case Equal: return equal();
        case Different: return !equal();
        case Containing: return contains();
        case NotContaining: return !contains();
        default: return true;
    }
}

}  // namespace

bool SearchAndReplace(TMemoryStream& src, TMemoryStream& dst, std::string_view regExp, std::string_view templ,
                      bool ignoreCase, int tokenIx, int condMode, std::string_view condStr,
                      const TReplaceCallback& callback) {
    if (regExp.empty()) return false;
    TGrep grep;
    grep.SetIgnoreCase(ignoreCase);
    grep.SetRegExp(regExp);
    const std::vector<Piece> pieces = ParseTemplate(templ);

    // `dst` is written last, in one go, since it may be `src`. A callback may change `src` as well.
    const std::string copy(callback ? src.Memory() : "");
    const std::string_view text = callback ? copy : src.Memory();
    std::string result;
    result.reserve(text.size());
    std::size_t done = 0;  // bytes of `text` that `result` accounts for
    bool matched = false;
    for (int start = 0; grep.SearchStart() <= std::ssize(text) + 1 && grep.MatchString(text, start);) {
        matched = true;
        grep.SetSearchStart(std::max(grep.MatchEnd(), start) + 1);
        const std::string_view covered = UpToEndOfMatch(grep, text);
        if (tokenIx > 0 && !ConditionHolds(grep.TokenText(covered, tokenIx), condMode, condStr, ignoreCase)) {
            continue;
        }
        result += text.substr(done, start - 1 - done);
        for (const Piece& piece : pieces) {
            result += piece.literal;
            if (piece.token) result += Convert(grep.TokenText(covered, *piece.token), piece, callback);
        }
        done = covered.size();
    }
    result += text.substr(done);

    dst.Clear();
    WriteStringStream(dst, result);
    return matched;
}

}  // namespace orv
