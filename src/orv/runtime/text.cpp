#include <orv/runtime/text.h>

#include <algorithm>

namespace orv {

std::string LowerCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = LowerCase(c);
    return result;
}

std::string UpperCase(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = UpperCase(c);
    return result;
}

bool SameText(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return LowerCase(x) == LowerCase(y); });
}

std::string_view Trim(std::string_view text) {
    const auto isSpace = [](unsigned char c) { return c <= ' '; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace orv
