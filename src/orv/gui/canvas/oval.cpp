#include <orv/gui/canvas/oval.h>
#include <orv/gui/canvas/sector.h>
#include <orv/gui/canvas/stroker.h>

#include <array>
#include <cmath>

namespace orv::detail {
namespace {

// How many pixels an ellipse of that size leaves free at either end of a row, counted from its top.
Coord ComputeInset(Coord width, Coord height, Coord row) {
    // A shade less than the box, which keeps the circles of three to seven pixels round.
    constexpr double kTrim = 0.1;
    const double distance = std::abs(double(height - 1) / 2 - double(row));
    if (distance < 1) return 0;
    const double sine = distance / (double(height) / 2 - kTrim);
    const double half = (double(width) / 2 - kTrim) * std::sqrt(1 - sine * sine);
    return std::clamp<Coord>(Coord(std::ceil(double(width - 1) / 2 - half)), 0, (width - 1) / 2);
}

// Marks are drawn by the hundred thousand, so the insets of small ellipses are worked out once.
constexpr int kSmall = 16;
using SmallInsets = std::array<std::array<std::array<std::uint8_t, kSmall>, kSmall>, kSmall>;

SmallInsets ComputeSmallInsets() {
    SmallInsets insets{};
    for (int width = 1; width < kSmall; ++width) {
        for (int height = 1; height < kSmall; ++height) {
            for (int row = 0; row < height; ++row) {
                insets[width][height][row] = std::uint8_t(ComputeInset(width, height, row));
            }
        }
    }
    return insets;
}

// An ellipse, row by row. Each row is centred in the box, so the shape is symmetric by construction.
class Oval {
public:
    explicit Oval(const Box& box) : box_(box) {
        static const SmallInsets kInsets = ComputeSmallInsets();
        if (!box.Empty() && box.Width() < kSmall && box.Height() < kSmall) {
            insets_ = kInsets[box.Width()][box.Height()].data();
        }
    }

    // The free pixels at either end of row y; for a row that misses the ellipse, half the box or more.
    Coord Inset(Coord y) const {
        const Coord width = box_.Width();
        if (width <= 0 || y < box_.top || y >= box_.bottom) return kMissed;
        return insets_ ? insets_[y - box_.top] : ComputeInset(width, box_.Height(), y - box_.top);
    }

    // Where a thin outline ends and the interior begins: the outline reaches up to its neighbours.
    Coord InnerInset(Coord y) const {
        const bool upperHalf = y - box_.top < box_.bottom - y;
        return std::max(Inset(y) + 1, Inset(upperHalf ? y - 1 : y + 1));
    }

private:
    static constexpr Coord kMissed = Coord{1} << 40;

    Box box_;
    const std::uint8_t* insets_ = nullptr;
};

// Visits the pixels of the thin outline that lie in `reach`, counterclockwise from the top.
template <class Visit>
void WalkOutline(const Box& box, const Box& reach, Visit visit) {
    const Oval oval(box);
    const Box visible = box.Within(reach);
    const Coord middleX = box.left + (box.Width() + 1) / 2;
    const auto run = [&](Coord y, Coord left, Coord right) {
        left = std::max(left, visible.left);
        right = std::min(right, visible.right);
        const bool leftwards = y - box.top < box.bottom - y;
        for (Coord i = 0; i < right - left; ++i) visit(leftwards ? right - 1 - i : left + i, y);
    };
    for (Coord y = visible.top; y < visible.bottom; ++y) {
        run(y, box.left + oval.Inset(y), std::min(middleX, box.left + oval.InnerInset(y)));
    }
    for (Coord y = visible.bottom - 1; y >= visible.top; --y) {
        run(y, std::max(middleX, box.right - oval.InnerInset(y)), box.right - oval.Inset(y));
    }
}

void FillEllipse(const Surface& surface, const Box& box, const Filling& filling) {
    const Oval oval(box);
    const Box visible = box.Within(surface.clip);
    for (Coord y = visible.top; y < visible.bottom; ++y) {
        const Coord inset = oval.Inset(y);
        surface.Span(y, box.left + inset, box.right - inset, filling);
    }
}

void FillSector(const Surface& surface, const Box& box, const Sector& sector, const Filling& filling) {
    const Oval oval(box);
    const Box visible = box.Within(surface.clip);
    for (Coord y = visible.top; y < visible.bottom; ++y) {
        const Coord inset = oval.Inset(y);
        const Coord right = std::min(visible.right, box.right - inset);
        Coord start = std::max(visible.left, box.left + inset);
        for (Coord x = start; x < right; ++x) {
            if (sector.Contains(double(x), double(y))) continue;
            surface.Span(y, start, x, filling);
            start = x + 1;
        }
        surface.Span(y, start, right, filling);
    }
}

// Outline and interior in one pass, each pixel once.
void DrawSolidEllipse(const Surface& surface, const Box& box, const TPen& pen, const Filling& filling) {
    const Ink ink(pen.Color(), pen.Mode());
    const int width = pen.Width();
    const Box outer = OuterEdge(box, pen);
    const Oval oval(outer);
    const Oval hole(outer.Grown(-width));
    const Box visible = outer.Within(surface.clip);
    if (visible.Empty()) return;
    for (Coord y = visible.top; y < visible.bottom; ++y) {
        const Coord inset = oval.Inset(y);
        const Coord inner = width == 1 ? oval.InnerInset(y) : std::max(inset + 1, width + hole.Inset(y));
        if (2 * inner >= outer.Width()) {
            surface.Span(y, outer.left + inset, outer.right - inset, ink);
            continue;
        }
        surface.Span(y, outer.left + inset, outer.left + inner, ink);
        surface.Span(y, outer.left + inner, outer.right - inner, filling);
        surface.Span(y, outer.right - inner, outer.right - inset, ink);
    }
}

}  // namespace

void DrawEllipse(const Surface& surface, const Box& box, const TPen& pen, const TBrush& brush) {
    const Filling filling(brush, pen.Mode());
    if (pen.Style() != psClear && !IsDashed(pen)) return DrawSolidEllipse(surface, box, pen, filling);
    FillEllipse(surface, box, filling);
    if (pen.Style() == psClear) return;
    Stroker stroker(surface, pen);
    WalkOutline(box, stroker.Reach(), [&](Coord x, Coord y) { stroker.Step(x, y); });
}

void DrawArc(const Surface& surface, const EllipseArc& arc, const TPen& pen) {
    if (pen.Style() == psClear) return;
    const Sector sector(arc);
    Stroker stroker(surface, pen);
    WalkOutline(Box::Of(arc.box), stroker.Reach(), [&](Coord x, Coord y) {
        if (sector.Contains(double(x), double(y))) stroker.Step(x, y);
    });
}

void DrawPie(const Surface& surface, const EllipseArc& arc, const TPen& pen, const TBrush& brush) {
    const Sector sector(arc);
    if (brush.Style() != bsClear) FillSector(surface, Box::Of(arc.box), sector, Filling(brush, pen.Mode()));
    if (pen.Style() == psClear) return;
    DrawArc(surface, arc, pen);
    const TPoint radii[] = {sector.PointAt(sector.StartAngle() + sector.Sweep()), sector.Centre(),
                            sector.PointAt(sector.StartAngle())};
    Stroker(surface, pen).Polyline(radii);
}

}  // namespace orv::detail
