/*
 * Runs one set of typed tests over TPlot3D and TRot3D to check what both plots share, and adds a
 * test of exporting for TPlot3D alone. The tests change settings, render the control into a bitmap
 * and judge it by single pixels, colour counts and the bounds of a colour. Exports go to a
 * temporary folder or the clipboard and are held against the picture on show.
 */
#include <orv/charts/plot3d.h>
#include <orv/charts/rot3d.h>
#include <orv/gui/clipboard.h>
#include <orv/gui/qtconvert.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "support/gui/picture.h"
#include "support/tempfolder.h"

namespace orv {
namespace {

/// Puts a red patch into the middle of the box.
void AddPatch(TPlot3D& plot) {
    // Two by two nodes make one cell, coloured by the low end of the scale. The X labels start out
    // red and would widen the bounds measured for clRed, hence the black.
    plot.GridMat().Resize(2, 2);
    plot.SetColorLow(clRed);
    plot.SetColorXCoords(clBlack);
}

void AddPatch(TRot3D& plot) {
    plot.SetDataColor(clRed);
    plot.MarkAt(0, 0, 0, 9);
    plot.MakeVisible();
}

template <class Plot>
class Plots3D : public testing::Test {};
using Plots = testing::Types<TPlot3D, TRot3D>;
TYPED_TEST_SUITE(Plots3D, Plots);

TYPED_TEST(Plots3D, StartWithAFilledBoxAndAGreyFrameUntilTheSchemeIsChanged) {
    TypeParam plot;
    EXPECT_EQ(plot.BoundBoxStyle(), bbFaces);
    EXPECT_EQ(plot.FrameStyle(), fsLowered);
    EXPECT_EQ(plot.ColorScheme(), csSystem);
    EXPECT_THAT((std::array{plot.ColorFrame(), plot.ColorCubeFrame(), plot.ColorCubeHidLin(),
                            plot.ColorCubeFaceLow()}),
                testing::ElementsAre(clBlack, 0x404040, 0xB0B0B0, 0xC0C0C0));
    EXPECT_EQ(test::PictureOf(plot).Canvas().Pixels(0, 0), clGray);
    // A fresh plot already reports csSystem, yet its corner is clGray. Only a real change of
    // scheme and back brings the system colour.
    plot.SetColorScheme(csBWG);
    plot.SetColorScheme(csSystem);
    EXPECT_EQ(test::PictureOf(plot).Canvas().Pixels(0, 0), ColorToRGB(clBtnShadow));
}

TYPED_TEST(Plots3D, ExportWhatTheyShow) {
    const test::TempFolder folder;
    TypeParam plot;
    AddPatch(plot);
    const TBitmap shown = test::PictureOf(plot);

    // Everything from the first dot of the name gives way to the export's own extension.
    plot.CopyToBMP(folder.Path("plot.old.png"));
    TBitmap file;
    file.LoadFromFile(folder.Path("plot.bmp"));
    EXPECT_EQ(test::CountDifferences(file, shown), 0);
    plot.CopyToClipboard();
    EXPECT_EQ(test::CountDifferences(FromQImage(QGuiApplication::clipboard()->image()), shown), 0);

    plot.CopyToWMF(folder.Path("plot"));
    const TRect patch = test::BoundsOf(test::RenderMetafile(folder.Path("plot.wmf")), clRed);
    const TRect expected = test::BoundsOf(shown, clRed);
    EXPECT_FALSE(patch.IsEmpty());
    EXPECT_NEAR(patch.Left, expected.Left, 4);
    EXPECT_NEAR(patch.Bottom, expected.Bottom, 4);
    plot.CopyToClipboardWMF();
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->data(TClipboard::kMetafileFormat).toStdString(),
              folder.Read("plot.wmf"));

    EXPECT_THROW(plot.CopyToBMP(folder.Path("missing/plot")), EInOutError);
    EXPECT_THROW(plot.CopyToWMF(folder.Path("missing/plot")), EInOutError);
}

TYPED_TEST(Plots3D, ShadeTheFacesOfTheBoxByHowSquarelyTheyAreSeen) {
    TypeParam plot;
    plot.SetColorCubeFaceLow(PackRGB(200, 0, 0));
    plot.SetColorCubeFaceHigh(PackRGB(0, 0, 200));
    plot.SetColorCubeHidLin(clLime);

    // In the start views, the shades are 200 times the cosines between the axes and the line of sight.
    const auto shades =
        std::same_as<TypeParam, TPlot3D> ? std::array{45, 167, 100} : std::array{141, 122, 70};
    // For TPlot3D, tilted by 60 and turned by 15 degrees, X gives 200 * sin 15 * sin 60 = 45, Y
    // 200 * cos 15 * sin 60 = 167 and Z 200 * cos 60 = 100.
    for (const TBoundingBox style : {bbFaces, bbFrame, bbNone}) {
        plot.SetBoundBoxStyle(style);
        const TBitmap picture = test::PictureOf(plot);
        for (const int shade : shades) {
            EXPECT_EQ(test::CountPixels(picture, PackRGB(200 - shade, 0, shade)) > 1000, style == bbFaces)
                << shade;
        }
        const TRect hidden = test::BoundsOf(picture, clLime);
        EXPECT_EQ(hidden.Width() > 100, style != bbNone);
    }
}

// At run time the centre stays where it is; in the designer it keeps its place relative to the size, also
// over the many small steps of a drag.
TYPED_TEST(Plots3D, MoveTheirCentreWithTheSizeOnlyInTheDesigner) {
    for (const bool designing : {false, true}) {
        TypeParam plot;
        plot.SetDesigning(designing);
        plot.SetBounds(0, 0, 400, 300);
        plot.SetCentX(100);
        plot.SetCentY(150);
        // Rounding afresh at each step would leave the centre at 100, since 100 * 399 / 400 rounds
        // back to 100. The share 100 / 400 has to outlive the drag and gives 50 at width 200.
        for (int width = 399; width >= 200; --width) plot.SetWidth(width);
        plot.SetHeight(600);
        const TPoint expected = designing ? TPoint{50, 300} : TPoint{100, 150};
        EXPECT_EQ((TPoint{plot.CentX(), plot.CentY()}), expected) << designing;
    }
}

TEST(Plot3D, ExportsWhilePaintingIsHeld) {
    TPlot3D plot;
    // This paint fills the canvas before the patch exists, so the last check can show that the
    // export left the held canvas alone.
    plot.Paint();
    plot.SetSuppressPaint(true);
    AddPatch(plot);
    plot.CopyToClipboard();
    EXPECT_EQ(FromQImage(QGuiApplication::clipboard()->image()).Canvas().Pixels(325, 250), clRed);
    EXPECT_NE(plot.Canvas().Pixels(325, 250), clRed);
}

}  // namespace
}  // namespace orv
