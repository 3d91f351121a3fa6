/*
 * Checks, writes and reads registry numbers held as plain integers, in which the last decimal
 * digit is the check digit.
 */
#include <orv/chemistry/cdata.h>
#include <orv/foundation/stringl.h>
#include <orv/runtime/format.h>
#include <orv/runtime/text.h>

#include <algorithm>

namespace orv {
namespace {

// Two digits, then the check digit, each after a hyphen.
constexpr std::size_t kTailLength = 5;
// Padding gives both hyphens a place: 0 becomes "0000", then "0-000", then "0-00-0".
constexpr std::size_t kLeastDigits = 4;

}  // namespace

bool CheckCASNr(int number) {
    int sum = 0;
    int weight = 1;
    // Weights grow from the right, starting beside the check digit. For 7732185 the sum is 8*1 +
    // 1*2 + 2*3 + 3*4 + 7*5 + 7*6 = 105, which ends in 5 as the number does.
    for (int rest = number / 10; rest != 0; rest /= 10) sum += rest % 10 * weight++;
    return number % 10 == sum % 10;
}

std::string FormatCASNr(int number) {
    std::string text = PadLeft(std::to_string(number), kLeastDigits, '0');
    text.insert(text.size() - 3, 1, '-');
    text.insert(text.size() - 1, 1, '-');
    return text;
}

bool ConvertStrToCASNr(std::string_view text, int& number) {
    const std::string trimmed = StripLTBlanks(text);
    const std::size_t size = trimmed.size();
    if (size < kTailLength || trimmed[size - kTailLength] != '-' || trimmed[size - 2] != '-') return false;

    const std::string digits = RemoveCharInString(trimmed, '-');
    // Exactly two hyphens may have gone, so one more anywhere fails here.
    if (digits.size() != size - 2 || !std::ranges::all_of(digits, IsDigit)) return false;
    const std::optional<int> value = ParseInt(digits);
    if (!value) return false;
    number = *value;
    return CheckCASNr(number);
}

}  // namespace orv
