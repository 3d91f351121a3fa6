#include <orv/charts/common/marks.h>
#include <orv/charts/common/pixels.h>
#include <orv/gui/bitmap.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace orv {
namespace {

enum class Form { Dot, Lines, Outline, Box, Oval, Polygon };
enum Fill : bool { kHollow, kFilled };

// One drawing call; its points are offsets from the centre of the mark.
struct Stroke {
    Form form;
    std::vector<TPoint> points;  // Lines: pairs of start and end. Box and Oval: two corners.
    Fill fill = kHollow;
};

// Seven rows of seven pixels around the centre; bit 6 is the leftmost.
using Pattern = std::array<std::uint8_t, 7>;

struct Glyph {
    std::vector<Stroke> strokes;
    std::optional<Pattern> pattern = {};  // Crisper than the strokes wherever pixels can be seen.
};

Stroke Plus(int arm) {
    return {Form::Lines, {{-arm, 0}, {arm, 0}, {0, -arm}, {0, arm}}};
}

Stroke Cross(int arm) {
    return {Form::Lines, {{-arm, -arm}, {arm, arm}, {-arm, arm}, {arm, -arm}}};
}

Stroke BoldCross() {
    return {Form::Lines,
            {{-3, -3},
             {3, 3},
             {-3, -2},
             {2, 3},
             {-2, -3},
             {3, 2},  // falling
             {-3, 3},
             {3, -3},
             {-3, 2},
             {2, -3},
             {-2, 3},
             {3, -2}}};  // rising
}

Stroke Checkerboard() {
    Stroke cells{Form::Lines, {}};
    for (int x = -3; x <= 3; ++x) {
        for (int y = -3; y <= 3; ++y) {
            if ((x + y) % 2 == 0) cells.points.insert(cells.points.end(), 2, {x, y});
        }
    }
    return cells;
}

// A box or an oval that is `size` pixels across.
Stroke Sized(Form form, int size, Fill fill) {
    const int first = -size / 2;
    return {form, {{first, first}, {first + size, first + size}}, fill};
}

Stroke OpenSquare(int half) {
    return {Form::Outline, {{-half, -half}, {-half, half}, {half, half}, {half, -half}}};
}

Stroke Diamond(int half, Fill fill) {
    return {fill ? Form::Polygon : Form::Outline, {{-half, 0}, {0, half}, {half, 0}, {0, -half}}, fill};
}

// Two arms from the centre that drop by `drop` pixels, or rise.
Stroke Caret(int drop) {
    const int reach = drop < 0 ? -drop : drop;
    return {Form::Lines, {{0, 0}, {-reach, drop}, {0, 0}, {reach, drop}}};
}

// A triangle whose base lies in the row `base` and whose tip in the row `tip`.
Stroke Upright(int halfBase, int base, int tip, Fill fill) {
    return {Form::Polygon, {{-halfBase, base}, {0, tip}, {halfBase, base}}, fill};
}

// A triangle whose base lies in the column `base` and whose tip in the column `tip`.
Stroke Sideways(int halfBase, int base, int tip, Fill fill) {
    return {Form::Polygon, {{base, -halfBase}, {tip, 0}, {base, halfBase}}, fill};
}

const Glyph& GlyphOf(std::uint8_t markType) {
    static const std::array<Glyph, kFirstCharacterMark> glyphs{{
        {{Stroke{Form::Dot, {}}}},  // 0
        {{Plus(2)}, Pattern{0x00, 0x00, 0x08, 0x1C, 0x08, 0x00, 0x00}},
        {{Plus(3)}, Pattern{0x00, 0x08, 0x08, 0x3E, 0x08, 0x08, 0x00}},
        {{Plus(4)}, Pattern{0x08, 0x08, 0x08, 0x7F, 0x08, 0x08, 0x08}},
        {{Cross(2)}, Pattern{0x00, 0x00, 0x14, 0x08, 0x14, 0x00, 0x00}},
        {{Cross(3)}, Pattern{0x00, 0x22, 0x14, 0x08, 0x14, 0x22, 0x00}},
        {{Cross(4)}, Pattern{0x41, 0x22, 0x14, 0x08, 0x14, 0x22, 0x41}},
        {{Sized(Form::Box, 3, kFilled)}},
        {{Sized(Form::Box, 5, kFilled)}},
        {{Sized(Form::Box, 7, kFilled)}},
        {{OpenSquare(1)}},  // 10
        {{OpenSquare(2)}},
        {{OpenSquare(3)}},
        {{Diamond(1, kFilled)}},
        {{Diamond(2, kFilled)}},
        {{Diamond(3, kFilled)}},
        {{Sized(Form::Oval, 5, kHollow)}},
        {{Sized(Form::Oval, 7, kHollow)}},
        {{Checkerboard()}, Pattern{0x55, 0x2A, 0x55, 0x2A, 0x55, 0x2A, 0x55}},
        {{Diamond(3, kHollow)}},
        {{Caret(3)}},  // 20
        {{Caret(4)}},
        {{Caret(-3)}},
        {{Caret(-4)}},
        {{Sized(Form::Oval, 7, kFilled)}},
        {{BoldCross()}, Pattern{0x63, 0x77, 0x3E, 0x1C, 0x3E, 0x77, 0x63}},
        {{Sized(Form::Oval, 5, kFilled)}},
        {{Sized(Form::Oval, 4, kHollow)}},
        {{Sized(Form::Oval, 4, kFilled)}},
        {{Upright(2, 0, 2, kFilled)}},
        {{Upright(3, 0, 3, kFilled)}},  // 30
        {{Upright(2, 0, 2, kHollow)}},
        {{Upright(3, 0, 3, kHollow)}},
        {{Upright(4, -3, 4, kHollow)}},
        {{Upright(4, -3, 4, kFilled)}},
        {{Upright(4, 3, -4, kHollow)}},
        {{Upright(4, 3, -4, kFilled)}},
        {{Stroke{Form::Lines, {{-3, 0}, {4, 0}, {0, 0}, {0, -8}}}}},
        {{Stroke{Form::Lines, {{-3, -2}, {4, -2}, {-3, 2}, {4, 2}, {0, -2}, {0, 2}}}}},
        {{Sized(Form::Oval, 7, kHollow), Stroke{Form::Lines, {{-3, 0}, {4, 0}, {0, -3}, {0, 4}}}}},
        {{Sideways(2, 3, -2, kHollow)}},  // 40
        {{Sideways(2, 3, -2, kFilled)}},
        {{Sideways(3, 4, -3, kHollow)}},
        {{Sideways(3, 4, -3, kFilled)}},
        {{Sideways(2, -3, 2, kHollow)}},
        {{Sideways(2, -3, 2, kFilled)}},
        {{Sideways(3, -4, 3, kHollow)}},
        {{Sideways(3, -4, 3, kFilled)}},
    }};
    return glyphs[markType];
}

void DrawSegment(TCanvas& canvas, TPoint from, TPoint to) {
    // A line without length has no pixel to show, but stands for a dot.
    if (from == to) canvas.SetPixel(from.X, from.Y, canvas.Pen().Color());
    canvas.SetPenPos(from);
    canvas.LineTo(to.X, to.Y);
}

void DrawStroke(TCanvas& canvas, const Stroke& stroke, TPoint centre) {
    const auto at = [&](std::size_t i) { return centre + stroke.points[i % stroke.points.size()]; };
    canvas.Brush().SetStyle(stroke.fill ? bsSolid : bsClear);
    switch (stroke.form) {
        case Form::Dot: return canvas.SetPixel(centre.X, centre.Y, canvas.Pen().Color());
        case Form::Box: return canvas.Rectangle(at(0).X, at(0).Y, at(1).X, at(1).Y);
        case Form::Oval: return canvas.Ellipse(at(0).X, at(0).Y, at(1).X, at(1).Y);
        case Form::Polygon: {
            const std::array corners{at(0), at(1), at(2), at(3)};
            return canvas.Polygon(std::span(corners).first(stroke.points.size()));
        }
        case Form::Outline:
            canvas.SetPenPos(at(0));
            for (std::size_t i = 1; i <= stroke.points.size(); ++i) canvas.LineTo(at(i).X, at(i).Y);
            return;
        case Form::Lines:
            for (std::size_t i = 0; i < stroke.points.size(); i += 2) DrawSegment(canvas, at(i), at(i + 1));
            return;
    }
}

void StampPixelPattern(TCanvas& canvas, const Pattern& pattern, TPoint centre) {
    // The canvas's rows are eight pixels wide, and begin with the bit that a pattern leaves clear.
    canvas.StampPixels(centre.X - 4, centre.Y - 3, pattern, canvas.Pen().Color());
}

// The pixels that a thin solid pen sets for a mark, as offsets from its centre.
std::vector<TPoint> TraceMark(std::uint8_t markType) {
    constexpr int kReach = 8;
    TBitmap sheet(2 * kReach + 1, 2 * kReach + 1);
    DrawMark(sheet.Canvas(), markType, kReach, kReach);
    std::vector<TPoint> pixels;
    for (int y = -kReach; y <= kReach; ++y) {
        for (int x = -kReach; x <= kReach; ++x) {
            if (sheet.Canvas().Pixels(kReach + x, kReach + y) == clBlack) pixels.push_back({x, y});
        }
    }
    return pixels;
}

std::span<const TPoint> PixelsOf(std::uint8_t markType) {
    static const auto traced = [] {
        std::array<std::vector<TPoint>, kFirstCharacterMark> marks;
        for (std::uint8_t type = 0; type < marks.size(); ++type) marks[type] = TraceMark(type);
        return marks;
    }();
    return traced[markType];
}

}  // namespace

void DrawMark(TCanvas& canvas, std::uint8_t markType, int x, int y) {
    const TPoint centre = FarPixel(TPoint{x, y});
    if (markType >= kFirstCharacterMark) {
        const std::string text(1, static_cast<char>(markType));
        canvas.TextOut(centre.X - canvas.TextWidth(text) / 2, centre.Y - canvas.TextHeight(text) / 2, text);
        return;
    }

    const Glyph& glyph = GlyphOf(markType);
    const TColor brushColor = canvas.Brush().Color();
    if (glyph.pattern && !canvas.IsPrinter()) {
        StampPixelPattern(canvas, *glyph.pattern, centre);
    } else {
        canvas.Brush().SetColor(canvas.Pen().Color());
        for (const Stroke& stroke : glyph.strokes) DrawStroke(canvas, stroke, centre);
    }
    canvas.Brush().SetColor(brushColor);
    canvas.Brush().SetStyle(bsSolid);
}

void DrawMarks(TCanvas& canvas, std::uint8_t markType, std::span<const TPoint> centres) {
    const TPen& pen = canvas.Pen();
    const bool plainPen = pen.Width() == 1 && pen.Style() == psSolid && pen.Mode() == pmCopy;
    if (centres.size() > 1 && markType < kFirstCharacterMark && plainPen && canvas.IsBitmap()) {
        // The last mark is drawn stroke by stroke, which leaves brush and pen position as promised.
        canvas.StampPixels(PixelsOf(markType), centres.first(centres.size() - 1), pen.Color());
        centres = centres.last(1);
    }
    for (const TPoint centre : centres) DrawMark(canvas, markType, centre.X, centre.Y);
}

}  // namespace orv
