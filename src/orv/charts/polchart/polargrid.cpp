/*
 * Draws the rays, circles, labels and side scale of a polar grid, and measures how far they reach
 * to either side of the pole. Lines go straight to the canvas, while labels are offered to a hook,
 * measured and collected, then moved into the label area and written together. The hook may
 * exchange the canvas at each label, so later steps use the current one, and the last is returned
 * to the caller. Drawing and measuring share the functions that make and place the labels, which
 * keeps the two in agreement.
 */
#include <orv/charts/common/figures.h>
#include <orv/charts/common/labelformat.h>
#include <orv/charts/common/scalelabels.h>
#include <orv/charts/polchart/polargrid.h>
#include <orv/foundation/math1.h>
#include <orv/runtime/arithmetic.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orv::polchart {
namespace {

constexpr int kRings = 5;               // The outer circle is the fifth.
constexpr TPoint kAngleLabelGap{6, 3};  // From the outer circle.
constexpr double kScaleDistance = 1.2;  // Of a scale beside the grid, in outer radii from the pole.
constexpr int kScaleLabelGap = 6;
constexpr int kTickLength = 4;

// A pen left at `psClear` means that the circle isn't drawn at all.
struct CirclePens {
    TPenStyle outer = psClear;
    TPenStyle inner = psClear;
};

CirclePens PensOf(TpcGridStyleRad style) {
    switch (style) {
        case gsRadOuterDots: return {psDot, psClear};
        case gsRadOuterSolid: return {psSolid, psClear};
        case gsRadBothDots: return {psDot, psDot};
        case gsRadBothSolid: return {psSolid, psSolid};
        case gsRadBothMixed: return {psSolid, psDot};
        default: return {};
    }
}

// The letter p appears as the Greek pi in the Symbol font, which the callers choose for this mode.
// 45 degrees is 45/180, cancelled to 1/4, and gives "p/4"; 270 gives "3p/2" and 180 just "p". Zero
// is dealt with first, as it has no such form.
std::string FractionOfPi(int degrees) {
    if (degrees == 0) return "0";
    int numerator = degrees;
    int denominator = 180;
    CancelFraction(numerator, denominator);
    std::string text = numerator == 1 ? "p" : std::to_string(numerator) + 'p';
    if (denominator != 1) text.append("/").append(std::to_string(denominator));
    return text;
}

// The top-left corner of a ray's label, from the pole: its middle lies beyond the outer circle by the gap
// and by half its size.
TPoint AngleLabelCorner(PixelPos direction, int radius, TPoint size) {
    // For a ray to the right, a radius of 100 and a text of 20 by 10, the middle lies at 100 + 6 +
    // 10 = 116 and the corner at (106, -5), so the text starts 6 pixels beyond the circle.
    const TPoint half{size.X / 2, size.Y / 2};
    return TPoint{Round(direction.x * (radius + kAngleLabelGap.X + half.X)),
                  Round(direction.y * (radius + kAngleLabelGap.Y + half.Y))} -
           half;
}

// The left edge of a radius label, which ends at the scale on its left, starts at it on its right, and is
// centred on the pole where the scale goes through it.
int RadiusLabelLeft(int scaleX, int side, int width) {
    // With a width of 30, side -1 gives scaleX - 36, side 0 gives scaleX - 15 and side 1 gives
    // scaleX + 6.
    return scaleX + side * kScaleLabelGap - width * (1 - side) / 2;
}

// Serves for a single painting. It keeps references to the look and the hook, which must outlive
// it.
class GridPainter {
public:
    // Members are initialised in the order of their declaration, so `pole_`, `radius_` and `side_`
    // must stay declared before `scaleX_`, which is computed from them.
    GridPainter(TCanvas& canvas, const PolarMap& map, const GridLayout& layout, const GridLook& look,
                const TRect& labelArea, const LabelHook& beforeLabel)
        : canvas_(&canvas),
          map_(map),
          layout_(layout),
          look_(look),
          labelArea_(labelArea),
          beforeLabel_(beforeLabel),
          pole_(map.Pole()),
          radius_(RoundWithin(map.OuterRadius(), kFarPixelLimit)),
          side_(SideOf(layout.radiusLabels)),
          scaleX_(pole_.X + side_ * Round(kScaleDistance * radius_)),
          angleLabels_(AngleLabels(layout.rayStep, layout.angleLabels, layout.angleDecimals)),
          radiusLabels_(RadiusLabels(map.View(), layout.radiusDecimals)) {}

    TCanvas& Paint() {
        canvas_->SetFont(look_.font);
        canvas_->Font().SetColor(look_.labels);
        // The first radius label may need a height for its anchor before any label has been
        // measured.
        labelHeight_ = canvas_->TextHeight();
        for (std::size_t ray = 0; ray < angleLabels_.size(); ++ray) PaintRay(ray);

        const CirclePens pens = PensOf(layout_.circles);
        PaintCircle(kRings, pens.outer);
        // The hook sees the inner labels from top to bottom, the pole's among them, and the two
        // outermost last. Negative rings repeat the labels below the pole but have no circle of
        // their own.
        for (int ring = kRings - 1; ring > -kRings; --ring) {
            if (ring > 0) PaintCircle(ring, pens.inner);
            PaintRadiusLabel(ring);
        }
        PaintRadiusLabel(kRings);
        PaintRadiusLabel(-kRings);
        // Labels wait until rays and circles are done, so that no such line runs across a text.
        PaintLabels();
        if (side_ != 0) PaintScaleLine();
        return *canvas_;
    }

private:
    // The row at which a circle crosses the vertical scale; negative rings lie below the pole.
    double RowOf(int ring) const { return pole_.Y - static_cast<double>(ring) * radius_ / kRings; }

    // The pixel in a direction from the pole, on an ellipse that is `beyond` larger than the outer circle.
    TPoint Outwards(PixelPos direction, TPoint beyond = {}) const {
        return pole_ +
               TPoint{Round(direction.x * (radius_ + beyond.X)), Round(direction.y * (radius_ + beyond.Y))};
    }

    void UsePen(TPenStyle style) {
        // Starting from a default pen keeps settings of an earlier pen, or of the hook's, out of
        // the grid lines.
        canvas_->SetPen({});
        canvas_->Pen().SetColor(look_.lines);
        canvas_->Pen().SetStyle(style);
    }

    // Offers a label to the hook. Returns the size of its text, or nothing if none is left.
    std::optional<TPoint> Announce(TpcScaleKind scale, std::string& text, TPoint anchor) {
        // The brush is renewed for each label, so what the hook did to it for one doesn't carry
        // over to the next.
        canvas_->SetBrush({});
        canvas_->Brush().SetColor(look_.labelBackground);
        TCanvas* chosen = canvas_;
        if (beforeLabel_) beforeLabel_(chosen, scale, text, anchor);
        // A hook that sets the pointer to null leaves the canvas as it was.
        if (chosen) canvas_ = chosen;
        if (text.empty()) return std::nullopt;
        // Measured after the hook, since both the text and the canvas may have changed.
        labelHeight_ = canvas_->TextHeight(text);
        return TPoint{canvas_->TextWidth(text), labelHeight_};
    }

    void PaintRay(std::size_t ray) {
        const int degrees = static_cast<int>(ray) * layout_.rayStep;
        // The step is in degrees, but the map takes the chart's own unit. Where half a turn is pi,
        // 90 becomes 90 * pi / 180.
        const PixelPos direction = map_.Direction(degrees * map_.View().HalfTurn() / 180);
        if (layout_.rays != gsAngNone) {
            UsePen(layout_.rays == gsAngDots ? psDot : psSolid);
            canvas_->Polyline({pole_, Outwards(direction)});
        }
        if (layout_.angleLabels == almNone) return;

        // Bound before the hook runs, so the family name goes back to the canvas on which it was
        // changed, even if `canvas_` has been exchanged by then.
        TFont& font = canvas_->Font();
        const std::string family = font.Name();
        const bool greek = layout_.angleLabels == almMultiPi;
        if (greek) font.SetName("Symbol");
        std::string text = angleLabels_[ray];
        const TPoint anchor = Outwards(direction, kAngleLabelGap);
        if (const auto size = Announce(sckPhi, text, anchor)) {
            Keep(std::move(text), pole_ + AngleLabelCorner(direction, radius_, *size), *size, anchor);
        }
        if (greek) font.SetName(family);
    }

    void PaintCircle(int ring, TPenStyle style) {
        if (style == psClear) return;
        UsePen(style);
        // A filled ellipse would cover the rays, which are already drawn, and a circle painted
        // later would hide one inside it.
        canvas_->Brush().SetStyle(bsClear);
        canvas_->Ellipse(figures::Around(pole_, Round(pole_.Y - RowOf(ring))));
    }

    void PaintRadiusLabel(int ring) {
        if (layout_.radiusLabels == rlmNone) return;
        const bool outer = std::abs(ring) == kRings;
        std::string text = radiusLabels_[std::abs(ring)];

        const double row = RowOf(ring);
        // The text isn't measured yet, so the anchor of an inner ring is raised by half the height
        // of the label before it.
        const TPoint anchor{scaleX_ + side_ * kScaleLabelGap, Round(outer ? row : row - labelHeight_ / 2.0)};
        const auto size = Announce(sckRad, text, anchor);
        if (!size) return;

        // Above and below the pole, the places beyond the outer circle belong to the angles.
        const bool inside = outer && side_ == 0 && layout_.angleLabels != almNone;
        // With the pole in row 100, a radius of 80 and a text 12 high, the upper outermost label
        // starts at row 21, just under the circle at 20; the lower one starts at 167 and ends at
        // 179, just above the circle at 180.
        const double top = !inside ? row - size->Y / 2.0 : ring > 0 ? row + 1 : row - size->Y - 1;
        Keep(std::move(text), {RadiusLabelLeft(scaleX_, side_, size->X), Round(top)}, *size,
             {anchor.X, Round(row)});
    }

    // Font and brush are stored as copies, because PaintRay restores the font family right after
    // this call and the next label renews the brush, long before the text is written.
    void Keep(std::string text, TPoint corner, TPoint size, TPoint labelled) {
        const TPoint offset = labelled - pole_;
        // Ranked by their reach from the pole, so that the outer of two is left out.
        labels_.push_back({canvas_,
                           canvas_->Font(),
                           canvas_->Brush(),
                           std::move(text),
                           {corner.X, corner.Y, corner.X + size.X, corner.Y + size.Y},
                           std::hypot(double(offset.X), double(offset.Y))});
    }

    // Every label goes wholly inside the label area, moved in from beyond its edges; one that is larger than
    // the area is left out.
    void PaintLabels() {
        const TFont font = canvas_->Font();
        const TBrush brush = canvas_->Brush();
        // The predicate also moves the boxes. This has to come before the crowding check, as two
        // labels pushed in from the edge may land on each other.
        std::erase_if(labels_, [this](WaitingLabel& label) { return !MoveInside(label.box); });
        WriteUncrowded(labels_);
        canvas_->SetFont(font);
        canvas_->SetBrush(brush);
    }

    // False if the box is too large for the label area.
    bool MoveInside(TRect& box) const {
        // This test must come first: for a box larger than the area, the upper bound of std::clamp
        // would fall below the lower one, which is undefined behaviour. In an area from 0 to 400,
        // a box from 390 to 420 is clamped to 370 and shifted by -20.
        if (box.Width() > labelArea_.Width() || box.Height() > labelArea_.Height()) return false;
        const TPoint shift{std::clamp(box.Left, labelArea_.Left, labelArea_.Right - box.Width()) - box.Left,
                           std::clamp(box.Top, labelArea_.Top, labelArea_.Bottom - box.Height()) - box.Top};
        box = {box.Left + shift.X, box.Top + shift.Y, box.Right + shift.X, box.Bottom + shift.Y};
        return true;
    }

    void PaintScaleLine() {
        UsePen(psSolid);
        canvas_->Polyline({{scaleX_, pole_.Y + radius_}, {scaleX_, pole_.Y - radius_}});
        // Eleven ticks, from the bottom of the outer circle over the pole to its top, pointing to
        // the side where the labels stand.
        for (int ring = -kRings; ring <= kRings; ++ring) {
            const int y = Round(RowOf(ring));
            canvas_->Polyline({{scaleX_, y}, {scaleX_ + side_ * kTickLength, y}});
        }
    }

    // The canvas in use at the moment, which Announce replaces when the hook chooses another.
    TCanvas* canvas_;
    // Copies, since the hook may change the chart's settings.
    const PolarMap map_;
    const GridLayout layout_;
    const GridLook& look_;
    const TRect labelArea_;
    const LabelHook& beforeLabel_;
    const TPoint pole_;
    const int radius_;
    const int side_;
    const int scaleX_;
    const std::vector<std::string> angleLabels_;
    const std::vector<std::string> radiusLabels_;
    int labelHeight_ = 0;  // Of the label measured last.
    std::vector<WaitingLabel> labels_;
};

}  // namespace

// Takes degrees in every mode; a mode without labels gives an empty text.
std::string AngleLabel(int degrees, TpcAngLabelMode mode, int decimals) {
    switch (mode) {
        case almDegrees: return std::to_string(degrees);
        case almRadians: return RCSpecStrf(degrees / 180.0 * std::numbers::pi, 1, decimals);
        case almMultiPi: return FractionOfPi(degrees);
        default: return {};
    }
}

std::vector<std::string> AngleLabels(int rayStep, TpcAngLabelMode mode, int decimals) {
    std::vector<double> radians;
    std::vector<std::string> labels;
    // The lower limit of 1 keeps a step of zero or less from looping forever. A step of 45 gives
    // eight entries, 0 to 315; 360 would repeat the first ray. Even `almNone` yields one empty
    // text per ray, and GridPainter::Paint relies on that number to draw the rays.
    for (int degrees = 0; degrees < 360; degrees += std::max(rayStep, 1)) {
        radians.push_back(degrees / 180.0 * std::numbers::pi);
        labels.push_back(AngleLabel(degrees, mode, decimals));
    }
    if (mode != almRadians) return labels;
    // Only rounded radians can make neighbours read alike, so only they are formatted again as a
    // set.
    return DistinctLabels(radians, decimals, ScaleNumber);
}

std::vector<std::string> RadiusLabels(const PolarView& view, int decimals) {
    // Negative where the scale is reversed. From 0 to 1 it is 0.2, which gives 0, 0.2, 0.4, 0.6
    // and 0.8.
    const long double step = (static_cast<long double>(view.rangeHigh) - view.rangeLow) / kRings;
    std::vector<double> values;
    for (int ring = 0; ring < kRings; ++ring)
        values.push_back(static_cast<double>(view.rangeLow + step * ring));
    // The bound itself rather than a sum of steps, so rounding can't shift the label of the outer
    // circle.
    values.push_back(view.rangeHigh);
    return DistinctLabels(values, decimals, ScaleNumber);
}

// Counts pixels from the pole, taken as column 0, and measures the texts as they are before any
// hook changes them. The canvas is left with `font` set.
GridReach HorizontalReach(TCanvas& canvas, const PolarMap& map, const GridLayout& layout, const TFont& font) {
    const int radius = RoundWithin(map.OuterRadius(), kFarPixelLimit);
    GridReach reach{radius, radius + 1};
    // `left` is negative to the left of the pole; `left + width` is the column just past the
    // label, which is also why the circle's own reach to the right is one more than its radius.
    const auto cover = [&reach](int left, int width) {
        reach.left = std::max(reach.left, -left);
        reach.right = std::max(reach.right, left + width);
    };

    TFont angleFont = font;
    if (layout.angleLabels == almMultiPi) angleFont.SetName("Symbol");
    canvas.SetFont(angleFont);
    const std::vector<std::string> angles =
        layout.angleLabels == almNone ? std::vector<std::string>{}
                                      : AngleLabels(layout.rayStep, layout.angleLabels, layout.angleDecimals);
    for (std::size_t ray = 0; ray < angles.size(); ++ray) {
        const double degrees = static_cast<double>(ray) * layout.rayStep;
        const PixelPos direction = map.Direction(degrees * map.View().HalfTurn() / 180);
        const TPoint size{canvas.TextWidth(angles[ray]), canvas.TextHeight(angles[ray])};
        cover(AngleLabelCorner(direction, radius, size).X, size.X);
    }

    canvas.SetFont(font);
    if (layout.radiusLabels == rlmNone) return reach;
    int widest = 0;
    for (const std::string& text : RadiusLabels(map.View(), layout.radiusDecimals))
        widest = std::max(widest, canvas.TextWidth(text));
    const int side = SideOf(layout.radiusLabels);
    // The widest text stands for all, since they share one alignment. With a radius of 100, side
    // -1 and a width of 30, the scale lies at -120 and the label starts at -156, so the left reach
    // is at least 156.
    cover(RadiusLabelLeft(side * Round(kScaleDistance * radius), side, widest), widest);
    return reach;
}

TCanvas& DrawPolarGrid(TCanvas& canvas, const PolarMap& map, const GridLayout& layout, const GridLook& look,
                       const TRect& labelArea, const LabelHook& beforeLabel) {
    return GridPainter(canvas, map, layout, look, labelArea, beforeLabel).Paint();
}

}  // namespace orv::polchart
