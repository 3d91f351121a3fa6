/*
 * Keeps the bounds of a view usable, limits where a view may go and remembers earlier views. The
 * setters of AxisBounds test a value with CanShow and LeastSpan before they store it, and move the
 * other bound when the two come too close. Values written through Unchecked skip these tests until
 * Settle applies them. Confinement works on a whole view and knows nothing of least spans, so its
 * result still has to pass through AxisBounds. ZoomRing stores whatever it is given.
 */
#include <orv/charts/zezave/ranges.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace orv::zezave {
namespace {

constexpr double kSmallestMinSpan = 1e-100;

// `from` + `distance`, or the next double that way where the distance is lost in rounding.
long double Beyond(long double from, double distance) {
    // At 1e20 neighbouring doubles lie 16384 apart, so adding 1e-10 would change nothing and the
    // next double is taken. Past the greatest double this gives infinity, which CanShow rejects.
    const long double sum = from + distance;
    if (static_cast<double>(sum) != static_cast<double>(from)) return sum;
    return std::nextafter(static_cast<double>(from), std::copysign(HUGE_VAL, distance));
}

void ConfineAxis(long double& low, long double& high, long double least, long double most,
                 Confinement::Reaction reaction) {
    const auto hold = [&](long double& bound, long double& partner) {
        const long double held = std::min(std::max(bound, least), most);
        if (held == bound) return;
        // Within 0..10, the range -2..3 slides to 0..5. Within 1..1000, KeepRatio moves 0.1..10 to
        // 1..100. Both formulas need the old `bound`, so it is overwritten last.
        if (reaction == Confinement::Reaction::KeepSpan) partner = held + (partner - bound);
        if (reaction == Confinement::Reaction::KeepRatio) partner = held * (partner / bound);
        bound = held;
    };
    hold(low, high);
    hold(high, low);
}

}  // namespace

bool AxisBounds::CanShow(long double bound) const {
    // NaN and infinity fail FitsDouble, so neither gets past this test.
    return FitsDouble(bound) && (!range_.logarithmic || bound >= kSmallestLogValue);
}

long double AxisBounds::LeastSpan(long double low, long double high) const {
    // Below one the least span shrinks with the values, so that picoamperes are shown as amperes are.
    // It shrinks no further than to the least value of a logarithmic axis, far above the doubles whose
    // differences lose their digits.
    constexpr long double kLeastSize = kSmallestLogValue;
    const long double size = std::max(std::abs(low), std::abs(high));
    // With a `minSpan_` of 1e-10, bounds of size 5 need 1e-10, of size 0.01 need 1e-12 and of size
    // 1e-200 need 1e-110. Two zeros have no size to scale by and need the full 1e-10.
    return size > 0 && size < 1 ? minSpan_ * std::max(size, kLeastSize) : minSpan_;
}

void AxisBounds::SetNarrowest(long double low) {
    range_.low = low;
    range_.high = Beyond(low, static_cast<double>(LeastSpan(low, low)));
}

bool AxisBounds::SetLow(long double value) {
    if (!CanShow(value)) return false;
    // The distance is taken without its sign, so a mirrored range stays mirrored. If the bounds
    // come too close, the range becomes an ascending one: on 0..1, a low bound of 1 gives 1..1 +
    // 1e-10.
    if (std::abs(range_.high - value) >= LeastSpan(value, range_.high)) {
        range_.low = value;
    } else if (CanShow(Beyond(value, static_cast<double>(LeastSpan(value, value))))) {
        SetNarrowest(value);
    } else {
        return false;
    }
    return true;
}

bool AxisBounds::SetHigh(long double value) {
    if (!CanShow(value)) return false;
    if (std::abs(range_.low - value) >= LeastSpan(range_.low, value)) {
        range_.high = value;
    } else if (const long double low = Beyond(value, -static_cast<double>(LeastSpan(value, value)));
               CanShow(low)) {
        range_.low = low;
        range_.high = value;
    } else {
        // There is no room below, so the range grows upwards instead.
        SetNarrowest(std::min(range_.low, value));
    }
    return true;
}

bool AxisBounds::Force(long double low, long double high) {
    if (!FitsDouble(low) || !FitsDouble(high) || std::abs(low - high) < LeastSpan(low, high)) return false;
    if (!CanShow(low) && !CanShow(high)) return false;
    // A logarithmic axis at 1..10 forced to -5..100 becomes 1..100. Forced to -5..1 it would be
    // 1..1, so the distance is tested again and the range stays.
    const long double newLow = CanShow(low) ? low : range_.low;
    const long double newHigh = CanShow(high) ? high : range_.high;
    if (std::abs(newLow - newHigh) < LeastSpan(newLow, newHigh)) return false;
    range_.low = newLow;
    range_.high = newHigh;
    return true;
}

bool AxisBounds::SetMinSpan(double span) {
    if (!std::isfinite(span) || span <= kSmallestMinSpan) return false;
    minSpan_ = span;
    return true;
}

bool AxisBounds::Widen() {
    if (std::abs(Span()) >= LeastSpan(range_.low, range_.high)) return false;
    // Around returns an ascending range, so a mirrored one loses its direction here. It carries
    // the logarithmic flag over, which lets the range be replaced as a whole.
    const AxisRange widened = Around((range_.low + range_.high) / 2);
    if (!FitsDouble(widened.high)) return false;
    if (CanShow(widened.low)) {
        range_ = widened;
    } else {
        SetNarrowest(std::min(range_.low, range_.high));
    }
    return true;
}

void AxisBounds::SetLogarithmic(bool logarithmic) {
    // A refusal is silent: the axis stays linear if either bound is below the least logarithmic
    // value.
    if (!logarithmic || std::min(range_.low, range_.high) >= kSmallestLogValue) {
        range_.logarithmic = logarithmic;
    }
}

AxisRange AxisBounds::Around(long double centre) const {
    // Rounding can leave the bounds a hair too close for Force, and below one the least span grows a little
    // with the bounds: a few rounds settle both. A least span too large for the doubles stays unusable.
    constexpr int kRounds = 16;
    constexpr int kNudges = 8;
    constexpr long double kWider = 1 + 0x1p-20L;
    const auto tooClose = [this](const AxisRange& range) {
        return range.high - range.low < LeastSpan(range.low, range.high);
    };
    long double span = LeastSpan(centre, centre);
    AxisRange range;
    for (int round = 0; round < kRounds; ++round) {
        const double half = static_cast<double>(span / 2);
        range = {Beyond(centre, -half), Beyond(centre, half), range_.logarithmic};
        for (int nudge = 0; nudge < kNudges && tooClose(range); ++nudge) {
            range.low = std::nextafter(range.low, -HUGE_VALL);
            range.high = std::nextafter(range.high, HUGE_VALL);
        }
        if (!tooClose(range)) break;
        // Starts again from the span that the bounds just tried would need, about a millionth
        // wider so that rounding does not eat it up.
        span = LeastSpan(range.low, range.high) * kWider;
    }
    return range;
}

void AxisBounds::Settle() {
    // The rules start from a fresh linear range of 0..1, so unusable input cannot linger: a low
    // bound of NaN with a high bound of 7 settles at 0..7. The logarithmic flag comes last, when
    // the bounds it depends on are final.
    const AxisRange wanted = std::exchange(range_, {});
    if (!Force(wanted.low, wanted.high)) {
        Widen();
        SetHigh(wanted.high);
        // The low bound is set last and wins: 5 and 5 first give 0..5, then 5..5 + 1e-10.
        SetLow(wanted.low);
    }
    SetLogarithmic(wanted.logarithmic);
}

Bounds Confinement::Apply(Bounds wanted, Reaction x, Reaction y) const {
    if (limits_ != Bounds{}) {
        ConfineAxis(wanted.lowX, wanted.highX, limits_.lowX, limits_.highX, x);
        ConfineAxis(wanted.lowY, wanted.highY, limits_.lowY, limits_.highY, y);
    }
    return wanted;
}

Confinement Confinement::Showable(const AxisRange& x, const AxisRange& y) {
    constexpr long double kMost = std::numeric_limits<double>::max();
    const auto least = [&](const AxisRange& axis) { return axis.logarithmic ? kSmallestLogValue : -kMost; };
    // Bounds lists both low values before both high ones.
    return Confinement({least(x), least(y), kMost, kMost});
}

long double IsoSpanY(long double spanX, const PlotGeometry& area) {
    // Both edges belong to the plot area, hence the added pixel: with edges 199 apart across and
    // 99 down, an X span of 10 gives 10 * 100 / 200 = 5.
    return spanX * (area.PlotHeight() + 1) / (area.PlotWidth() + 1);
}

void ZoomRing::Push(const Bounds& bounds) {
    // `next_` is the slot to write, which holds the oldest range once all sixteen are filled.
    ranges_[next_] = bounds;
    next_ = (next_ + 1) % kSlots;
}

std::optional<Bounds> ZoomRing::Recall(int steps) const {
    if (steps > 0 || steps <= -kSlots) return std::nullopt;
    // Adding kSlots keeps the sum from going negative: with `next_` at 0, step 0 reads slot 15 and
    // step -15 reads slot 0. A slot not yet written gives no value.
    return ranges_[(next_ + kSlots - 1 + steps) % kSlots];
}

}  // namespace orv::zezave
