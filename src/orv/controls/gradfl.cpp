/*
 * Paints a colour gradient in discrete steps into an off-screen bitmap and copies it to the
 * control in one go. A painter object made for each paint resolves both end colours to RGB, picks
 * the routine for the pattern, and asks one blending function for the colour of each step. The
 * setters only change stored values and leave the drawing to the next paint.
 */
#include <orv/controls/gradfl.h>
#include <orv/runtime/arithmetic.h>
#include <orv/runtime/registry.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace orv {
namespace {

constexpr int kStartSize = 121;
constexpr int kMaxColors = 255;

class GradientPainter {
public:
    // Holds a reference to the bitmap's canvas, so the bitmap must outlive the painter. System
    // colours are resolved here because blending works on their red, green and blue parts.
    GradientPainter(TBitmap& bitmap, TColor first, TColor last, int steps)
        : canvas_(bitmap.Canvas()),
          width_(bitmap.Width()),
          height_(bitmap.Height()),
          first_(ColorToRGB(first)),
          last_(ColorToRGB(last)),
          steps_(steps) {}

    void Paint(TGradType type) {
        // Handling a single step here also keeps `steps_ - 1`, a divisor in `Ellipses`, from being
        // 0.
        if (steps_ == 1 || (width_ == 1 && height_ == 1)) return Fill({0, 0, width_, height_}, first_);
        switch (type) {
            case gtHoriz:
            case gtVert:
            case gtMidBandHoriz:
            case gtMidBandVert: return Bands(type);
            case gtEllipticFull:
                // The background gets the colour of the outermost ellipse, so any corner pixel
                // that the ellipse misses does not stand out.
                return Ellipses(Step(steps_ - 1, steps_), ToCorner(width_), ToCorner(height_));
            case gtEllipticFit: return Ellipses(last_, width_ / 2, height_ / 2);
            case gtRadial: return Wedges();
            case gtDiagGrid: return Weave();
        }
    }

private:
    // The half axis of the ellipse that covers the corners.
    static int ToCorner(int extent) { return Round(std::numbers::sqrt2 * (extent / 2)) + 1; }

    // The colour `step / count` of the way from the first to the last.
    TColor Step(int step, int count) const {
        // `Weave` passes a count of 0 when the control is under 4 pixels high or only 1 wide.
        if (count == 0) return first_;
        const auto blend = [&](auto channel) {
            // Each channel is blended by itself. From 0 to 240, step 4 of 16 gives 60 and step 15
            // gives 225, short of the end colour.
            return channel(first_) + MulDiv(step, channel(last_) - channel(first_), count);
        };
        return PackRGB(blend(RedOf), blend(GreenOf), blend(BlueOf));
    }

    void Use(TColor color) {
        canvas_.Pen().SetColor(color);
        canvas_.Brush().SetColor(color);
    }

    void Fill(const TRect& rect, TColor color) {
        Use(color);
        canvas_.FillRect(rect);
    }

    void Line(TPoint from, TPoint to, TColor color) {
        Use(color);
        canvas_.Polyline({from, to});
    }

    void Bands(TGradType type) {
        const bool horizontal = type == gtHoriz || type == gtMidBandHoriz;
        const bool mirrored = type == gtMidBandHoriz || type == gtMidBandVert;
        const int extent = horizontal ? height_ : width_;
        const int middle = steps_ / 2;
        for (int i = 0; i < steps_; ++i) {
            // A band ends at the very value where the next one starts, so rounding leaves neither
            // gaps nor overlaps. With more steps than pixels some bands are empty.
            const int from = MulDiv(i, extent, steps_);
            const int to = MulDiv(i + 1, extent, steps_);
            Fill(horizontal ? TRect{0, from, width_, to} : TRect{from, 0, to, height_},
                 mirrored ? Step(i <= middle ? i : steps_ - i - 1, middle) : Step(i, steps_));
        }
    }

    void Ellipses(TColor outside, int radiusX, int radiusY) {
        Fill({0, 0, width_, height_}, outside);
        const TPoint centre{width_ / 2, height_ / 2};
        // Drawn from the largest to the smallest, since each ellipse covers the middle of the one
        // before. With 5 steps and a radius of 60 the radii are 60, 45, 30 and 15.
        for (int i = steps_ - 1; i > 0; --i) {
            const int a = MulDiv(i, radiusX, steps_ - 1);
            const int b = MulDiv(i, radiusY, steps_ - 1);
            Use(Step(i, steps_));
            canvas_.Ellipse(centre.X - a, centre.Y - b, centre.X + a, centre.Y + b);
        }
        canvas_.SetPixel(centre.X, centre.Y, first_);  // the innermost ellipse has no extent
    }

    void Wedges() {
        const TPoint centre{width_ / 2, height_ / 2};
        // Half the diagonal is the distance from the centre to a corner.
        const int radius = Round(std::hypot(width_, height_) / 2);
        const auto rim = [&](int step, int side) {
            const double angle = std::numbers::pi * step / steps_;
            // Y grows downwards, so angle 0 points straight down and a half turn points straight
            // up. `side` mirrors the point to the right or the left half.
            return centre + TPoint{side * Round(radius * std::sin(angle)), Round(radius * std::cos(angle))};
        };
        for (int i = 0; i < steps_; ++i) {
            Use(Step(i, steps_));
            // A wedge ends at the rim point where the next begins, so neighbours share an edge.
            for (const int side : {1, -1}) canvas_.Polygon({centre, rim(i, side), rim(i + 1, side)});
        }
    }

    void Weave() {
        Fill({0, 0, width_, height_ / 2}, first_);
        Fill({0, height_ / 2, width_, height_}, last_);
        const int rows = height_ / 4;
        // Each half runs through the whole gradient on every other row. At a height of 120 the
        // upper lines lie on rows 0 to 60, and the lower ones on the odd rows 59 to 119.
        for (const int top : {0, 2 * rows - 1}) {
            for (int i = 0; i <= rows; ++i) Line({0, top + 2 * i}, {width_, top + 2 * i}, Step(i, rows));
        }
        const int columns = width_ / 2;
        // These lines come last and therefore lie on top where they cross the horizontal ones.
        for (int i = 0; i <= columns; ++i) Line({2 * i, 0}, {2 * i, height_}, Step(i, columns));
    }

    TCanvas& canvas_;
    int width_;
    int height_;
    TColor first_;
    TColor last_;
    int steps_;
};

}  // namespace

TGradFill::TGradFill(TOwner owner) : TGraphicControl(owner) {
    SetBounds(0, 0, kStartSize, kStartSize);
}

void TGradFill::SetColorFlipped(bool flipped) {
    colorFlipped_ = flipped;
    // The swap does not look at `flipped`: assigning true twice brings the colours back to where
    // they were.
    std::swap(colorFirst_, colorLast_);
    Invalidate();
}

void TGradFill::SetColorFirst(TColor color) {
    Store(colorFirst_, color);
}

void TGradFill::SetColorLast(TColor color) {
    Store(colorLast_, color);
}

void TGradFill::SetFillType(TGradType type) {
    Change(fillType_, type);
}

void TGradFill::SetNrColors(int count) {
    // The lower limit matters to the painter, which divides by the number of steps.
    Store(nrColors_, std::clamp(count, 1, kMaxColors));
}

void TGradFill::Paint() {
    TBitmap picture(Width(), Height());
    GradientPainter(picture, colorFirst_, colorLast_, nrColors_).Paint(fillType_);
    Canvas().Draw(0, 0, picture);
    // Fired after the copy, as the bitmap would otherwise cover what the handler draws.
    Fire(OnPaint, *this);
}

void gradfl::Register() {
    RegisterComponents<TGradFill>(kPalettePage, "TGradFill", "orv/controls/gradfl.h");
}

}  // namespace orv
