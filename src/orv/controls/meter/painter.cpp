/*
 * Paints a gauge from back to front in one pass. Bands, scale, caption and needles are drawn
 * without clipping; cover rectangles then hide whatever reached past the dial's window, and lamps
 * and frame go on top. Beyond references to the canvas, gauge and dial the painter has no state of
 * its own, but the canvas's pen, brush and font carry over from step to step, so a step may depend
 * on what an earlier one set. Angles are in radians and fall as the value rises, while sectors and
 * arcs run counter-clockwise, from the smaller angle to the greater.
 */
#include <orv/controls/meter/labels.h>
#include <orv/controls/meter/painter.h>
#include <orv/gui/frame.h>
#include <orv/runtime/arithmetic.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace orv::meter {
namespace {

// The bands reach this far past the scale line: with a radius of 100 and a ScaleBkWidth of 10 the
// ring spans 90 to 104 pixels.
constexpr int kBandOverhang = 4;
constexpr int kShortTick = 4;
constexpr int kLongTick = 8;
constexpr int kTipGap = 4;
constexpr int kLampSize = 10;
constexpr int kLampMargin = 8;
// At kRayLength this angle still parts two rays by 4194304 * 1e-6, about 4 pixels.
constexpr double kThinnestBand = 1e-6;  // radians

// Far enough out for the edges of the thinnest band to pass through different pixels: a sector between
// equal or exchanged rays would be a whole disc.
constexpr double kRayLength = 1 << 22;

// Walks round the needle: one barb, the tip, the other barb, then along one side of the shaft to
// the pivot and back along the other. Another order can make the polygon's edges cross. With the
// default layout, a radius of 100 and angle 0, the tip lies 96 pixels right of the pivot, the
// barbs 77 right and 5 to either side, and the neck at 76.
std::array<TPoint, 7> NeedleOutline(const Dial& dial, const TNeedleLayout& needle, double angle) {
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    const double length = dial.radius - kTipGap;
    // Half the opening angle in radians, hence 360 and not 180: 30 degrees give 15 on each side.
    const double halfHead = needle.HeadAngle() * std::numbers::pi / 360;
    // Steps back from the tip by HeadSize, in a direction turned by half the head's angle. Rows
    // count downwards, so the way out is subtracted from Y and the way back is added.
    const auto barb = [&](int side) {
        const double direction = angle + side * halfHead;
        return TPoint{Round(dial.pivot.X + length * cosine - needle.HeadSize() * std::cos(direction)),
                      Round(dial.pivot.Y - length * sine + needle.HeadSize() * std::sin(direction))};
    };
    // `along` is measured from the pivot towards the tip, `across` at right angles to it. Side 0
    // lies on the axis and serves for the tip. With a thickness of 0 both sides fall on the axis,
    // and the shaft shrinks to a line.
    const auto shaft = [&](double along, int side) {
        const double across = side * (needle.Thickness() / 2.0);
        return TPoint{Round(dial.pivot.X + along * cosine + across * sine),
                      Round(dial.pivot.Y - along * sine + across * cosine)};
    };
    // Moves the head's middle without moving its barbs: at a radius of 100 a HeadMidLeng of 10
    // puts the neck at 86, ahead of the default barbs at 77, so they sweep back.
    const double neck = length - needle.HeadMidLeng();
    return {barb(1), shaft(length, 0), barb(-1), shaft(neck, -1), shaft(0, -1), shaft(0, 1), shaft(neck, 1)};
}

// Borrows all three objects and must not outlive them; PaintGauge uses a temporary that ends with
// the call.
class GaugePainter {
public:
    GaugePainter(TCanvas& canvas, const TMeter& gauge, const Dial& dial)
        : canvas_(canvas), gauge_(gauge), dial_(dial) {}

    // The order matters. The second needle lies under the first, and both pass over scale and
    // caption. The lamps follow the needles, which could otherwise run across them, and the frame
    // follows Cover, whose rectangles reach the canvas's edges.
    void Paint(Lamps lamps) {
        Use(gauge_.ColorBakG());
        canvas_.Rectangle(gauge_.ClientRect());
        if (gauge_.ScaleBkVisible()) Bands();
        Scale();
        canvas_.SetFont(gauge_.FontCaption());
        WriteCentred(gauge_.Caption(), dial_.pivot - TPoint{0, Round(dial_.radius / 3)});
        if (gauge_.NeedleLayoutSec().Visible()) Needle(gauge_.NeedleLayoutSec(), gauge_.ValueSec());
        Needle(gauge_.NeedleLayout(), gauge_.Value());
        Cover();
        if (gauge_.LimWatchHighOn()) Lamp(dial_.window.Right - kLampMargin - kLampSize, lamps.high);
        if (gauge_.LimWatchLowOn()) Lamp(dial_.window.Left + kLampMargin, lamps.low);
        Frame();
    }

private:
    void Use(TColor color) {
        canvas_.Pen().SetColor(color);
        canvas_.Brush().SetColor(color);
    }

    void Lines(TColor color, std::initializer_list<TPoint> points) {
        canvas_.Pen().SetColor(color);
        canvas_.Polyline(points);
    }

    void Arc(TColor color, const TRect& box, TPoint from, TPoint to) {
        canvas_.Pen().SetColor(color);
        canvas_.Arc(box.Left, box.Top, box.Right, box.Bottom, from.X, from.Y, to.X, to.Y);
    }

    void Pie(const TRect& box, TPoint from, TPoint to) {
        canvas_.Pie(box.Left, box.Top, box.Right, box.Bottom, from.X, from.Y, to.X, to.Y);
    }

    // Measures in the canvas's current font, so the caller has to set the font first.
    void WriteCentred(std::string_view text, TPoint centre) {
        canvas_.TextOut(centre.X - canvas_.TextWidth(text) / 2, centre.Y - canvas_.TextHeight() / 2, text);
    }

    TRect Circle(double radius) const {
        const int r = Round(radius);
        return {dial_.pivot.X - r, dial_.pivot.Y - r, dial_.pivot.X + r + 1, dial_.pivot.Y + r};
    }

    // The end of the range has the smallest angle and is therefore the clamp's lower bound. A low
    // threshold below the range is held at `start`, which leaves its band empty. If the low
    // threshold lies above the high one, the middle band gets a negative width and is dropped.
    void Bands() {
        const double start = dial_.AngleAt(0);
        const double end = dial_.AngleAt(1);
        const double low = std::clamp(dial_.AngleOf(gauge_.ThresholdLow()), end, start);
        const double high = std::clamp(dial_.AngleOf(gauge_.ThresholdHigh()), end, start);
        Band(gauge_.ColorSclBkLow(), low, start);
        Band(gauge_.ColorSclBkNorm(), high, low);
        Band(gauge_.ColorSclBkHigh(), end, high);
        // The sectors start at the pivot; this disc of background colour leaves only their outer
        // ring. It has to come before the scale, as it could paint over ticks and labels.
        Use(gauge_.ColorBakG());
        canvas_.Ellipse(Circle((100 - gauge_.ScaleBkWidth()) * dial_.radius / 100));
    }

    void Band(TColor color, double from, double to) {
        if (to - from <= kThinnestBand) return;
        Use(color);
        Pie(Circle(dial_.radius + kBandOverhang), dial_.At(from, kRayLength), dial_.At(to, kRayLength));
    }

    void Scale() {
        canvas_.Brush().SetStyle(bsClear);
        const double radius = dial_.radius;
        if (gauge_.MeterScaleLine()) {
            Arc(gauge_.ColorScale(), Circle(radius), dial_.At(dial_.AngleAt(1), radius),
                dial_.At(dial_.AngleAt(0), radius));
        }
        const Ticks ticks = TicksOf(dial_.min, dial_.max, gauge_.MeterNrTicks());
        if (gauge_.MeterShortTicks()) {
            for (const long double value : ticks.between) Tick(dial_.AngleOf(value), kShortTick);
        }

        for (const long double value : ticks.labelled) Tick(dial_.AngleOf(value), kLongTick);
        // LabelsOf measures with the canvas's font, so this must come before the call.
        canvas_.SetFont(gauge_.Font());
        for (const Label& label : LabelsOf(dial_, ticks.labelled, gauge_.MeterDecPlaces(), canvas_)) {
            canvas_.TextOut(label.box.Left, label.box.Top, label.text);
        }
    }

    void Tick(double angle, int length) {
        Lines(gauge_.ColorScale(), {dial_.At(angle, dial_.radius), dial_.At(angle, dial_.radius - length)});
    }

    // The shadow goes first, to lie under the needle. It shifts the outline's rounded points,
    // which keeps both shapes equal: offsets of 3 and 3 turn the point 50, 40 into 47, 37.
    void Needle(const TNeedleLayout& needle, double value) {
        const auto outline = NeedleOutline(dial_, needle, dial_.AngleOf(value));
        if (needle.ShadowDx() != 0 || needle.ShadowDy() != 0) {
            auto shadow = outline;
            const double dx = needle.ShadowDx();
            const double dy = needle.ShadowDy();
            for (TPoint& point : shadow) point = {Round(point.X - dx), Round(point.Y - dy)};
            Use(needle.ShadowColor());
            canvas_.Polygon(shadow);
        }
        canvas_.Pen().SetColor(needle.ColorOutline());
        canvas_.Brush().SetColor(needle.ColorBody());
        canvas_.Polygon(outline);
    }

    // Does the work of clipping: four rectangles fill everything round the window. Gray above and
    // left, with white below and right, then makes the window look sunken.
    void Cover() {
        const int width = gauge_.Width();
        const int height = gauge_.Height();
        const auto [inside, top, right, bottom] = dial_.window;
        const int left = inside - 1;
        Use(gauge_.ColorCover());
        canvas_.Rectangle(0, 0, left, height);
        canvas_.Rectangle(0, 0, width, top);
        canvas_.Rectangle(right, 0, width, height);
        canvas_.Rectangle(0, bottom, width, height);

        Lines(clWhite, {{left, bottom}, {right, bottom}, {right, top}});
        Lines(clGray, {{right, top}, {left, top}, {left, bottom}});
        if (!gauge_.AnchorCovered()) return;
        const auto [x, y] = dial_.pivot;
        const TRect cap{x - dial_.cap, y - dial_.cap, x + dial_.cap, y + dial_.cap};
        Use(gauge_.ColorCover());
        dial_.surrounds ? RoundCap(cap) : CapOnStem(cap);
    }

    // White on the upper left half and gray on the lower right reverse the window's edge, so the
    // cap looks raised.
    void RoundCap(const TRect& cap) {
        const TPoint topRight{cap.Right, cap.Top};
        const TPoint bottomLeft{cap.Left, cap.Bottom};
        canvas_.Ellipse(cap);
        Arc(clWhite, cap, topRight, bottomLeft);
        Arc(clGray, cap, bottomLeft, topRight);
    }

    // The stem joins the bottom rim, and so interrupts the window's edge.
    void CapOnStem(const TRect& cap) {
        const int y = dial_.pivot.Y;
        const int bottom = dial_.window.Bottom;
        const TPoint east{gauge_.Width(), y};
        const TPoint west{0, y};
        Pie(cap, east, west);
        canvas_.Rectangle(cap.Left, y, cap.Right, bottom);
        // The pen must still have the cover colour that Cover set, because this line wipes out the
        // window's white edge across the foot of the stem.
        canvas_.Polyline({{cap.Left, bottom}, {cap.Right - 1, bottom}});
        Lines(clGray, {{cap.Right - 1, y}, {cap.Right - 1, bottom}});
        Lines(clWhite, {{cap.Left, bottom}, {cap.Left, y - 1}});
        Arc(clWhite, cap, east, west);
        // Goes over the right end of the white arc, from east up to the direction of the cap's
        // corner.
        Arc(clGray, cap, {cap.Right, y}, {cap.Right, cap.Top});
    }

    void Lamp(int left, bool lit) {
        const int top = dial_.window.Top + kLampMargin;
        const int right = left + kLampSize;
        const int bottom = top + kLampSize;
        canvas_.Pen().SetColor(clBlack);
        canvas_.Brush().SetColor(lit ? gauge_.LimWatchActColor() : gauge_.LimWatchPsvColor());
        canvas_.Rectangle(left, top, right, bottom);
        Lines(clWhite, {{left + 1, bottom - 1}, {right - 1, bottom - 1}, {right - 1, top}});
        Lines(clSilver, {{left + 2, bottom - 2}, {right - 2, bottom - 2}, {right - 2, top + 1}});
        Lines(clGray, {{left + 1, bottom - 2}, {left + 1, top + 1}, {right - 1, top + 1}});
    }

    // A gauge's lowered and raised frames are one pixel wide.
    void Frame() {
        const TFrameStyle style = gauge_.FrameStyle();
        const FrameColors colors = FrameColors::Of(gauge_.ColorScheme());
        if (style != fsLowered && style != fsRaised) {
            return DrawFrame(canvas_, gauge_.ClientRect(), style, colors, gauge_.ColorBakG());
        }
        const int right = gauge_.Width() - 1;
        const int bottom = gauge_.Height() - 1;
        // Raised and lowered differ only in which colour takes the top and left sides.
        Lines(style == fsRaised ? colors.light : colors.shade, {{0, bottom}, {0, 0}, {right, 0}});
        Lines(style == fsRaised ? colors.shade : colors.light, {{right, 0}, {right, bottom}, {0, bottom}});
    }

    TCanvas& canvas_;
    const TMeter& gauge_;
    const Dial& dial_;
};

}  // namespace

void PaintGauge(TCanvas& canvas, const TMeter& gauge, const Dial& dial, Lamps lamps) {
    GaugePainter(canvas, gauge, dial).Paint(lamps);
}

}  // namespace orv::meter
