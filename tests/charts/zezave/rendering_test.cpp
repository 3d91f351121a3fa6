/*
 * Compares the pictures a chart gives on screen, in bitmaps, in metafiles and in print with
 * expected pixels, points or a second picture made another way. Drawing calls record items, which
 * ShowGraf, ShowGrafNewOnly or Paint then brings to the screen, where the probes read them. With
 * the starting view a value (x, y) lies at column 50 + 5x and row 166 - 15y. The printing tests
 * set the output file of the shared printer and clear it afterwards.
 */
#include <orv/charts/zezave/caption.h>
#include <orv/gui/printer.h>
#include <orv/gui/qtconvert.h>

#include <random>

#include "chart_fixture.h"
#include "support/gui/picture.h"
#include "support/tempfolder.h"

namespace orv::zezave {
namespace {

using ChartPicture = ChartFixture;

constexpr std::uint8_t kSquare = 8;

// Until the show, the plot stays white. The probes sit close to the outlines: (41, 6.8) lies in
// the ellipse's bounding box but not in the ellipse, as 0.81 + 0.81 exceeds 1, and (9, 2) meets
// the side of the bar 5 pixels left of its front.
TEST_F(ChartPicture, ItemsAppearAtTheirPixelsOnceTheyAreShown) {
    chart.SetDataColor(clRed);
    chart.SetFillColor(clLime);
    chart.Ellipse(50, 5, 10, 2);
    chart.Bar3D(10, 0, 20, 4, 10, 200);
    chart.Arrow(70, 5, 90, 5, 20);
    EXPECT_EQ(ShownAt(50, 5), clWhite);

    chart.ShowGraf();
    EXPECT_EQ(paints, 0) << "the axes stay as they are";
    const struct {
        double x, y;
        TColor color;
    } probes[] = {
        {50, 5, clLime}, {40, 5, clRed},     {50, 7, clRed},      {41, 6.8, clWhite},  // the ellipse
        {15, 2, clLime}, {9, 2, clLime},     {21, 2, clWhite},     // the bar, deep to the left
        {83, 5, clRed},  {87, 5.15, clLime}, {73, 5.15, clWhite},  // the arrow
        {0, 8, clBlack}, {100, 8, clBlack},  {60, 10, clBlack},   {61, 0, clBlack},  // the frame
    };
    for (const auto& [x, y, color] : probes) EXPECT_EQ(ShownAt(x, y), color) << x << ", " << y;
}

// Each pass adds one segment and draws just that over what is there; the result must match a
// picture painted afresh, grid lines included.
TEST_F(ChartPicture, ALiveTraceEndsAsThePictureOfAWholeRepaint) {
    chart.SetGridStyle(gsLines);
    chart.SetDataColor(clBlue);
    Screenshot();  // the first showing paints everything
    chart.ClearGraf();
    for (int x = 0; x < 100; ++x) {
        chart.MoveTo(x, x % 7);
        chart.DrawTo(x + 1, (x + 1) % 7);
        chart.ShowGrafNewOnly();
    }
    const QImage grown = Screenshot();
    chart.Paint();
    EXPECT_EQ(Screenshot(), grown);
}

// After the start, each show has a line whose first point belongs to an earlier show. Losing that
// point would send a ray from the corner of the plot area; the sine keeps to Y 1 to 9, so row 17
// is otherwise free.
TEST_F(ChartPicture, ATraceDrawnPointByPointGoesOnWhereTheLastShowEnded) {
    chart.SetDataColor(clBlue);
    for (const bool labelled : {false, true}) {
        SCOPED_TRACE(labelled ? "with a transparent label" : "without labels");
        chart.ClearGraf();
        // A transparent label drawn again over itself would get heavier edges, which the
        // comparison with the full repaint reveals.
        if (labelled) chart.GetFTextLabel(chart.AddTextLabel(50, 5, clRed, "live", 0)).SetTransparent(true);
        Screenshot();
        chart.MoveTo(0, 5);
        chart.ShowGrafNewOnly();
        for (int x = 1; x <= 100; ++x) {
            chart.DrawTo(x, 5 + 4 * std::sin(x / 8.0));
            if (x % 10 == 0) chart.DrawToRelPix(0, 3);  // measured from the last point of the trace
            chart.ShowGrafNewOnly();
        }
        const QImage live = Screenshot();
        EXPECT_EQ(live.pixelColor(51, 17), QColor(Qt::white)) << "no ray from the corner";
        chart.Paint();
        EXPECT_EQ(live, Screenshot()) << "neither rays nor thickened labels";
    }
}

// About 1800 points fall into each pixel column, and the result must equal one LineTo per point.
// The reference starts from the chart's own picture without data. The last 100,000 points lie
// right of the range, so clipping matters as well.
TEST_F(ChartPicture, AMillionPointsLookAsIfEverySegmentWereDrawn) {
    constexpr int kPoints = 1'000'000;
    chart.SetRange(-1000, -300, 0.9 * kPoints, 300);
    TBitmap expected;
    chart.CopyToBitmap(expected, false);
    TCanvas& canvas = expected.Canvas();
    canvas.SetPen({});
    canvas.SetClipRect(TRect{50, 16, 551, 167});

    // The fixed seed repeats the same walk. Its weak pull towards 0 lets the standard deviation
    // settle near 224, so it can also leave the range of 300 either way.
    std::mt19937 random(1);
    std::normal_distribution<double> step;
    double y = 0;
    chart.MoveTo(0, y);
    canvas.SetPenPos(PixelOf(0, y));
    for (int i = 1; i < kPoints; ++i) {
        y = 0.99999 * y + step(random);
        chart.DrawTo(i, y);
        const TPoint pixel = PixelOf(i, y);
        canvas.LineTo(pixel.X, pixel.Y);
    }
    chart.Paint();
    EXPECT_EQ(Screenshot(), ToQImage(expected));
}

TEST_F(ChartPicture, WideCrossHairsStayInsideTheFrame) {
    chart.SetChartColor(clYellow);
    chart.Paint();
    const TBitmap plain = test::PictureOf(chart);
    const TRect inside{51, 17, 550, 166};
    const TPoint spots[] = {{52, 18}, {548, 164}, {300, 90}, {53, 163}};
    for (const int width : {1, 2, 3, 4, 5, 8, 15}) {
        for (const TPoint spot : spots) {
            double x = 0;
            double y = 0;
            chart.M2R(spot.X, spot.Y, x, y);
            chart.CrossHairSetPos(1, x, y);
            chart.CrossHairSetup(1, clRed, chBoth, psSolid, width);
            const TBitmap crossed = test::PictureOf(chart);
            int outside = 0;
            for (int row = 0; row < crossed.Height(); ++row) {
                for (int column = 0; column < crossed.Width(); ++column) {
                    if (inside.Contains({column, row})) continue;
                    outside += crossed.Canvas().Pixels(column, row) != plain.Canvas().Pixels(column, row);
                }
            }
            EXPECT_EQ(outside, 0) << "width " << width << " at " << spot.X << ", " << spot.Y;
        }
    }
    chart.CrossHairSetPos(1, 50, 5);
    chart.CrossHairSetup(1, clRed, chBoth, psSolid, 5);
    const TBitmap centred = test::PictureOf(chart);
    EXPECT_EQ(test::BoundsOf(centred, clRed), (TRect{51, 17, 550, 166})) << "the lines reach the frame";
}

// The file takes the name up to its first dot, so chart.final.png becomes chart.bmp. It must equal
// the screen as it was before the cross hairs were set up, and copying must leave them on the
// screen.
TEST_F(ChartPicture, TheBitmapFileIsTheScreenWithoutCrossHairs) {
    chart.SetCaption("Title");
    chart.SetShadowWidth(5);
    chart.SetGridStyle(gsDotLines);
    chart.Line(0, 0, 120, 11);
    chart.MarkAt(20, 8, 'A');
    chart.AddTextLabel(60, 3, clRed, "label", 0);
    chart.Paint();
    const QImage plain = Screenshot();
    chart.CrossHairSetPos(1, 33, 3);
    chart.CrossHairSetup(1, clRed, chBoth, psSolid, 3);
    const QImage crossed = Screenshot();
    EXPECT_NE(crossed, plain);

    const test::TempFolder folder;
    chart.CopyToBMP(folder.Path("chart.final.png"), false);
    EXPECT_EQ(QImage(ToQString(folder.Path("chart.bmp"))).convertToFormat(plain.format()), plain);
    chart.CopyToBMP(folder.Path("mono"), true);
    EXPECT_EQ(Screenshot(), crossed);
}

// The rectangle is cut to X 0 to 40 and Y 2 to 10, which on screen is columns 50 to 250 and rows
// 16 to 136. The yellow window colour marks the whole chart in each picture, and its width gives
// the scale back to screen pixels.
TEST_F(ChartPicture, TheMetafileAndThePrintoutsShowTheItemsWhereTheScreenDoes) {
    chart.SetWindColor(clYellow);
    chart.SetDataColor(clRed);
    chart.SetFillColor(clRed);
    chart.Rectangle(-50, 2, 40, 30);  // reaches far beyond the plot area

    const test::TempFolder folder;
    chart.CopyToWMF(folder.Path("chart"));
    std::vector<TBitmap> pictures{test::RenderMetafile(folder.Path("chart.wmf"))};
    Printer().SetOutputFileName(folder.Path("chart.pdf"));
    // Both ways of printing write to the same file, so each result is read before the next one
    // replaces it.
    for (const auto print : {&TZEzave::PrintIt, &TZEzave::PrintItHiRes}) {
        (chart.*print)(1, false);
        pictures.push_back(test::RenderPdf(folder.Path("chart.pdf")));
    }
    Printer().SetOutputFileName({});

    for (const TBitmap& picture : pictures) {
        const TRect whole = test::BoundsOf(picture, clYellow);
        const TRect box = test::BoundsOf(picture, clRed);
        const double scale = static_cast<double>(chart.Width()) / whole.Width();
        EXPECT_NEAR((box.Left - whole.Left) * scale, 50, 3);
        EXPECT_NEAR((box.Top - whole.Top) * scale, 16, 3);
        EXPECT_NEAR((box.Right - whole.Left) * scale, 250, 3);
        EXPECT_NEAR((box.Bottom - whole.Top) * scale, 136, 3);
    }
}

// Corners such as 50 + 5 * 10.13 = 100.65 fall between pixels, so output that went through rounded
// screen coordinates could be off by half a pixel. The metafile is allowed a sixteenth of that,
// the print 0.01 points.
TEST_F(ChartPicture, VectorOutputsPutTheDataWhereItLiesAndNotOnScreenPixels) {
    std::vector<TPointF> trace;  // in pixels of the control, not rounded
    chart.SetDataColor(clRed);
    for (int i = 0; i <= 60; ++i) {
        const double x = i * 1.37;
        const double y = 5 + 3 * std::sin(i * 0.3);
        i == 0 ? chart.MoveTo(x, y) : chart.DrawTo(x, y);
        trace.push_back({50 + 5 * x, 166 - 15 * y});
    }
    chart.SetDataColor(clBlue);
    chart.SetFillColor(clBlue);
    chart.Rectangle(10.13, 1.07, 20.41, 2.93);
    const TPointF corners[] = {{100.65, 149.95}, {152.05, 149.95}, {152.05, 122.05}, {100.65, 122.05}};
    const test::TempFolder folder;

    chart.CopyToWMF(folder.Path("chart"));
    const auto drawn = test::MetafileLines(folder.Path("chart.wmf"), clRed);
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_EQ(drawn[0].size(), trace.size());
    for (std::size_t i = 0; i < trace.size(); ++i) {
        EXPECT_NEAR(drawn[0][i].X, trace[i].X, 0.5 / 16) << i;
        EXPECT_NEAR(drawn[0][i].Y, trace[i].Y, 0.5 / 16) << i;
    }

    Printer().SetOutputFileName(folder.Path("chart.pdf"));
    chart.PrintItHiRes(2, false);
    Printer().SetOutputFileName({});
    const auto printed = test::PdfLines(folder.Path("chart.pdf"), clRed);
    const auto box = test::PdfLines(folder.Path("chart.pdf"), clBlue);
    ASSERT_EQ(printed.size(), 1u);
    ASSERT_EQ(printed[0].size(), trace.size());
    ASSERT_EQ(box.size(), 1u);
    ASSERT_GE(box[0].size(), 4u);
    // Twice the size of the screen is 1.5 points to a pixel; where the page puts the chart is its own affair.
    constexpr double kScale = 2 * 72.0 / 96;
    TPointF offset;
    // The mean distance between printed and expected points gives the position on the page, so the
    // checks below test scale and shape but not placement.
    for (std::size_t i = 0; i < trace.size(); ++i) {
        offset =
            offset + TPointF{printed[0][i].X - kScale * trace[i].X, printed[0][i].Y - kScale * trace[i].Y};
    }
    offset = {offset.X / trace.size(), offset.Y / trace.size()};
    const auto expectAt = [&](TPointF found, TPointF exact) {
        EXPECT_NEAR(found.X, kScale * exact.X + offset.X, 0.01);
        EXPECT_NEAR(found.Y, kScale * exact.Y + offset.Y, 0.01);
    };
    for (std::size_t i = 0; i < trace.size(); ++i) expectAt(printed[0][i], trace[i]);
    // The path may start at a different corner or repeat one to close, so the box is measured by
    // its extremes; corners[3] is the top left and corners[1] the bottom right.
    const auto [left, right] = std::ranges::minmax(box[0], {}, &TPointF::X);
    const auto [top, bottom] = std::ranges::minmax(box[0], {}, &TPointF::Y);
    expectAt({left.X, top.Y}, corners[3]);
    expectAt({right.X, bottom.Y}, corners[1]);

    // The screen keeps to its pixels.
    chart.Paint();
    EXPECT_EQ(Shown(PixelOf(10.13, 1.07)), clBlue);
    EXPECT_EQ(Shown(PixelOf(10.13, 1.07) - TPoint{1, 0}), clWhite);
}

// The handler gets top before left, the control's pixel at the corner of the canvas. Subtracting
// them puts the point right both on the screen and on a canvas of the whole control, where (30, 4)
// is column 200, row 106.
TEST_F(ChartPicture, HandlersCanDrawInThePixelsOfTheControlOnEveryCanvas) {
    chart.OnDataRendered = [&](TObject&, TCanvas& canvas, int top, int left) {
        canvas.SetPixel(PixelOf(30, 4).X - left, PixelOf(30, 4).Y - top, clRed);
    };
    chart.Paint();
    EXPECT_EQ(ShownAt(30, 4), clRed);
    TBitmap whole(chart.Width(), chart.Height());
    chart.ConstructDataBmp(whole.Canvas(), chart.LRim(), chart.TRim(), false, chart.GetFirstItemLL());
    EXPECT_EQ(whole.Canvas().Pixels(200, 106), clRed);
}

// With automatic redrawing off, the handler hears a single pass, six ticks from 0 to 10. Y is
// mirrored, yet ticks are numbered from the lowest value, so number 2 stands at 2. A number past
// the last one gives 0.
TEST_F(ChartPicture, TheGridFollowsTheTicksThatAreReported) {
    std::vector<double> reported;
    chart.OnScaleTickDrawn = [&](TObject&, TCanvas&, TScaleType side, double value, int, int) {
        if (side == sctYL) reported.push_back(value);
    };
    chart.SetAutoRedraw(false);
    chart.SetGridStyle(gsHorizLines);
    chart.SetGridColor(clAqua);
    chart.SetRange(0, 10, 100, 0);
    chart.ShowGraf();
    ASSERT_EQ(reported.size(), 6u);
    EXPECT_DOUBLE_EQ(chart.GetTickPosY(2), 2);
    EXPECT_EQ(chart.GetTickPosY(7), 0);
    EXPECT_EQ(ShownAt(33, 8), clAqua);
    EXPECT_EQ(ShownAt(33, 7), clWhite);
}

// Ticks stand 2 apart, so 0 to 190 takes 190 / 2 + 1 = 96 of them, and the grid line probed at 188
// is the 95th.
TEST_F(ChartPicture, TheGridAndTheRecordGoOnBeyondTheFiftiethTick) {
    chart.SetMinTickX(10);
    chart.SetGridColor(clAqua);
    chart.SetGridStyle(gsVertLines);
    chart.SetRange(0, 0, 190, 10);
    EXPECT_EQ(chart.TickCountX(), 96);
    EXPECT_EQ(chart.GetTickPosX(96), 190);
    EXPECT_EQ(ShownAt(188, 5), clAqua);
}

// Ticks drawn on two opposite axes count once in the record. Their numbers rise with the value
// even when the range is mirrored, so the replayed columns are sorted before they are compared
// with those found from left to right.
TEST_F(ChartPicture, TheTickRecordReplaysEveryTickShownOnceInItsOrder) {
    // The pixels of the tick marks beside the bottom and the left axis.
    const auto markedColumns = [&](const TBitmap& picture) {
        std::vector<int> columns;
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.Canvas().Pixels(x, 166 + 2) == clBlack) columns.push_back(x);
        }
        return columns;
    };
    const auto markedRows = [&](const TBitmap& picture) {
        std::vector<int> rows;
        for (int y = 16; y <= 166; ++y) {
            if (picture.Canvas().Pixels(50 - 3, y) == clBlack) rows.push_back(y);
        }
        return rows;
    };
    chart.SetMinTickX(10);
    chart.SetYAxisPos(yapBoth);
    for (const TXaxPos position : {xapBottom, xapBoth}) {
        for (const bool mirrored : {false, true}) {
            SCOPED_TRACE(testing::Message() << position << (mirrored ? " mirrored" : ""));
            chart.SetXAxisPos(position);
            chart.SetRange(mirrored, 0, !mirrored, 10);
            const TBitmap picture = test::PictureOf(chart);
            ASSERT_EQ(chart.TickCountX(), 51);
            std::vector<double> values;
            std::vector<int> replayed;
            for (int i = 1; i <= chart.TickCountX(); ++i) {
                values.push_back(chart.GetTickPosX(i));
                replayed.push_back(PixelOf(values.back(), 0).X);
            }
            EXPECT_TRUE(std::ranges::is_sorted(values)) << "from the lowest value";
            std::ranges::sort(replayed);
            EXPECT_EQ(replayed, markedColumns(picture));

            ASSERT_EQ(chart.TickCountY(), 6);
            replayed.clear();
            // Counted down because the marked rows are found from the top, where the highest Y
            // stands.
            for (int i = chart.TickCountY(); i >= 1; --i)
                replayed.push_back(PixelOf(0, chart.GetTickPosY(i)).Y);
            EXPECT_EQ(replayed, markedRows(picture));
        }
    }
}

// At far = 1e9 an end lies some 1e11 pixels away, more than a 32-bit int holds. In view, Y must
// still go from 2 at X 0 to 7 at X 100. The 499 columns are 51 to 549, between the two sides of
// the frame.
TEST_F(ChartPicture, ALineKeepsItsCourseHoweverFarItsEndsLieOutside) {
    // Each draws y = x / 20 + 2 with its ends `far` away.
    const std::function<void(double far)> ways[] = {
        [&](double far) { chart.Line(-20 * far, 2 - far, 60 * far, 2 + 3 * far); },
        [&](double far) { chart.Arrow(20 * far, 2 + far, -20, 1, 0); },
        [&](double far) {
            chart.MoveTo(-20 * far, 2 - far);
            chart.DrawTo(50, 4.5);
            chart.DrawTo(20 * far, 2 + far);
            // Back round the outside, where nothing must show.
            chart.DrawTo(-20 * far, 3 * far);
            chart.DrawTo(-60 * far, -far);
            chart.DrawTo(20 * far, -3 * far);
        },
    };
    chart.SetDataColor(clRed);
    for (const auto& draw : ways) {
        for (const double far : {10.0, 1e3, 1e9}) {
            SCOPED_TRACE(testing::Message() << "way " << &draw - ways << ", " << far);
            chart.ClearGraf();
            draw(far);
            TBitmap picture;
            chart.CopyToBitmap(picture, false);
            const TRect line = test::BoundsOf(picture, clRed);
            EXPECT_EQ(line.Width(), 499);
            EXPECT_NEAR(line.Top, PixelOf(100, 7).Y, 1);
            EXPECT_NEAR(line.Bottom - 1, PixelOf(0, 2).Y, 1);
        }
    }
}

// The image is 40 pixels wide, red on the left and blue on the right. The probes sit 30 and 410
// pixels into the plot area: drawn once, it reaches only the first; stretched over 501 columns, it
// shows red and then blue; tiled, 410 is 10 pixels into a tile, on red.
TEST_F(ChartPicture, ABackgroundImageFillsThePlotAreaOrIsWaitedFor) {
    const test::TempFolder folder;
    TBitmap image(40, 40);
    image.Canvas().Brush().SetColor(clRed);
    image.Canvas().FillRect({0, 0, 20, 40});
    image.Canvas().Brush().SetColor(clBlue);
    image.Canvas().FillRect({20, 0, 40, 40});
    image.SaveToFile(folder.Path("back.bmp"));
    TBakGndImg settings;
    settings.SetIncludePath(true);
    settings.SetName(folder.Path("back.bmp"));

    const struct {
        TBkgFill mode;
        TColor at30, at410;
    } cases[] = {{bfSimple, clBlue, clWhite}, {bfStretch, clRed, clBlue}, {bfTile, clBlue, clRed}};
    for (const auto& [mode, at30, at410] : cases) {
        settings.SetFillMode(mode);
        chart.SetBackGroundImg(settings);
        EXPECT_EQ(Shown({50 + 30, 30}), at30) << mode;
        EXPECT_EQ(Shown({50 + 410, 130}), at410) << mode;
    }
    // The bare name leads to no file, so the background goes white. The chart changes its own copy
    // of the settings, and the object assigned above keeps the full path.
    chart.BackGroundImg().SetIncludePath(false);
    EXPECT_EQ(chart.BackGroundImg().Name(), "back.bmp") << "not in the working directory, but kept";
    EXPECT_EQ(Shown({80, 30}), clWhite);
    EXPECT_EQ(settings.Name(), folder.Path("back.bmp"));

    // A form opened before its image has been copied to where it names it.
    chart.BackGroundImg().SetIncludePath(true);
    chart.BackGroundImg().SetName(folder.Path("later.bmp"));
    EXPECT_EQ(Shown({80, 30}), clWhite);
    EXPECT_EQ(chart.BackGroundImg().Name(), folder.Path("later.bmp"));
    image.SaveToFile(folder.Path("later.bmp"));
    chart.Paint();
    EXPECT_EQ(Shown({80, 30}), clBlue) << "the next repaint finds it";

    chart.BackGroundImg().SetName(folder.Path("gone.bmp"));
    EXPECT_EQ(Shown({80, 30}), clWhite);
    image.SaveToFile(folder.Path("gone.bmp"));
    // Setting the name it already has must not be skipped as no change, since the file has
    // appeared in the meantime.
    chart.BackGroundImg().SetName(folder.Path("gone.bmp"));
    EXPECT_EQ(Shown({80, 30}), clBlue) << "naming it again loads it";
}

// Items take NaN, infinity, huge sizes and the limits of int. The ranges go from two neighbouring
// doubles, 1e20 and 1e20 + 16384, to nearly the whole scale of double. What counts is that
// painting throws nothing.
TEST_F(ChartPicture, AnySizeRangeAndItemCanBePainted) {
    chart.SetAutoRedraw(false);
    chart.SetGridStyle(gsDotLines);
    chart.SetXAxisPos(xapBoth);
    chart.CrossHairSetup(1, clRed, chBoth, psSolid, 1);
    for (const double v : {double{NAN}, HUGE_VAL, -1e308, 0.0, 1e20}) {
        chart.DrawTo(v, 1);
        chart.MarkAt(1, v, kSquare);
        chart.Ellipse(1, 1, v, v);
        chart.Arrow(0, 0, v, -v, INT_MAX);
        chart.Bar3D(0, 0, v, v, INT_MIN, 45);
        chart.AddTextLabel(v, v, clRed, "x", 0);
    }
    const std::pair<double, double> ranges[] = {
        {1e20, 1e20 + 16384}, {-1.7e308, 1.7e308}, {3e6, 4e6}, {1e308, 1e-100}};
    for (const auto& [low, high] : ranges) {
        for (const FigType type : {ftNum, ftTime, ftDateTime}) {
            chart.SetLogScaleX(false);
            chart.SetRange(low, low, high, high);
            chart.SetXLabelType(type);
            chart.SetYLabelType(type);
            chart.SetLogScaleX(true);
            EXPECT_NO_THROW(chart.Paint());
        }
    }
    chart.AutoRange(10);
    // A rim of 600 is larger than the control's width and height, so no plot area is left, and
    // adding to INT_MAX would overflow an int.
    for (const int rim : {0, 600, INT_MAX}) {
        chart.SetLRim(rim);
        chart.SetBRim(rim);
        EXPECT_NO_THROW(chart.Paint());
    }
}

// A 40 by 10 title goes to the corner away from a single Y axis: 250 - 40 = 210 or 50, on top at
// 60 - 10 = 50. Between two Y axes it is centred, (50 + 250 - 40) / 2 = 130, and an X axis on top
// sends it below the area. With X axes on both sides it stays above, further up at 25.
TEST(ChartTitle, KeepsClearOfTheAxes) {
    constexpr PlotGeometry kArea{.left = 50, .top = 60, .right = 250, .bottom = 160};
    const struct {
        TitleLayout layout;
        TPoint corner;
    } cases[] = {{{xapBottom, yapLeft, true}, {210, 50}},   {{xapBottom, yapRight, true}, {50, 50}},
                 {{xapTop, yapBoth, true}, {130, 163}},     {{xapBoth, yapLeft, true}, {130, 25}},
                 {{xapBottom, yapRight, false}, {130, 45}}, {{xapTop, yapLeft, false}, {130, 25}}};
    for (const auto& [layout, corner] : cases) {
        EXPECT_EQ(TitlePosition(kArea, layout, 40, 10), corner) << layout.xAxisPos << ' ' << layout.yAxisPos;
    }
}

}  // namespace
}  // namespace orv::zezave
