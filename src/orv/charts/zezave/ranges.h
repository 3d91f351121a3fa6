// The part of the world that a chart shows: its four bounds, the rules that keep them usable, and the
// history of earlier views.
#pragma once

#include <orv/charts/zezave/scalemap.h>

#include <array>
#include <optional>

namespace orv::zezave {

/// The four bounds of a view. A low bound may lie above its high bound.
struct Bounds {
    long double lowX = 0;
    long double lowY = 0;
    long double highX = 0;
    long double highY = 0;

    bool operator==(const Bounds&) const = default;
};

/// The bounds of one axis. They stay finite, `LeastSpan` apart, and above zero while the axis is
/// logarithmic. A `bool` result tells whether anything was stored.
class AxisBounds {
public:
    /// The least span of a new axis.
    static constexpr double kDefaultMinSpan = 1e-10;

    const AxisRange& Range() const { return range_; }
    long double Low() const { return range_.low; }
    long double High() const { return range_.high; }
    long double Span() const { return range_.high - range_.low; }
    bool Logarithmic() const { return range_.logarithmic; }
    double MinSpan() const { return minSpan_; }

    /// The least span between two bounds: `MinSpan`, and below one that much of their size, so that a
    /// span of 4e-12 about 3e-12 is as good as one of 4 about 3.
    long double LeastSpan(long double low, long double high) const;

    /// Sets the low bound; a high bound that comes too close gives way.
    bool SetLow(long double value);

    /// Sets the high bound; a low bound that comes too close gives way.
    bool SetHigh(long double value);

    /// Sets both bounds unless they are too close. A logarithmic axis drops each bound it cannot show.
    bool Force(long double low, long double high);

    /// Sets the least span, if it is above 1e-100. `Widen` makes the bounds follow.
    bool SetMinSpan(double span);

    /// Widens a range narrower than the least span about its centre.
    bool Widen();

    /// Makes the axis linear, or logarithmic if both bounds allow it.
    void SetLogarithmic(bool logarithmic);

    /// A range of the least span with `centre` in its middle.
    AxisRange Around(long double centre) const;

    /// The range without its rules, for values that arrive one by one in any order. Call `Settle` after
    /// the last.
    AxisRange& Unchecked() { return range_; }

    /// Applies the rules to what was written through `Unchecked`.
    void Settle();

private:
    bool CanShow(long double bound) const;
    void SetNarrowest(long double low);

    AxisRange range_;
    double minSpan_ = kDefaultMinSpan;
};

/// The region that panning and drag zooming may not leave; four zeros confine nothing.
class Confinement {
public:
    Confinement() = default;
    explicit Confinement(const Bounds& limits) : limits_(limits) {}

    /// What becomes of an axis that meets a limit.
    enum class Reaction {
        Cut,        ///< Each bound is limited by itself.
        KeepSpan,   ///< The range slides back.
        KeepRatio,  ///< The same, on a logarithmic axis.
    };

    /// `wanted`, moved inside the region.
    Bounds Apply(Bounds wanted, Reaction x, Reaction y) const;

    /// The region that axes like `x` and `y` can show: all finite values, and from 1e-100 on on a
    /// logarithmic axis.
    static Confinement Showable(const AxisRange& x, const AxisRange& y);

private:
    Bounds limits_;
};

/// The Y span that gives a world unit the same length on both axes.
long double IsoSpanY(long double spanX, const PlotGeometry& area);

/// The last sixteen ranges a chart has shown; entry 0 is the current one.
class ZoomRing {
public:
    void Push(const Bounds& bounds);

    /// The range `steps` back (-15..0), if the chart has been there.
    std::optional<Bounds> Recall(int steps) const;

private:
    static constexpr int kSlots = 16;

    std::array<std::optional<Bounds>, kSlots> ranges_{};
    int next_ = 0;
};

}  // namespace orv::zezave
