/*
 * Checks where PaintTextLabel puts background, border, shadow and text around an anchor. TwoLines
 * gives each part its own colour, so the bounds of one colour in the picture locate one part.
 * Expected rectangles are worked out from text measured on a separate bitmap.
 */
#include <orv/charts/common/textlabel.h>

#include <gtest/gtest.h>

#include "support/gui/picture.h"

namespace orv {
namespace {

using namespace test;

constexpr TPoint kAnchor{60, 50};

TextLabelSettings TwoLines() {
    TextLabelSettings label;
    label.caption = "a long line\nI";
    label.background = clYellow;
    label.border = clRed;
    label.shadow = clBlue;
    // A negative offset throws the shadow to the left. The vertical offset keeps its default,
    // which shows as 3 below.
    label.shadowDx = -5;
    return label;
}

TBitmap Painted(const TextLabelSettings& label) {
    TBitmap picture(130, 70);
    PaintTextLabel(picture.Canvas(), label, kAnchor);
    return picture;
}

TEST(TextLabel, EachModeDrawsItsBackdropAboveTheAnchor) {
    const TBitmap ruler;
    const int width = ruler.Canvas().TextWidth("a long line");
    const int left = kAnchor.X - width / 2;
    // Two lines of text end at the anchor's row, with a margin of 4 pixels at the sides and 2
    // above and below. Right and bottom are exclusive.
    const TRect box{left - 4, kAnchor.Y - 2 * ruler.Canvas().TextHeight() - 2, left + width + 4,
                    kAnchor.Y + 2};
    const TRect inner{box.Left + 1, box.Top + 1, box.Right - 1, box.Bottom - 1};
    const TRect underline{left, kAnchor.Y, left + width, kAnchor.Y + 1};
    // The box hides most of the shadow, but the strips left of it and below it still reach the
    // four outer edges, so the bounds are those of the full rectangle.
    const TRect shadow{box.Left - 5, box.Top + 3, box.Right - 5, box.Bottom + 3};
    const struct {
        TTxtLblMode mode;
        bool transparent;
        // An empty rectangle means that no pixel has the colour. In tlShadow the transparent flag
        // changes nothing.
        TRect background, border, shadow;
    } cases[] = {{tlsimple, false, box, {}, {}},           {tlsimple, true, {}, {}, {}},
                 {tlBox, false, inner, box, {}},           {tlBox, true, {}, box, {}},
                 {tlUnderline, false, box, underline, {}}, {tlUnderline, true, {}, underline, {}},
                 {tlShadow, false, inner, box, shadow},    {tlShadow, true, inner, box, shadow}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.mode << ' ' << expected.transparent);
        TextLabelSettings label = TwoLines();
        label.mode = expected.mode;
        label.transparent = expected.transparent;
        const TBitmap picture = Painted(label);
        EXPECT_EQ(BoundsOf(picture, clYellow), expected.background);
        EXPECT_EQ(BoundsOf(picture, clRed), expected.border);
        EXPECT_EQ(BoundsOf(picture, clBlue), expected.shadow);
    }
}

TEST(TextLabel, AShortLineIsAlignedToTheAnchor) {
    for (const auto& [alignment, offset] :
         {std::pair(taLeftJustify, 1), std::pair(taCenter, 0), std::pair(taRightJustify, -2)}) {
        TextLabelSettings label = TwoLines();
        label.mode = tlsimple;
        label.transparent = true;
        label.alignment = alignment;
        // The last eight rows above the anchor hold only the second line, the "I". Cropping from
        // column 0 keeps x comparable: the letter starts just right of the anchor, is centred on
        // it, or ends just left of it.
        const TRect letter = InkBounds(Crop(Painted(label), {0, kAnchor.Y - 8, 130, kAnchor.Y}));
        EXPECT_NEAR((letter.Left + letter.Right) / 2, kAnchor.X + offset, 1) << alignment;
    }
}

}  // namespace
}  // namespace orv
