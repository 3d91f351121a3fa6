#include <orv/controls/zaveza/numbers.h>
#include <orv/controls/zaveza/table.h>
#include <orv/foundation/math1.h>
#include <orv/foundation/stringl.h>
#include <orv/runtime/format.h>
#include <orv/runtime/text.h>

#include <cmath>

namespace orv::zaveza {
namespace {

// The exponent form has always shown at least these.
constexpr int kLeastDigits = 3;
// Its field is this much wider than that of the fixed form.
constexpr int kExponentWidening = 6;
// A double holds no more; further places of a fixed form would only show its binary noise.
constexpr int kMostDigits = 17;
// What `strff` writes beside the places after the point: "-1." and "E+00", or "E+0000" in its long form.
constexpr int kShortExponentFrame = 7;
constexpr int kLongExponentFrame = 9;

// The least magnitude that a fixed form with that many places does not round to zero. Compared in extended
// precision, so that the double nearest to 0.1 still shows as 0.1 with one place.
constexpr long double kLeastShown[] = {1, 0.1L, 0.01L, 0.001L, 0.0001L, 1e-5L, 1e-6L, 1e-7L, 1e-8L};
static_assert(std::size(kLeastShown) == kMaxDecimals + 1);

bool Shows(double value, int places) {
    return value == 0 || std::abs(value) >= kLeastShown[places];
}

bool HasFixedForm(double value, int decimals) {
    if (!std::isfinite(value) || decimals < 0 || decimals > kMaxDecimals || !Shows(value, decimals)) {
        return false;
    }
    const int whole = std::max(DecimalDigits(value).RoundToDecimals(decimals).Exponent(), 0) + 1;
    return whole + decimals <= kMostDigits;
}

int ExponentDigits(double value, int width) {
    return RoundTripDigits(value, std::max(width, kLeastDigits));
}

// The blanks in front: the sign's place in the exponent form, and those that make up the width.
std::string Dressed(const std::string& figures, bool exponent, int width) {
    if (!exponent) return PadLeft(figures, width);
    return PadLeft(figures.starts_with('-') ? figures : ' ' + figures, width + kExponentWidening);
}

std::string ExponentForm(double value, int digits, int width) {
    constexpr int kExponentDigits = 2;
    return Dressed(FormatExponent(value, digits, kExponentDigits), true, width);
}

// Offers the texts of a value, from the full one on, each rounding more than the one before, until `take`
// accepts one.
template <class Take>
void OfferTexts(double value, int decimals, int width, Take take) {
    if (!std::isfinite(value)) {
        take(FullNumber(value, decimals, width));
        return;
    }
    if (!HasFixedForm(value, decimals)) {
        for (int digits = ExponentDigits(value, width); digits >= 1; --digits) {
            if (take(ExponentForm(value, digits, width))) return;
        }
        return;
    }
    // `last` is the power of ten of the last digit shown. At each, the fixed form comes first, as the column
    // asks for it.
    const int exponent = DecimalDigits(value).Exponent();
    for (int last = -decimals;; ++last) {
        const int places = -last;
        const int digits = exponent - last + 1;
        if (places < 0 && digits < 1) return;
        if (places >= 0 && Shows(value, places) && take(Dressed(FormatFixed(value, places), false, width))) {
            return;
        }
        if (digits >= 1 && take(ExponentForm(value, digits, width))) return;
    }
}

std::string_view Figures(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

}  // namespace

std::string FullNumber(double value, int decimals, int width) {
    if (!std::isfinite(value)) return FormatData(value, width, decimals);
    if (HasFixedForm(value, decimals)) return Dressed(FormatFixed(value, decimals), false, width);
    return ExponentForm(value, ExponentDigits(value, width), width);
}

std::string FittedNumber(double value, int decimals, int width, int room, const TextMeasure& measure) {
    std::string fitted;
    OfferTexts(value, decimals, width, [&](std::string text) {
        if (measure(Figures(text)) > room) return false;
        // As many of the blanks in front as fit.
        while (measure(text) > room) text.erase(0, 1);
        fitted = std::move(text);
        return true;
    });
    if (!fitted.empty()) return fitted;
    // A number cut at the cell's edge would read as another, so the cell shows that it is too narrow, as the
    // exponent form has always shown a value that it cannot hold.
    constexpr int kMostMarks = 20;
    return std::string(std::clamp(room / std::max(measure("*"), 1), 1, kMostMarks), '*');
}

std::string StoredNumber(double value, int decimals) {
    if (decimals >= 0 || !std::isfinite(value)) return strff(value, 1, decimals);
    const int digits = RoundTripDigits(value, kLeastDigits);
    if (decimals == -2) {
        const std::string text = strff(value, digits - 1 + kShortExponentFrame, -2);
        // The short form has asterisks for an exponent of three digits.
        if (!text.starts_with('*')) return text;
    }
    return strff(value, digits - 1 + kLongExponentFrame, kExponentForm);
}

std::string TypedNumber(double value) {
    return RoundTripText(value);
}

}  // namespace orv::zaveza
