// Export and printing are the same code for both 2D charts; the polar chart stands in for the two.
#include <orv/charts/common/export.h>
#include <orv/charts/polchart.h>
#include <orv/charts/zezave.h>
#include <orv/gui/printer.h>
#include <orv/gui/qtconvert.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>

#include "support/gui/picture.h"
#include "support/tempfolder.h"

namespace orv {
namespace {

using namespace test;

// The first dot is sought in the file name alone: the one in the folder "run.1" does not count,
// and a name without a dot just gets the extension.
TEST(ExportFileName, CutsTheNameAtItsFirstDot) {
    EXPECT_EQ(ExportFileName("C:\\out\\chart.final.png", ".bmp"), "C:\\out\\chart.bmp");
    EXPECT_EQ(ExportFileName("run.1/result", ".wmf"), "run.1/result.wmf");
}

// Gives each test a chart whose parts have distinct colours and a printer that writes to a PDF in
// a temporary folder. The destructor checks after each test that no print job is left open and
// that the colours are back, so the tests need not repeat this.
class ChartExport : public testing::Test {
protected:
    ChartExport() {
        chart.SetChartColor(clYellow);
        chart.SetGridColor(clBlue);
        chart.Font().SetColor(clGreen);
        chart.SetFillColor(clRed);
        chart.PoleCircle(0.5);
        chart.Line(0, 0, 5, 0);  // Reaches far beyond the chart.
        chart.ShowGraf();
        Printer().SetOutputFileName(folder.Path("print.pdf"));
    }

    ~ChartExport() override {
        // These checks also run after a test that ended early, and before the members are
        // destroyed.
        EXPECT_FALSE(Printer().Printing());
        EXPECT_EQ(chart.ChartColor(), clYellow);
        EXPECT_EQ(chart.GridColor(), clBlue);
        EXPECT_EQ(chart.Font().Color(), clGreen);
        // The printer outlives the fixture, so it must not keep a path into the folder that is
        // about to go.
        Printer().SetOutputFileName({});
    }

    // Reads the file anew at each call, so it shows the latest finished printout.
    TBitmap Page() const { return RenderPdf(folder.Path("print.pdf")); }

    TempFolder folder;
    TPolChart chart;
};

TEST_F(ChartExport, BitmapsEqualTheScreenWithoutCrossHairs) {
    chart.SetShadowWidth(5);
    // Taken before the cross-hair is set: the exports can equal it only if they leave the
    // cross-hair out.
    const TBitmap screen = PictureOf(chart);
    chart.CrossHairSetup(1, clLime, polchart::chOrtho, psSolid, 1);

    // The name is cut at its first dot, so the file to load is chart.bmp.
    chart.CopyToBMP(folder.Path("chart.old.png"), false);
    TBitmap file;
    file.LoadFromFile(folder.Path("chart.bmp"));
    EXPECT_EQ(CountDifferences(file, screen), 0);

    chart.CopyToClipboard(false);
    EXPECT_EQ(CountDifferences(FromQImage(QApplication::clipboard()->image()), screen), 0);
}

TEST_F(ChartExport, BlackAndWhiteLeavesNoColourAndSparesTheScreen) {
    chart.GetFTextLabel(chart.AddTextLabel(0.8, 180, clRed, "label", 0)).SetMode(tlShadow);
    const TBitmap screen = PictureOf(chart);
    TBitmap picture;
    chart.CopyToBitmap(picture, true);
    // Grey passes as well as black and white; the next check expects silver at one point.
    EXPECT_TRUE(ToQImage(picture).allGray());
    EXPECT_EQ(picture.Canvas().Pixels(130, 70), clSilver);

    // If the export had left its black and white drawing in that layer, the repainted chart would
    // differ from the earlier picture.
    chart.CrossHairSetup(1, clLime, polchart::chOff, psSolid, 1);  // Shows the kept data layer.
    EXPECT_EQ(CountDifferences(PictureOf(chart), screen), 0);
}

TEST_F(ChartExport, BlackAndWhiteTurnsTheGridBlackInAllButTwoRoutines) {
    const TColor window = chart.WindColor();
    const TColor scale = chart.ScaleColor();
    // Each entry holds the colours of window, chart, scale, font and grid, in this order.
    std::vector<std::array<TColor, 5>> seen;
    // The colours are changed only while a routine runs, so they have to be recorded from within
    // the drawing.
    chart.OnDataRendered = [&](auto&&...) {
        seen.push_back({chart.WindColor(), chart.ChartColor(), chart.ScaleColor(), chart.Font().Color(),
                        chart.GridColor()});
    };
    int x = 0;
    int y = 0;
    // `grid` is the grid colour expected during the drawing: blue, as set by the fixture, where
    // the routine leaves it alone.
    const struct {
        const char* routine;
        std::function<void()> run;
        TColor grid;
    } cases[] = {
        {"CopyToClipboard", [&] { chart.CopyToClipboard(true); }, clBlack},
        {"CopyToBMP", [&] { chart.CopyToBMP(folder.Path("chart"), true); }, clBlack},
        {"CopyToBitmap",
         [&] {
             TBitmap picture;
             chart.CopyToBitmap(picture, true);
         },
         clBlack},
        {"PrintItHiRes", [&] { chart.PrintItHiRes(1, true); }, clBlack},
        {"CopyToOpenPrinter", [&] { chart.CopyToOpenPrinter(x, y, 1, true); }, clBlack},
        {"PrintIt", [&] { chart.PrintIt(1, true); }, clBlue},
        {"CopyToOpenPrinterHiRes", [&] { chart.CopyToOpenPrinterHiRes(x, y, 1, true); }, clBlue},
    };
    for (const auto& [routine, run, grid] : cases) {
        // The CopyToOpen routines draw on a page that the caller has begun; the others handle the
        // job themselves.
        const bool onOpenPage = std::string_view(routine).starts_with("CopyToOpen");
        if (onOpenPage) Printer().BeginDoc();
        seen.clear();
        run();
        if (onOpenPage) Printer().EndDoc();
        // Stops the test here, as front() of an empty vector is undefined.
        ASSERT_FALSE(seen.empty()) << routine;
        EXPECT_EQ(seen.front(), (std::array{clWhite, clWhite, clBlack, clBlack, grid})) << routine;
        EXPECT_EQ(std::tuple(chart.WindColor(), chart.ScaleColor()), std::tuple(window, scale)) << routine;
    }

    // The cartesian chart differs from the polar one: its grid stays blue in PrintItHiRes and
    // CopyToBitmap, both of which turn the polar grid black.
    TZEzave cartesian;
    cartesian.SetGridColor(clBlue);
    cartesian.OnDataRendered = [&](auto&&...) { seen.push_back({0, 0, 0, 0, cartesian.GridColor()}); };
    seen.clear();
    cartesian.PrintItHiRes(1, true);
    TBitmap picture;
    cartesian.CopyToBitmap(picture, true);
    // One drawing per routine, so that entry 0 belongs to the printout and entry 1 to the bitmap.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(std::tuple(seen[0][4], seen[1][4], cartesian.GridColor()), std::tuple(clBlue, clBlue, clBlue));
}

TEST_F(ChartExport, TheMetafileFillsItsFrameAndKeepsThePointsBetweenPixels) {
    const TBitmap screen = PictureOf(chart);
    // No other part of the chart is set to this colour, which lets the curve be picked out of the
    // metafile below.
    chart.SetDataColor(clFuchsia);
    chart.MoveTo(0.3, 0);
    // Takes 26 steps, from 0 to 175 degrees, while the radius grows from 0.3 to 0.7375.
    for (int phi = 0; phi <= 180; phi += 7) chart.DrawTo(0.3 + phi / 400.0, phi);
    chart.CopyToWMF(folder.Path("chart"));

    const TBitmap picture = RenderMetafile(folder.Path("chart.wmf"));
    EXPECT_EQ(picture.Width(), 239);
    // Allows each edge to be one pixel off, as the metafile is rendered anew.
    const auto near = [](const TRect& a, const TRect& b) {
        return std::abs(a.Left - b.Left) <= 1 && std::abs(a.Top - b.Top) <= 1 &&
               std::abs(a.Right - b.Right) <= 1 && std::abs(a.Bottom - b.Bottom) <= 1;
    };
    EXPECT_TRUE(near(BoundsOf(picture, clYellow), BoundsOf(screen, clYellow)));
    EXPECT_TRUE(near(BoundsOf(picture, clRed), BoundsOf(screen, clRed)));

    const auto lines = MetafileLines(folder.Path("chart.wmf"), clFuchsia);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].size(), 26u);  // the move and the first step end at one point
    int between = 0;
    for (std::size_t i = 0; i < lines[0].size(); ++i) {
        const TPointF point = lines[0][i];
        // Point i belongs to step i of the loop above, so its position can be computed again.
        const double phi = 7.0 * i;
        int x = 0;
        int y = 0;
        chart.R2M(0.3 + phi / 400, phi, x, y);
        // R2M gives whole pixels. A point may be up to half a pixel away from them, but over half
        // of the points must be more than 0.05 away; if the file held rounded points, none would
        // be.
        EXPECT_LE(std::abs(point.X - x), 0.5);
        EXPECT_LE(std::abs(point.Y - y), 0.5);
        between += std::abs(point.X - x) > 0.05 || std::abs(point.Y - y) > 0.05;
    }
    EXPECT_GT(between, std::ssize(lines[0]) / 2) << "the points are not rounded to whole pixels";
}

TEST_F(ChartExport, PrintoutsAreScaledAndCentredAndOnlyBitmapsLoseTheColoursOfItems) {
    // Both routines have the same signature, so one loop covers them through a pointer to member.
    for (const auto print : {&TCustomChart::PrintIt, &TCustomChart::PrintItHiRes}) {
        (chart.*print)(2, false);
        const TBitmap page = Page();
        const TRect ink = InkBounds(page);
        // At a scale of 2 the chart of 240 by 160 pixels covers 480 by 320 on the rendered page.
        EXPECT_NEAR(ink.Width(), 480, 3);
        EXPECT_NEAR(ink.Height(), 320, 3);
        EXPECT_NEAR((ink.Left + ink.Right) / 2, page.Width() / 2, 30);
        EXPECT_NEAR(BoundsOf(page, clRed).Height(), 160, 5);

        (chart.*print)(2, true);
        // The chart's background loses its yellow in both routines, while the red fill disappears
        // only in PrintIt.
        EXPECT_EQ(CountPixels(Page(), clYellow), 0);
        EXPECT_EQ(CountPixels(Page(), clRed) > 0, print == &TCustomChart::PrintItHiRes);
    }
}

TEST_F(ChartExport, ChartsFollowEachOtherOnAnOpenPageAndLeaveItAsItWas) {
    Printer().BeginDoc();
    const int inch = Printer().PixelsPerInchX();
    const TFont font = Printer().Canvas().Font();
    int x = 0;
    int y = 0;
    chart.CopyToOpenPrinterHiRes(x, y, 1, false);
    // x and y return the lower right corner of the chart just drawn, where the next one starts. In
    // 96ths of an inch, the second chart at half size leads to 240 + 120 = 360 across and 160 + 80
    // = 240 down.
    EXPECT_EQ(x, inch * 240 / 96);
    chart.CopyToOpenPrinter(x, y, 0.5, false);
    EXPECT_EQ(x, inch * 360 / 96);
    EXPECT_EQ(y, inch * 240 / 96);
    EXPECT_EQ(Printer().Canvas().Font(), font);
    Printer().Canvas().Brush().SetColor(clLime);
    // Drawn by the test itself at the returned corner: a scale or origin left behind by the charts
    // would move or resize this square.
    Printer().Canvas().FillRect({x, y, x + inch, y + inch});
    Printer().EndDoc();

    const TRect charts = BoundsOf(Page(), clYellow);
    const TRect square = BoundsOf(Page(), clLime);
    EXPECT_NEAR(charts.Width(), 360, 5);
    EXPECT_NEAR(square.Left, charts.Right, 3);
    EXPECT_NEAR(square.Top, charts.Bottom, 3);
    // One inch of the printer is 96 pixels of the rendered page.
    EXPECT_NEAR(square.Width(), 96, 2);
}

// The fixture's destructor does the second half of this test: after all five failures the colours
// must be restored and no job may be open.
TEST_F(ChartExport, AFailureRestoresTheColoursAndEndsTheJob) {
    int x = 0;
    int y = 0;
    EXPECT_THROW(chart.CopyToBMP(folder.Path("missing/chart"), true), Exception);
    // Fails because no page has been begun.
    EXPECT_THROW(chart.CopyToOpenPrinterHiRes(x, y, 1, true), EPrinter);
    // A scale of 0 is refused.
    EXPECT_THROW(chart.PrintIt(0, true), EPrinter);
    // Throws in the middle of the drawing, when the colours are already changed and the job has
    // begun; the handler's own exception must reach the caller.
    chart.OnDataRendered = [](auto&&...) { throw std::logic_error("handler"); };
    EXPECT_THROW(chart.PrintIt(1, true), std::logic_error);
    EXPECT_THROW(chart.PrintItHiRes(1, true), std::logic_error);
}

}  // namespace
}  // namespace orv
