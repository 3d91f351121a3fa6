#include <orv/charts/zezave/axes/generators.h>
#include <orv/charts/zezave/axes/labeltext.h>

#include <algorithm>
#include <cmath>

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

std::string LogNumber(const AxisSettings& axis, double value, int mantissa, int decade) {
    if (axis.decPlaces == kDecadeExponents) return mantissa == 1 ? std::to_string(decade) : std::string();
    const std::string number =
        NumberLabel(value, AutoDecPlacesLog(axis.decPlaces, axis.range.low, axis.range.high));
    return axis.decPlaces == kAutoDecimals ? WithoutTrailingZeros(number) : number;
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
    int number = 0;
    const auto lastDecade = static_cast<int>(std::floor(std::log10(to)));
    for (auto decade = static_cast<int>(std::floor(std::log10(from))); decade <= lastDecade; ++decade) {
        for (int mantissa = 1; mantissa <= lastMantissa; ++mantissa) {
            const long double exact = mantissa * std::pow(10.0L, decade);
            if (exact <= from || exact >= to) continue;
            const auto value = static_cast<double>(exact);
            if (IsLabelled(mantissa)) {
                const std::string text = LogNumber(axis, value, mantissa, decade);
                ticks.push_back({.value = value,
                                 .reportedFirst = side != sctXT,
                                 .label = TickLabel(axis, text, ++number)});
            } else if (axis.shortTicks) {
                ticks.push_back({.value = value, .mark = TickMark::Minor});
            } else if (IsHorizontal(side)) {
                // Not drawn, but the host still hears of it.
                ticks.push_back({.value = value, .mark = TickMark::None, .recorded = false});
            }
        }
    }
    return ticks;
}

}  // namespace orv::zezave
