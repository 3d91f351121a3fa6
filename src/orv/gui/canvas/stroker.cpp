#include <orv/gui/canvas/stroker.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>

namespace orv::detail {
namespace {

// A line as `length` steps along its longer axis, `rise` of which also go one pixel sideways. Step i
// lies `(i * rise + bias) / length` pixels to the side, which never overflows 64 bits.
struct Slope {
    Slope(TPoint from, TPoint to, Tie tie) {
        const Coord dx = Coord{to.X} - from.X;
        const Coord dy = Coord{to.Y} - from.Y;
        steep = std::abs(dy) > std::abs(dx);
        const Coord along = steep ? dy : dx;
        const Coord across = steep ? dx : dy;
        length = std::abs(along);
        rise = std::abs(across);
        forward = along < 0 ? -1 : 1;
        sideways = across < 0 ? -1 : 1;

        const bool sidewaysIsRight = (forward == sideways) != steep;
        const bool early = tie == Tie::TowardsFirstEnd ? forward < 0 : sidewaysIsRight == (tie == Tie::Right);
        bias = (early ? length : length - 1) / 2;
    }

    bool steep;
    Coord length;
    Coord rise;
    Coord bias;
    int forward;
    int sideways;
};

// The part of a row between two real coordinates.
struct Interval {
    static constexpr double kInfinity = std::numeric_limits<double>::infinity();

    double low = kInfinity;
    double high = -kInfinity;

    void Include(Interval other) {
        if (other.low > other.high) return;
        low = std::min(low, other.low);
        high = std::max(high, other.high);
    }
};

Interval DiscRow(double centreX, double distanceY, double radius) {
    const double square = radius * radius - distanceY * distanceY;
    if (square < 0) return {};
    const double half = std::sqrt(square);
    return {centreX - half, centreX + half};
}

}  // namespace

Stroker::Stroker(const Surface& surface, const TPen& pen, Coord phase)
    : surface_(surface),
      ink_(pen.Color(), pen.Mode()),
      width_(pen.Width()),
      dashes_(DashLengths(pen.Style())),
      dashScale_(DashScale(pen)) {
    if (dashes_.empty()) return;
    period_ = std::reduce(dashes_.begin(), dashes_.end()) * dashScale_;
    SetPhase(phase);
}

void Stroker::Line(TPoint from, TPoint to, Tie tie) {
    if (!dashes_.empty()) return SteppedLine(from, to, tie);
    if (width_ > 1) return WideLine(from.X, from.Y, to.X, to.Y);
    if (surface_.clip.Contains(from.X, from.Y) && surface_.clip.Contains(to.X, to.Y)) {
        return ThinLine(from, to, tie);
    }
    SteppedLine(from, to, tie);
}

void Stroker::Polyline(std::span<const TPoint> points) {
    // A dense curve goes up and down many times within one column. If painting a pixel twice changes
    // nothing, one stroke over the extremes does for all of those segments.
    const bool mergeColumns = dashes_.empty() && ink_.Covers();
    // Points that repeat the last one stay out of that stroke, which would otherwise set the end pixel.
    std::size_t last = points.size() - 1;
    while (last > 1 && points[last - 1] == points[last]) --last;
    for (std::size_t i = 0; i < last; ++i) {
        if (mergeColumns) {
            const int x = points[i].X;
            int top = points[i].Y;
            int bottom = top;
            for (; i + 1 < last && points[i + 1].X == x; ++i) {
                top = std::min(top, points[i + 1].Y);
                bottom = std::max(bottom, points[i + 1].Y);
            }
            if (top != bottom) Column(x, top, bottom);
        }
        Line(points[i], points[i + 1]);
    }
}

void Stroker::Step(Coord x, Coord y) {
    if (dashes_.empty() || InDash()) {
        if (width_ == 1) {
            surface_.Plot(x, y, ink_);
        } else if (Reach().Contains(x, y)) {
            WideLine(double(x), double(y), double(x), double(y));
        }
    }
    if (++phase_ == period_) phase_ = 0;
}

bool Stroker::InDash() const {
    // A wide pen's round tip reaches beyond the pixel it stands on, so it lifts earlier.
    const int overhang = width_ - 1;
    Coord position = phase_;
    for (std::size_t i = 0; position >= 0; i += 2) {
        if (position < dashes_[i] * dashScale_ - overhang) return true;
        position -= (dashes_[i] + dashes_[i + 1]) * dashScale_;
    }
    return false;
}

void Stroker::Column(int x, int top, int bottom) {
    if (width_ > 1) return WideLine(x, top, x, bottom);
    const Box visible = Box{x, top, Coord{x} + 1, Coord{bottom} + 1}.Within(surface_.clip);
    if (visible.Empty()) return;
    const std::uint32_t pixel = ink_.Over(0);
    for (Coord y = visible.top; y < visible.bottom; ++y) *surface_.At(x, y) = pixel;
}

// The common case: solid, and wholly inside the clip box.
void Stroker::ThinLine(TPoint from, TPoint to, Tie tie) {
    const Slope slope(from, to, tie);
    const Coord forward = slope.forward * (slope.steep ? surface_.width : 1);
    const Coord sideways = slope.sideways * (slope.steep ? 1 : surface_.width);
    const Ink ink = ink_;
    std::uint32_t* pixel = surface_.At(from.X, from.Y);
    Coord error = slope.bias;
    for (Coord i = 0; i < slope.length; ++i) {
        *pixel = ink.Over(*pixel);
        error += slope.rise;
        const bool shift = error >= slope.length;
        error -= shift ? slope.length : 0;
        pixel += forward + (shift ? sideways : 0);
    }
}

// Walks only the steps that lie within reach along the longer axis, so the cost is bounded by the size
// of the bitmap, and the pixels are exactly those of the unclipped line.
void Stroker::SteppedLine(TPoint from, TPoint to, Tie tie) {
    const Slope slope(from, to, tie);
    const Coord start = phase_;
    const Box reach = Reach();
    const Box bounds{std::min(from.X, to.X), std::min(from.Y, to.Y), Coord{std::max(from.X, to.X)} + 1,
                     Coord{std::max(from.Y, to.Y)} + 1};
    if (slope.length > 0 && !bounds.Within(reach).Empty()) {
        const Coord origin = slope.steep ? from.Y : from.X;
        const Coord low = (slope.steep ? reach.top : reach.left) - origin;
        const Coord high = (slope.steep ? reach.bottom : reach.right) - 1 - origin;
        const Coord first = std::max<Coord>(0, slope.forward > 0 ? low : -high);
        const Coord last = std::min(slope.length - 1, slope.forward > 0 ? high : -low);

        const std::uint64_t offset = std::uint64_t(first) * std::uint64_t(slope.rise) + slope.bias;
        Coord across = (slope.steep ? from.X : from.Y) + slope.sideways * Coord(offset / slope.length);
        Coord error = Coord(offset % slope.length);
        SetPhase(start + first);
        for (Coord i = first; i <= last; ++i) {
            const Coord along = origin + slope.forward * i;
            Step(slope.steep ? across : along, slope.steep ? along : across);
            error += slope.rise;
            if (error >= slope.length) {
                error -= slope.length;
                across += slope.sideways;
            }
        }
    }
    SetPhase(start + slope.length);
}

// Paints the pixels whose centres lie within half a width of the segment. That shape is convex: each row
// is one interval, the hull of its cuts through the two round ends and through the body between them.
void Stroker::WideLine(double x1, double y1, double x2, double y2) {
    const double radius = width_ / 2.0;
    const double shift = width_ % 2 == 0 ? 0.5 : 0.0;  // an even width is centred between two pixels
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double slant = dy != 0 ? dx / dy : 0;
    const double halfCut = dy != 0 ? radius * std::sqrt(1 + slant * slant) : Interval::kInfinity;
    const double endSlant = dx != 0 ? dy / dx : 0;

    const Box& clip = surface_.clip;
    const Coord top = std::max(clip.top, Coord(std::min(y1, y2)) - width_ / 2);
    const Coord bottom = std::min(clip.bottom - 1, Coord(std::max(y1, y2)) + (width_ - 1) / 2);
    for (Coord y = top; y <= bottom; ++y) {
        const double below1 = double(y) + shift - y1;
        const double below2 = double(y) + shift - y2;
        Interval row = DiscRow(x1, below1, radius);
        row.Include(DiscRow(x2, below2, radius));

        const double middle = x1 + below1 * slant;
        if (dx != 0) {
            const double end1 = x1 - below1 * endSlant;
            const double end2 = x2 - below2 * endSlant;
            row.Include({std::max(middle - halfCut, std::min(end1, end2)),
                         std::min(middle + halfCut, std::max(end1, end2))});
        } else if (below1 * below2 < 0) {
            row.Include({x1 - radius, x1 + radius});
        }
        if (row.low > row.high) continue;
        surface_.Span(y, Coord(std::ceil(row.low - shift)), Coord(std::floor(row.high - shift)) + 1, ink_);
    }
}

}  // namespace orv::detail
