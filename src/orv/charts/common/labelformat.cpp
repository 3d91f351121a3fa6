#include <orv/charts/common/labelformat.h>
#include <orv/foundation/math1.h>

#include <algorithm>
#include <cmath>

namespace orv {

std::string RCSpecStrf(double x, int width, int decimals) {
    if (decimals != kExponentForm || !std::isfinite(x)) return StrReal(x, width, decimals);
    // Four exponent digits, of which the leading zeros go as far as two are left.
    constexpr int kDigits = 4;
    constexpr int kLeastDigits = 2;
    std::string text = StrReal(x, width + kLeastDigits, -1);
    const std::size_t first = text.size() - kDigits;
    std::size_t zeros = 0;
    while (zeros < kDigits - kLeastDigits && text[first + zeros] == '0') ++zeros;
    return text.erase(first, zeros);
}

std::string ScaleNumber(double x, int decimals, int exponentPlaces) {
    // What the two exponent forms hold besides the places: a sign or blank, "1.", "E+" and the digits.
    constexpr int kShortFrame = 7;
    constexpr int kLongFrame = 9;
    // A number of more whole digits than this would make a label no scale has room for.
    constexpr std::size_t kMostWholeDigits = 14;
    const auto exponentForm = [&](int form) {
        return RCSpecStrf(x, exponentPlaces + (form == kExponentForm ? kShortFrame : kLongFrame), form);
    };
    if (decimals < 0) return exponentForm(decimals);
    const std::string text = RCSpecStrf(x, 1, decimals);
    return std::min(text.find('.'), text.size()) > kMostWholeDigits ? exponentForm(kExponentForm) : text;
}

std::vector<std::string> DistinctLabels(std::span<const double> values, int decimals,
                                        const NumberFormat& format, bool noneZero) {
    const auto fixed = [](const std::string& label) {
        return label.find_first_of("Ee") == std::string::npos;
    };
    const auto readsZero = [](const std::string& label) {
        return label.find_first_of("123456789") == std::string::npos;
    };
    // Beyond these, a double has no more digits to show.
    constexpr int kMostDecimals = 20;
    constexpr int kMostExponentPlaces = 16;
    const int setDecimals = decimals;
    int exponentPlaces = 2;
    std::vector<std::string> labels;
    for (;;) {
        labels.clear();
        for (const double value : values) labels.push_back(format(value, decimals, exponentPlaces));
        // Where the places that tell the numbers apart would take some of them into the exponent form,
        // the whole scale takes it, rather than mix the two.
        if (decimals > setDecimals && !std::ranges::all_of(labels, fixed)) {
            decimals = kExponentForm;
            continue;
        }
        bool fixedRepeats = noneZero && std::ranges::any_of(labels, [&](const std::string& label) {
                                return fixed(label) && readsZero(label);
                            });
        bool exponentRepeats = false;
        for (std::size_t i = 1; i < labels.size(); ++i) {
            if (labels[i] != labels[i - 1] || values[i] == values[i - 1]) continue;
            (fixed(labels[i]) ? fixedRepeats : exponentRepeats) = true;
        }
        if (fixedRepeats && decimals >= 0 && decimals < kMostDecimals) {
            ++decimals;
        } else if (fixedRepeats && decimals >= 0) {
            // What the most decimals cannot tell apart, the exponent form can: numbers too small for them,
            // or too long for a label to hold their last digits.
            decimals = kExponentForm;
        } else if ((fixedRepeats || exponentRepeats) && exponentPlaces < kMostExponentPlaces) {
            ++exponentPlaces;
        } else {
            return labels;
        }
    }
}

std::string ExtractUserText(std::string_view text, int number) {
    if (number < 1) return {};
    std::size_t bar = text.find('|');
    for (; number > 1 && bar != std::string_view::npos; --number) {
        text.remove_prefix(bar + 1);
        bar = text.find('|');
    }
    return std::string(text.substr(0, bar));
}

}  // namespace orv
