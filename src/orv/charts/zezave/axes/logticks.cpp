#include <orv/charts/zezave/axes/generators.h>
#include <orv/charts/zezave/axes/labeltext.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace orv::zezave {
namespace {

// Lets a tick that lies on a bound count as inside, however the two were rounded.
constexpr long double kAlmostOne = 0.999999999L;

bool IsLabelled(int mantissa) {
    return mantissa == 1 || mantissa == 2 || mantissa == 5;
}

// The automatic decimals are those that the smallest label needs; the others drop what they do not.
std::string WithoutTrailingZeros(std::string number) {
    if (number.find('.') != std::string::npos && number.find('E') == std::string::npos) {
        number.erase(number.find_last_not_of('0') + 1);
        if (number.back() == '.') number.pop_back();
    }
    return number;
}

// The numbers of the labelled ticks at `values`. Where the decimals would give two neighbours the same
// text, as one place does below 0.1, or give one of them zero, they take the fewest more that tell them
// apart.
std::vector<std::string> LogNumbers(const AxisSettings& axis, const std::vector<double>& values) {
    const auto number = [&axis](double value, int decimals, int exponentPlaces) {
        const std::string text = NumberLabel(value, decimals, exponentPlaces);
        return axis.decPlaces == kAutoDecimals ? WithoutTrailingZeros(text) : text;
    };
    constexpr bool kNoneZero = true;
    return DistinctLabels(values, AutoDecPlacesLog(axis.decPlaces, axis.range.low, axis.range.high), number,
                          kNoneZero);
}

}  // namespace

std::optional<std::vector<Tick>> LogTicks(const AxisSettings& axis, TScaleType side) {
    const auto [least, most] = std::minmax(axis.range.low, axis.range.high);
    if (static_cast<double>(least) <= 0) return std::nullopt;
    const long double decades = std::log10(most / least / kAlmostOne);
    if (decades < 1) return std::nullopt;
    const long double from = least * kAlmostOne;
    const long double to = most / kAlmostOne;
    const bool roomWithinDecades = axis.minTicks > decades + 0.5L;
    const int lastMantissa = roomWithinDecades ? 9 : 1;

    std::vector<Tick> ticks;
    std::vector<std::size_t> labelled;
    std::vector<double> labelledValues;
    std::vector<std::string> decadeNumbers;
    const auto lastDecade = static_cast<int>(std::floor(std::log10(to)));
    for (auto decade = static_cast<int>(std::floor(std::log10(from))); decade <= lastDecade; ++decade) {
        for (int mantissa = 1; mantissa <= lastMantissa; ++mantissa) {
            const long double exact = mantissa * std::pow(10.0L, decade);
            if (exact <= from || exact >= to) continue;
            const auto value = static_cast<double>(exact);
            if (IsLabelled(mantissa)) {
                labelled.push_back(ticks.size());
                labelledValues.push_back(value);
                decadeNumbers.push_back(mantissa == 1 ? std::to_string(decade) : std::string());
                ticks.push_back({.value = value, .reportedFirst = side != sctXT});
            } else if (axis.shortTicks) {
                ticks.push_back({.value = value, .mark = TickMark::Minor});
            } else if (IsHorizontal(side)) {
                // Not drawn, but the host still hears of it.
                ticks.push_back({.value = value, .mark = TickMark::None, .recorded = false});
            }
        }
    }
    const std::vector<std::string> numbers =
        axis.decPlaces == kDecadeExponents ? decadeNumbers : LogNumbers(axis, labelledValues);
    for (std::size_t i = 0; i < labelled.size(); ++i) {
        ticks[labelled[i]].label = TickLabel(axis, numbers[i], static_cast<int>(i) + 1);
    }
    return ticks;
}

}  // namespace orv::zezave
