/*
 * Paints a gradient control in its various patterns, step counts and sizes and reads single pixels
 * back. The ramp runs from black to a red of 240, so a pixel is a small number from which the step
 * follows. Tests that paint go through one helper that sets the control up anew, which keeps the
 * cases independent although they share a control.
 */
#include <orv/controls/gradfl.h>

#include <gtest/gtest.h>

#include <support/gui/forms.h>
#include <support/gui/input.h>

namespace orv {
namespace {

// The tests for degenerate sizes and step counts run through this list, so a pattern missing here
// is not covered by them.
constexpr TGradType kPatterns[] = {gtHoriz,        gtVert,        gtEllipticFull, gtEllipticFit,
                                   gtMidBandHoriz, gtMidBandVert, gtRadial,       gtDiagGrid};

// From black to a red of 240, so that a pixel's value tells its step.
class GradFill : public testing::Test {
protected:
    // The result refers to the control's own canvas, so the next call paints over it; read the
    // pixels first.
    TCanvas& Painted(TGradType type, int steps, int width = 121, int height = 121) {
        fill_.SetColorFirst(clBlack);
        fill_.SetColorLast(240);
        fill_.SetFillType(type);
        fill_.SetNrColors(steps);
        fill_.SetBounds(0, 0, width, height);
        fill_.Paint();
        return fill_.Canvas();
    }

    TGradFill fill_;
};

TEST_F(GradFill, PutsEachStepWhereItsPatternSays) {
    // In the plain patterns step k of n has the value 240 * k / n, so the last colour is not
    // reached: two steps give 0 and 120, and the top of a 16-step gtVert gives 240 * 15 / 16 =
    // 225. The mid-band patterns do reach 240, in the middle for five steps: 0, 120, 240, 120, 0.
    const struct {
        TGradType type;
        int steps;
        TPoint at;
        TColor color;
    } cases[] = {{gtHoriz, 2, {5, 60}, 0},           {gtHoriz, 2, {120, 61}, 120},
                 {gtVert, 16, {120, 0}, 225},        {gtMidBandVert, 5, {0, 9}, 0},
                 {gtMidBandVert, 5, {30, 9}, 120},   {gtMidBandVert, 5, {60, 9}, 240},
                 {gtMidBandVert, 5, {90, 9}, 120},   {gtMidBandVert, 5, {120, 9}, 0},
                 {gtMidBandHoriz, 2, {0, 120}, 240}, {gtEllipticFit, 4, {0, 0}, 240},
                 {gtEllipticFit, 4, {0, 60}, 180},   {gtEllipticFit, 4, {60, 60}, 0},
                 {gtEllipticFit, 4, {70, 60}, 60},   {gtEllipticFull, 4, {120, 120}, 180},
                 {gtEllipticFull, 4, {60, 5}, 120},  {gtRadial, 4, {65, 110}, 0},
                 {gtRadial, 4, {55, 110}, 0},        {gtRadial, 4, {10, 65}, 60},
                 {gtRadial, 4, {110, 55}, 120},      {gtRadial, 4, {55, 10}, 180},
                 {gtDiagGrid, 16, {1, 1}, 0},        {gtDiagGrid, 16, {1, 30}, 120},
                 {gtDiagGrid, 16, {1, 69}, 40},      {gtDiagGrid, 16, {1, 100}, 240},
                 {gtDiagGrid, 16, {20, 100}, 40}};
    for (const auto& [type, steps, at, color] : cases) {
        EXPECT_EQ(Painted(type, steps).Pixels(at.X, at.Y), color) << type << " at " << at.X << ", " << at.Y;
    }
}

TEST_F(GradFill, OneColourOrOnePixelIsAPlainFill) {
    for (const TGradType type : kPatterns) {
        EXPECT_EQ(Painted(type, 16, 1, 1).Pixels(0, 0), clBlack) << type;
        const TCanvas& canvas = Painted(type, 1, 9, 7);
        for (int i = 0; i < 9 * 7; ++i) ASSERT_EQ(canvas.Pixels(i % 9, i / 9), clBlack) << type;
    }
}

TEST_F(GradFill, TinySizesShowOnlyColoursOfTheGradient) {
    for (const TGradType type : kPatterns) {
        // Counts through the 25 pairs of width and height from 0 to 4, so empty controls are
        // painted too; size 13 is 3 wide and 2 high.
        for (int size = 0; size < 25; ++size) {
            const int width = size % 5;
            const TCanvas& canvas = Painted(type, 16, width, size / 5);
            if (type == gtRadial) continue;  // its wedges need not reach the corners
            for (int i = 0; i < width * (size / 5); ++i) ASSERT_LE(canvas.Pixels(i % width, i / width), 240U);
        }
    }
}

TEST_F(GradFill, LimitsTheStepsAndFlipsAtEveryAssignment) {
    for (const auto& [given, kept] : {std::pair{0, 1}, {-5, 1}, {300, 255}}) {
        fill_.SetNrColors(given);
        EXPECT_EQ(fill_.NrColors(), kept);
    }
    for (const TColor first : {clYellow, clMaroon}) {
        // Assigning true again is not a no-op: the first call brings yellow to the front and the
        // second brings maroon back.
        fill_.SetColorFlipped(true);
        EXPECT_EQ(fill_.ColorFirst(), first);
    }
}

TEST_F(GradFill, ShowsASystemColourAndWhatTheHostDrawsOnTop) {
    test::Show(fill_);
    // The handler's pixel must outlast the gradient, so it has to run after the fill. Its
    // neighbour at x = 4 shows the system colour resolved to RGB.
    fill_.OnPaint = [&](TObject&) { fill_.Canvas().SetPixel(3, 0, clBlue); };
    fill_.SetColorFirst(clBtnFace);
    const QImage shown = fill_.grab().toImage();
    EXPECT_EQ(shown.pixelColor(3, 0), Qt::blue);
    EXPECT_EQ(shown.pixelColor(4, 0).red(), RedOf(ColorToRGB(clBtnFace)));
}

TEST_F(GradFill, SurvivesAForm) {
    test::ExpectPropertiesSurviveAForm<TGradFill>();
}

}  // namespace
}  // namespace orv
