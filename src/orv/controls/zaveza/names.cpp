#include <orv/controls/zaveza/names.h>

#include <algorithm>
#include <utility>

namespace orv::zaveza {
namespace {

constexpr char kQuote = '"';

}  // namespace

TVNStates NameParser::Next(char c) {
    if (state_ == vsQuote) {
        const bool afterQuote = std::exchange(afterQuote_, !afterQuote_ && c == kQuote);
        const bool closed = afterQuote && c != kQuote;
        if (!closed) {
            if (!afterQuote_) text_ += c;
            return vsQuote;
        }
        state_ = vsNormal;
    }
    if (IsSeparator(c)) return state_ == vsStart ? vsStart : vsEnd;
    if (c == kQuote && state_ != vs1stQuote) return vs1stQuote;
    text_ += c;
    return state_ == vs1stQuote && c != kQuote ? vsQuote : vsNormal;
}

bool NameParser::Take(char c) {
    if (state_ == vsEnd) *this = {};
    state_ = Next(c);
    return state_ == vsEnd;
}

std::string WrittenName(std::string_view name) {
    std::string text;
    bool begun = false;
    for (const char c : name) {
        // A separator right behind the opening quote would end the name, so it cannot be carried.
        if (IsSeparator(c) && !begun) continue;
        begun = begun || c != kQuote;
        text.append(c == kQuote ? 2 : 1, c);
    }
    // Two marks stand for one; a single one opens a name that the next separator ends.
    if (text.empty()) return {kQuote};
    return std::ranges::any_of(text, IsSeparator) ? kQuote + text + kQuote : text;
}

}  // namespace orv::zaveza
