/*
 * Draws one frame for each style on a small bitmap, crops the box out of it and compares the
 * pixels with a sketch made of characters.
 */
#include <orv/gui/frame.h>

#include <gtest/gtest.h>

#include "support/gui/picture.h"

namespace orv {
namespace {

TEST(DrawFrame, GivesEachStyleItsRelief) {
    // 'o' is the shade, '.' the light and '#' the dark or the simple colour; the inside stays white.
    const struct {
        TFrameStyle style;
        test::Sketch sketch;
    } cases[] = {
        {fsNone, {"......", "......", "......", "......", "......"}},
        {fsSimple, {"######", "#....#", "#....#", "#....#", "######"}},
        {fsLowered, {"ooooo.", "o###o.", "o#..o.", "ooooo.", "......"}},
        {fsRaised, {"ooooo.", "o...o#", "o...o#", "ooooo#", ".#####"}},
        {fsEmbossed, {"......", ".ooo.o", ".o...o", ".....o", ".ooooo"}},
        {fsEngraved, {"ooooo.", "o...o.", "o...o.", "ooooo.", "......"}},
    };
    for (const auto& [style, sketch] : cases) {
        TBitmap picture(10, 8);
        // The sketches show lines one pixel thick, so a frame must not take over the width of the
        // canvas's pen.
        picture.Canvas().Pen().SetWidth(3);
        // Right and bottom are exclusive: 8 - 2 by 6 - 1 gives the 6 by 5 pixels of a sketch.
        const TRect box{2, 1, 8, 6};
        DrawFrame(picture.Canvas(), box, style, {}, clBlack);
        EXPECT_EQ(test::SketchOf(test::Crop(picture, box)), sketch) << style;
    }
}

}  // namespace
}  // namespace orv
