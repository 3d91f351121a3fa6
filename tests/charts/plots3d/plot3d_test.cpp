/*
 * Tests TPlot3D from its settings through scaling, colouring and projection to axis labels and
 * mouse handling. Much of the evidence comes from the plot's own events: handlers record the cells
 * and labels as they are painted, or give them colours that can be found again in the rendered
 * bitmap. Two helpers build on this, one that collects the painted cells and one that finds the
 * ink of each label, while a small ray caster works out independently which cell should be in
 * front. Handlers capture local variables by reference, so the helpers take theirs off again
 * before they return.
 */
#include <orv/charts/plot3d.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <tuple>

#include "support/gui/forms.h"
#include "support/gui/input.h"
#include "support/gui/picture.h"

namespace orv {
namespace {

using namespace plot3d;
using testing::ElementsAre;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kHuge = std::numeric_limits<double>::max();

// One call of OnBeforeRenderPolygon: the cell's lower column and row, its corners on the screen
// and the colour chosen for it. The corners run (column, row), (column + 1, row), (column + 1, row
// + 1), (column, row + 1).
struct Cell {
    GridIndex index;
    TQuad quad;
    TColor color;
};

// Paints the plot once and returns its cells in the order of painting. It takes over
// OnBeforeRenderPolygon and leaves it empty, so a handler set by the caller is gone afterwards.
std::vector<Cell> PaintedCells(TPlot3D& plot) {
    std::vector<Cell> cells;
    plot.OnBeforeRenderPolygon = [&](TObject&, TCanvas*&, bool&, int x, int y, const TQuad& quad,
                                     TColor& color) {
        cells.push_back({{x, y}, quad, color});
    };
    plot.Paint();
    // The handler refers to the local vector and must not outlive this call.
    plot.OnBeforeRenderPolygon = nullptr;
    return cells;
}

std::vector<std::string> LabelsOf(const Axis& axis) {
    std::vector<std::string> labels;
    for (const Tick& tick : TicksOf(axis)) labels.push_back(tick.label);
    return labels;
}

TEST(Plot3D, StartsWithAOneNodeGridInTheDefaultView) {
    TPlot3D plot;
    EXPECT_THAT((std::array{plot.Width(), plot.Height(), plot.GridMat().NrOfColumns(),
                            plot.GridMat().NrOfRows(), plot.MinTickX(), plot.MinTickY(), plot.MinTickZ(),
                            plot.DecPlaceX(), plot.DecPlaceY(), plot.DecPlaceZ()}),
                ElementsAre(650, 500, 1, 1, 3, 3, 3, 1, 1, 2));
    EXPECT_THAT((std::array{plot.RangeXLow(), plot.RangeXHigh(), plot.RangeYLow(), plot.RangeYHigh(),
                            plot.RangeZLow(), plot.RangeZHigh(), plot.ViewAngleX(), plot.ViewAngleZ(),
                            plot.Magnification(), plot.ScaleFactX(), plot.ScaleFactY(), plot.ScaleFactZ(),
                            plot.ColorScaleLow(), plot.ColorScaleHigh()}),
                ElementsAre(-1, 1, -1, 1, -1, 1, 60, 15, 1, 1, 1, 1, 0, 100));
    EXPECT_THAT((std::array{plot.ColorBakGnd(), plot.ColorCubeFaceHigh(), plot.ColorXCoords(),
                            plot.ColorYCoords(), plot.ColorZCoords(), plot.ColorMesh(), plot.ColorLow(),
                            plot.ColorMid(), plot.ColorHigh()}),
                ElementsAre(clWhite, 0xFEEEEE, clRed, clBlue, clBlack, clBlack, clBlack, clBlue, clYellow));
    EXPECT_THAT((std::array{plot.ColorCodeAvg(), plot.MeshVisible(), plot.VisibleXCoords(),
                            plot.VisibleYCoords(), plot.VisibleZCoords(), plot.SuppressPaint()}),
                ElementsAre(false, true, true, true, true, false));
    EXPECT_EQ(plot.ColorCodingMode(), ccmTwoColors);
    EXPECT_EQ(plot.MouseAction(), maRotate);
}

TEST(Plot3D, LimitsItsSettings) {
    TPlot3D plot;
    // Angles are brought back by whole turns: 405 - 360 = 45 and -30 + 360 = 330. A given 360
    // stays as it is, while 720 becomes 0 and NaN ends at 360.
    const std::pair<double, double> angles[] = {{405, 45}, {-30, 330},  {360, 360},
                                                {720, 0},  {-360, 360}, {kNaN, 360}};
    for (const auto& [given, kept] : angles) {
        plot.SetViewAngleX(given);
        EXPECT_EQ(plot.ViewAngleX(), kept) << given;
    }
    plot.SetMagnification(7);
    EXPECT_EQ(plot.Magnification(), 3);
    plot.SetMagnification(0);
    EXPECT_EQ(plot.Magnification(), 0.001);
    plot.SetMinTickY(1);
    EXPECT_EQ(plot.MinTickY(), 2);
    plot.SetMinTickX(50);
    plot.SetDecPlaceY(-5);
    // The centre may lie outside the control, but only from minus its size to twice its size. With
    // 650 by 500 pixels, -5000 becomes -650 and 5000 becomes 1000.
    plot.SetCentX(-5000);
    plot.SetCentY(5000);
    EXPECT_THAT((std::array{plot.MinTickX(), plot.DecPlaceY(), plot.CentX(), plot.CentY()}),
                ElementsAre(20, -2, -650, 1000));
    // The low end has to stay below the high end. Neither -3 under a low end of 0 nor a low end
    // equal to 100 is taken, so both ends keep their values.
    plot.SetColorScaleHigh(-3);
    plot.SetColorScaleLow(100);
    EXPECT_THAT((std::array{plot.ColorScaleLow(), plot.ColorScaleHigh()}), ElementsAre(0, 100));

    // A range must not be empty. A single end that meets the other is set one unit apart from it:
    // low 1 against high 1 becomes 0, and further down high 3 against low 3 becomes 4.
    plot.SetRangeZLow(1);
    EXPECT_EQ(plot.RangeZLow(), 0);
    // Equal ends given together move half a unit each way, so 2 and 2 become 1.5 and 2.5. The
    // reversed range from 5 to 1 is legal and stays reversed.
    plot.SetRange(2, 2, 5, 1, 3, 4);
    plot.SetRangeZHigh(3);
    EXPECT_THAT((std::array{plot.RangeXLow(), plot.RangeXHigh(), plot.RangeYLow(), plot.RangeYHigh(),
                            plot.RangeZHigh()}),
                ElementsAre(1.5, 2.5, 5, 1, 4));

    // Reset does not return to the start view of 60 and 15 degrees but goes to 66 and 135, with
    // the centre at half the width.
    plot.Reset();
    EXPECT_THAT((std::array<double, 4>{plot.ViewAngleX(), plot.ViewAngleZ(), plot.Magnification(),
                                       1.0 * plot.CentX()}),
                ElementsAre(66, 135, 1, 325));
}

TEST(Plot3D, AFormGivesBackWhatWasSaved) {
    test::ExpectPropertiesSurviveAForm<TPlot3D>();

    TPlot3D plot;
    // These values depend on each other, so loading them one by one through the limits would spoil
    // them. A low Z end of 1 would meet the default high end of 1 and turn into 0, and a high
    // colour end of -10 would be refused under the default low end of 0.
    plot.SetRange(1, 5, -7, -1, 1, -1);
    plot.SetColorScaleLow(-20);
    plot.SetColorScaleHigh(-10);
    // The order matters: 1200 is within twice the width of 650, but would be beyond twice the
    // width of 100. The centre has to survive both the narrowing and the reloading.
    plot.SetCentX(1200);
    plot.SetWidth(100);
    const test::Reloaded loaded(plot);
    EXPECT_THAT(
        (std::array{loaded->RangeXLow(), loaded->RangeXHigh(), loaded->RangeYHigh(), loaded->RangeZLow(),
                    loaded->RangeZHigh(), loaded->ColorScaleLow(), loaded->ColorScaleHigh()}),
        ElementsAre(1, 5, -1, 1, -1, -20, -10));
    EXPECT_EQ(loaded->CentX(), 1200);
}

TEST(Plot3D, HeldPaintingEndsWithOnePaintOfThePresentGrid) {
    TPlot3D plot;
    int paints = 0;
    plot.OnDataRendered = [&](TObject&, TCanvas&) { ++paints; };
    plot.SetSuppressPaint(true);
    plot.GridMat().Resize(20, 10);
    plot.GridMat().SetVal(3, 3, 4);
    // AutoScale has to pass over this node, otherwise no finite factor could come out.
    plot.GridMat().SetVal(4, 4, kInfinity);
    plot.SetColorMesh(clRed);
    EXPECT_EQ(paints, 0);
    plot.SetSuppressPaint(false);
    EXPECT_EQ(paints, 1);

    plot.AutoScale();
    // Square cells; the height 4 lies at 600 in a box from -150 to 150, so the box is pressed to 0.4.
    EXPECT_DOUBLE_EQ(plot.ScaleFactY() / plot.ScaleFactX(), 9.0 / 19);
    EXPECT_DOUBLE_EQ(plot.ScaleFactZ() / plot.ScaleFactX(), 0.4);
    plot.Clear();
    plot.AutoScale();
    EXPECT_EQ(plot.ScaleFactZ(), 1);
    // Clear keeps the size of the grid but not its values. Had the infinite node stayed, the four
    // cells around it would be missing from the 171.
    EXPECT_EQ(PaintedCells(plot).size(), 19U * 9);
}

// Runs AutoScale over a checkerboard of low and high nodes for many grids, ranges, sizes and
// views. It then checks that nothing touches the border, that the surface keeps its relief, and
// that heights which set the range fill the box.
TEST(Plot3D, AutoScaleKeepsTheBoxTheSurfaceAndTheLabelsInsideTheControl) {
    const struct {
        int columns, rows;
        double low, high;
        // Whether the Z range is set to the data; otherwise it stays at -1 to 1 and the surface
        // may reach far out of the box or lie wholly above it.
        bool rangeOfTheData;
        int width, height;
        double tilt, turn;
        double magnification = 1;
    } cases[] = {
        {40, 40, -1, 1, false, 650, 500, 66, 135},
        {40, 40, -1, 1, false, 650, 500, 60, 15},
        {40, 40, -1, 0.995, true, 650, 500, 66, 135},
        {40, 40, -kHuge, kHuge, true, 650, 500, 66, 135},
        {40, 40, -kHuge, kHuge, false, 650, 500, 60, 15},
        {40, 40, -1e300, 1e300, false, 650, 500, 66, 135},
        {40, 40, -1e-300, 1e-300, true, 650, 500, 66, 135},
        {40, 40, 10, 11, false, 650, 500, 66, 135},
        {40, 40, 3, 3, false, 650, 500, 60, 15},
        {100, 2, 0, 1, true, 650, 500, 66, 135},
        {2, 100, 0, 1, true, 650, 500, 60, 15},
        {40, 40, -1, 1, false, 200, 150, 66, 135},
        {40, 40, -1, 1, true, 100, 80, 60, 15},
        {20, 10, 0, 4, false, 300, 500, 66, 135},
        {30, 30, -1, 1, true, 650, 500, 90, 40},
        {30, 30, -1, 1, true, 650, 500, 0, 0},
        {30, 30, -1, 1, true, 650, 500, 200, 300},
        {30, 30, -1, 1, true, 2000, 400, 60, 15, 3},
    };
    for (const auto& [columns, rows, low, high, rangeOfTheData, width, height, tilt, turn, magnification] :
         cases) {
        const std::string what = testing::PrintToString(
            std::tuple{columns, rows, low, high, rangeOfTheData, width, height, tilt, turn, magnification});
        TPlot3D plot;
        plot.SetBounds(0, 0, width, height);
        // Outside the designer the centre does not follow a new size, so it has to be put in the
        // middle by hand.
        plot.SetCentX(width / 2);
        plot.SetCentY(height / 2);
        plot.SetViewAngles(tilt, turn);
        plot.SetMagnification(magnification);
        plot.GridMat().Resize(columns, rows);
        for (int column = 1; column <= columns; ++column) {
            // Neighbours along a row or a column always differ, so each cell has both heights:
            // node (1, 1) is high and (2, 1) is low.
            for (int row = 1; row <= rows; ++row)
                plot.GridMat().SetVal(column, row, (column + row) % 2 ? low : high);
        }
        if (rangeOfTheData) plot.SetRange(0, 1, 0, 1, low, high);
        plot.AutoScale();

        const TBitmap picture = test::PictureOf(plot);
        const TColor background = plot.ColorBakGnd();
        // A ring of pixels just inside the frame.
        int outside = 0;
        for (int x = 2; x < width - 2; ++x) {
            for (const int y : {2, height - 3}) outside += picture.Canvas().Pixels(x, y) != background;
        }
        for (int y = 2; y < height - 2; ++y) {
            for (const int x : {2, width - 3}) outside += picture.Canvas().Pixels(x, y) != background;
        }
        EXPECT_EQ(outside, 0) << what;

        // Nor is a surface that reaches over the whole box pressed flat, where it is seen from the side: a
        // low node and its high neighbour lie far apart on the screen, as far as the lowest and the highest.
        int top = height;
        int bottom = 0;
        int step = 0;
        for (const Cell& cell : PaintedCells(plot)) {
            for (const TPoint corner : cell.quad) {
                top = std::min(top, corner.Y);
                bottom = std::max(bottom, corner.Y);
            }
            // Corners 0 and 1 are neighbours in the same row, hence one low and one high node.
            step = std::max(step, std::abs(cell.quad[0].Y - cell.quad[1].Y));
        }
        // Near a tilt of 0 or 180 the heights point at the viewer and hardly show on the screen.
        // At 200 degrees the sine is about -0.34 and the check is skipped; at 60 it is 0.87.
        const bool seenFromTheSide = std::abs(std::sin(tilt * std::numbers::pi / 180)) > 0.5;
        // A surface covering just part of the range, or lying beyond it, may rightly look flat
        // within the box.
        if (seenFromTheSide && low <= plot.RangeZLow() && high >= plot.RangeZHigh()) {
            EXPECT_GT(step, (bottom - top) / 2) << what;
        }
        if (rangeOfTheData) {
            EXPECT_DOUBLE_EQ(plot.ScaleFactZ(), std::max(plot.ScaleFactX(), plot.ScaleFactY()))
                << what << ": the heights take the whole height of the box";
        }
    }
}

TEST(Plot3D, CatchesUpOnWhatWasSetWhileItWasInvisible) {
    TPlot3D plot;
    test::Show(plot);
    plot.SetVisible(false);
    // Nothing can be drawn at this moment, so the change has to be remembered until the control is
    // shown again.
    plot.SetColorBakGnd(clTeal);
    plot.SetVisible(true);
    EXPECT_EQ(test::PictureOf(plot).Canvas().Pixels(5, 5), clTeal);
}

TEST(Plot3D, DrawsInTheDesignerAsAtRunTime) {
    TPlot3D designed;
    designed.SetDesigning(true);
    TPlot3D running;
    for (TPlot3D* plot : {&designed, &running}) {
        plot->SetColorBakGnd(clNavy);
        plot->SetViewAngles(70, 200);
        plot->GridMat() = {{0, 1}, {1, 0}};
    }
    const TBitmap picture = test::PictureOf(designed);
    // Two empty pictures would also be equal, so the labels and the frame of the box are counted
    // first.
    EXPECT_GT(test::CountPixels(picture, designed.ColorXCoords()), 20);
    EXPECT_GT(test::CountPixels(picture, designed.ColorCubeFrame()), 500);
    EXPECT_EQ(test::CountDifferences(picture, test::PictureOf(running)), 0);
}

TEST(Plot3D, ColorsHeightsAlongTheScale) {
    const struct {
        ColorScale scale;
        double height;
        TColor color;
    } cases[] = {
        {{}, 50, 0x008080},
        {{}, 1e9, clYellow},
        {{}, -kInfinity, clBlack},
        {{}, kNaN, clBlack},
        {{.mode = ccmThreeColors}, 50, clBlue},
        {{.mode = ccmThreeColors}, 25, 0x800000},
        {{.mode = ccmThreeColors}, 90, 0x33CCCC},
        {{.low = -kHuge, .high = kHuge}, 0, 0x008080},
        {{.highColor = clWindow}, 100, clWhite},
    };
    // Channels are blended one by one. With three colours, 90 lies 0.8 of the way from blue at 50
    // to yellow at 100: blue falls to 0.2 * 255 = 0x33, green and red rise to 0.8 * 255 = 0xCC.
    // Heights beyond the scale take the colour of its end and NaN the low colour. With the ends at
    // -kHuge and kHuge the plain difference overflows, yet 0 must still come out halfway.
    for (const auto& [scale, height, color] : cases) EXPECT_EQ(scale.ColorOf(height), color) << height;

    TPlot3D plot;
    // Without averaging, one corner at 100 is enough to make the cell yellow. With it, the four
    // corners give (0 + 0 + 0 + 100) / 4 = 25.
    plot.GridMat() = {{0, 0}, {0, 100}};
    EXPECT_EQ(PaintedCells(plot).at(0).color, clYellow);
    plot.SetColorCodeAvg(true);
    EXPECT_EQ(PaintedCells(plot).at(0).color, plot.CalcColorCoding(25));
}

TEST(Plot3D, SpreadsTheGridOverTheCube) {
    TPlot3D plot;
    plot.GridMat() = {{10, 20}, {15, 30}};
    plot.SetRange(0, 1, 0, 1, 10, 20);
    plot.SetViewAngles(0, 0);
    // Seen from above, the cube of 300 pixels lies around the centre (325, 250), so it runs from
    // 175 to 475 across and from 100 to 400 down. Heights have no effect here.
    EXPECT_EQ(PaintedCells(plot).at(0).quad, (TQuad{{{175, 100}, {475, 100}, {475, 400}, {175, 400}}}));
    plot.SetViewAngles(90, 90);
    plot.SetMagnification(0.5);
    plot.SetScaleFactY(2);
    // Now Y runs from right to left and Z upwards. Halving the size and doubling Y leaves 150
    // pixels to each side of the centre. The height 10 is the floor, 75 pixels below 250, and 20
    // is the top at 175. The height 30 is not clipped to the range: it lies three half heights
    // above the middle, at 250 - 3 * 75 = 25.
    EXPECT_EQ(PaintedCells(plot).at(0).quad, (TQuad{{{475, 325}, {475, 175}, {175, 25}, {175, 250}}}));
}

/// What a ray through a pixel meets, worked out without the plot's help. The cells must be flat.
struct Ray {
    // The cell in front at this pixel; empty as long as no cell has been hit.
    std::optional<GridIndex> nearest;
    int hits = 0;
    // Set when the pixel is too close to the edge of some cell for a fair verdict.
    bool grazesAnEdge = false;

    Ray(const TPlot3D& plot, TPoint pixel) {
        const TMatrix& grid = plot.GridMat();
        const double tilt = cube::Radians(plot.ViewAngleX());
        const double turn = cube::Radians(plot.ViewAngleZ());
        // Turns a node into screen coordinates relative to the pixel, with a depth that grows
        // towards the viewer. It assumes a magnification of 1, Y and Z factors of 1 and a Z range
        // of -1 to 1; only the X factor is read from the plot.
        const auto seen = [&](int column, int row) {
            const double x = plot.ScaleFactX() * (300.0 * (column - 1) / (grid.NrOfColumns() - 1) - 150);
            const double y = 300.0 * (row - 1) / (grid.NrOfRows() - 1) - 150;
            const double z = 150 * grid(column, row);
            const double forward = x * std::sin(turn) + y * std::cos(turn);
            return cube::Triple{x * std::cos(turn) - y * std::sin(turn) + plot.CentX() - pixel.X,
                                forward * std::cos(tilt) - z * std::sin(tilt) + plot.CentY() - pixel.Y,
                                forward * std::sin(tilt) + z * std::cos(tilt)};
        };
        for (int row = 1; row < grid.NrOfRows(); ++row) {
            for (int column = 1; column < grid.NrOfColumns(); ++column) {
                // Three corners suffice, because a flat cell appears as a parallelogram and the
                // fourth corner follows from the others.
                Meet({column, row}, seen(column, row), seen(column + 1, row), seen(column, row + 1));
            }
        }
    }

private:
    // Tests one cell. The pixel is the origin, so u and v solve a + u * (b - a) + v * (d - a) = 0,
    // and the pixel is inside when both lie between 0 and 1.
    void Meet(GridIndex cell, const cube::Triple& a, const cube::Triple& b, const cube::Triple& d) {
        const double area = (b[0] - a[0]) * (d[1] - a[1]) - (b[1] - a[1]) * (d[0] - a[0]);
        const double u = (a[1] * (d[0] - a[0]) - a[0] * (d[1] - a[1])) / area;
        const double v = (a[0] * (b[1] - a[1]) - a[1] * (b[0] - a[0])) / area;
        // Distance to the nearest edge in pixels, negative outside. The area divided by the length
        // of one side is the height of the parallelogram over that side, which turns the shares u
        // and v into pixels.
        const double pixelsInside =
            std::min(std::min(u, 1 - u) * std::abs(area) / std::hypot(d[0] - a[0], d[1] - a[1]),
                     std::min(v, 1 - v) * std::abs(area) / std::hypot(b[0] - a[0], b[1] - a[1]));
        // This comes before the return so that pixels just outside a cell count as doubtful too:
        // the mesh line and the rounding of corners could colour them either way.
        if (std::abs(pixelsInside) < 2) grazesAnEdge = true;
        if (pixelsInside < 0) return;
        const double depth = a[2] + u * (b[2] - a[2]) + v * (d[2] - a[2]);
        // The first hit is taken whatever its depth, so the starting value of depth_ plays no
        // part.
        if (++hits == 1 || depth > depth_) {
            nearest = cell;
            depth_ = depth;
        }
    }

    double depth_ = 0;
};

TEST(Plot3D, NearCellsCoverFarOnesFromEverySide) {
    TPlot3D plot;
    plot.GridMat().Resize(6, 5);
    for (int row = 1; row <= 5; ++row) {
        // The height is a term of the column plus a term of the row, which makes each cell flat,
        // as Ray requires. The corners of the first cell are 0, -0.5, 0 and 0.5 in turn, and both
        // pairs of opposite corners add up to 0.
        for (int column = 1; column <= 6; ++column)
            plot.GridMat().SetVal(column, row, 0.5 * (column % 2 - row % 2));
    }
    plot.SetBoundBoxStyle(bbNone);
    plot.SetVisibleXCoords(false);
    plot.SetVisibleYCoords(false);
    plot.SetVisibleZCoords(false);
    // Each cell is painted in a colour made of its own column and row, so a pixel tells which cell
    // was painted last there.
    plot.OnBeforeRenderPolygon = [](TObject&, TCanvas*&, bool&, int x, int y, const TQuad&, TColor& color) {
        color = PackRGB(x, y, 100);
    };
    // A negative X factor mirrors the grid, which swaps the near and the far columns and so calls
    // for another order of painting.
    for (const double mirror : {1, -1}) {
        for (const double tilt : {65, 115, 245, 295}) {
            for (const double turn : {20, 70, 90, 110, 160, 180, 200, 250, 290, 340}) {
                plot.SetScaleFactX(mirror);
                plot.SetViewAngles(tilt, turn);
                int overlaps = 0;
                int wrong = 0;
                for (int y = 20; y < 480; y += 11) {
                    for (int x = 110; x < 540; x += 11) {
                        const Ray ray(plot, {x, y});
                        // Pixels covered by fewer than two cells say nothing about which one is in
                        // front.
                        if (ray.grazesAnEdge || ray.hits < 2) continue;
                        ++overlaps;
                        // The canvas is read without a call of Paint, so the setters above must
                        // already have brought the picture up to date.
                        wrong +=
                            plot.Canvas().Pixels(x, y) != PackRGB(ray.nearest->column, ray.nearest->row, 100);
                    }
                }
                // Without enough overlapping pixels the check for wrong ones would pass without
                // proving anything.
                EXPECT_GT(overlaps, 20) << tilt << " " << turn;
                EXPECT_EQ(wrong, 0) << tilt << " " << turn << " " << mirror;
            }
        }
    }
}

TEST(Plot3D, OutlinesCellsOnlyWithTheMesh) {
    TPlot3D plot;
    plot.GridMat().Resize(4, 4);
    plot.SetColorMesh(clLime);
    EXPECT_GT(test::CountPixels(test::PictureOf(plot), clLime), 1000);
    plot.SetMeshVisible(false);
    EXPECT_EQ(test::CountPixels(test::PictureOf(plot), clLime), 0);
}

TEST(Plot3D, HandlersMayTakeCellsDivertTheDrawingAndChangeThePlot) {
    TPlot3D plot;
    const TBitmap bare = test::PictureOf(plot);
    plot.GridMat().Resize(5, 5);
    plot.OnBeforeRenderPolygon = [&](TObject&, TCanvas*&, bool& handled, int, int, const TQuad&, TColor&) {
        handled = true;
        // The grid shrinks in the middle of a paint that began with 16 cells. The paint has to get
        // through without reaching for nodes that are gone.
        plot.GridMat().Resize(1, 1);
        plot.SetColorMesh(clRed);
    };
    plot.Paint();
    EXPECT_EQ(test::CountDifferences(test::PictureOf(plot), bare), 0);

    TBitmap other(650, 500);
    plot.GridMat().Resize(5, 5);
    plot.OnBeforeRenderPolygon = [&](TObject&, TCanvas*& canvas, bool&, int, int, const TQuad&,
                                     TColor& color) {
        // The replaced canvas stays in force after the cell: the last check finds labels of the Y
        // axis on the other bitmap as well.
        canvas = &other.Canvas();
        color = clLime;
    };
    plot.Paint();
    EXPECT_EQ(test::CountPixels(test::PictureOf(plot), clLime), 0);
    EXPECT_GT(test::CountPixels(other, clLime), 1000);
    EXPECT_GT(test::CountPixels(other, plot.ColorYCoords()), 0);
}

TEST(Plot3D, LeavesOutCellsThatAreNotFiniteAndSurvivesAnyRange) {
    TPlot3D plot;
    for (const auto& [columns, rows] : {std::pair{1, 5}, {5, 1}}) {
        plot.GridMat().Resize(columns, rows);
        EXPECT_TRUE(PaintedCells(plot).empty()) << columns << " x " << rows;
    }
    // The rows are listed one after another, four nodes each. NaN in node (1, 1) removes cell (1,
    // 1), and the infinities at (4, 1) and (4, 3) remove cells (3, 1) and (3, 2). The enormous but
    // finite heights in the third row do not remove theirs.
    plot.GridMat() = {{kNaN, 0, 0, kInfinity}, {0, 0, 0, 0}, {kHuge, -kHuge, 1e30, -kInfinity}};
    std::vector<GridIndex> drawn;
    for (const Cell& cell : PaintedCells(plot)) drawn.push_back(cell.index);
    EXPECT_THAT(drawn, ElementsAre(GridIndex{2, 1}, GridIndex{1, 2}, GridIndex{2, 2}));

    const std::pair<double, double> ranges[] = {{-kHuge, kHuge}, {kHuge, kHuge}, {1e16, 1e16 + 2},
                                                {0, 5e-324},     {kNaN, 1},      {0, kInfinity},
                                                {1e300, -1e-300}};
    // The greatest number of ticks that can be asked for, to put the most strain on the odd
    // ranges.
    plot.SetMinTickZ(20);
    for (const auto& [low, high] : ranges) {
        plot.SetRange(low, high, low, high, low, high);
        // The bound guards against an endless or huge run of ticks where the step vanishes beside
        // the ends, overflows or is NaN.
        EXPECT_LE(TicksOf({.low = low, .high = high, .minTicks = 20}).size(), 51U) << low << ".." << high;
    }
    plot.SetRange(0, 1, 0, 1, 0, 1);
    // No value is expected here; the plot only has to get through each factor, and then through
    // sizes too small to hold a picture.
    for (const double factor : {kNaN, kInfinity, 1e300, 0.0}) plot.SetScaleFactX(factor);
    for (const int size : {0, 1, 3}) {
        plot.SetBounds(0, 0, size, size);
        plot.Paint();
    }
}

TEST(Plot3DAxes, LabelsSuitTheRange) {
    const struct {
        Axis axis;
        std::vector<std::string> labels;
    } cases[] = {
        {{.low = 0, .high = 1}, {"0.0", "0.2", "0.4", "0.6", "0.8", "1.0"}},
        {{.low = 1, .high = 0, .minTicks = 2}, {"1.0", "0.5", "0.0"}},
        {{.low = -0.3, .high = 0.1}, {"-0.3", "-0.2", "-0.1", "0.0", "0.1"}},
        {{.low = 0, .high = 1000, .minTicks = 2, .decimals = -2}, {"0", "500", "1000"}},
        {{.low = 0, .high = 10, .minTicks = 2, .decimals = -2}, {"0.0", "5.0", "10.0"}},
        {{.low = 0, .high = 1, .minTicks = 2, .decimals = -2}, {"0.00", "0.50", "1.00"}},
        {{.low = 0, .high = 0.001, .minTicks = 2, .decimals = -2}, {"0.00000", "0.00050", "0.00100"}},
        {{.low = 0, .high = 2e6, .minTicks = 2, .decimals = -2}, {"0.0", " 1.00E+0006", " 2.00E+0006"}},
        {{.low = 10, .high = 12, .minTicks = 2, .decimals = 12},
         {"10.00000000000", "11.00000000000", "12.00000000000"}},
        {{.low = 0, .high = 1e14, .minTicks = 2}, {"0.0", "50000000000000", " 1.00E+0014"}},
        {{.low = -2e13, .high = 0, .minTicks = 2, .decimals = 0}, {"-2.00E+0013", "-1.00E+0013", "0"}},
        {{.low = 0, .high = 2e300, .minTicks = 2}, {"0.0", " 1.00E+0300", " 2.00E+0300"}},
    };
    // Labels run from the low to the high end, also when the range is reversed. With decimals at
    // -2 the digits follow the range: none up to 1000, one up to 10, two up to 1. Exponents have
    // four digits, and a number that is not negative then starts with a blank in place of the
    // sign.
    for (const auto& [axis, labels] : cases) EXPECT_EQ(LabelsOf(axis), labels);
}

TEST(Plot3DAxes, RunWithTheGridAndKeepTheirLabelsOffTheCube) {
    TPlot3D plot;
    plot.SetFrameStyle(fsNone);
    plot.SetMagnification(0.8);
    plot.SetColorZCoords(clGreen);
    std::array<std::vector<TPoint>, 3> ticks;
    plot.OnBeforeDrawScaleLabel = [&](TObject&, TCanvas*&, TP3ScaleKind kind, std::string& label, int x,
                                      int y) {
        ticks[kind].push_back({x, y});
        label = "|";
    };
    // At -1, the low end of the default Z range, the only cell lies on the floor of the cube, so
    // its corners are the places where the axes should begin and end.
    plot.GridMat() = {{-1, -1}, {-1, -1}};
    const TQuad floor = PaintedCells(plot).at(0).quad;
    // The X axis runs along the side of the last row and the Y axis along that of the last column.
    // Only the first and the last tick are compared, so it does not matter how often the plot was
    // painted meanwhile.
    EXPECT_EQ(ticks[p3skX].front(), floor[3]);
    EXPECT_EQ(ticks[p3skX].back(), floor[2]);
    EXPECT_EQ(ticks[p3skY].front(), floor[1]);
    EXPECT_EQ(ticks[p3skY].back(), floor[2]);
    EXPECT_EQ(ticks[p3skZ].front(), floor[1]);
    EXPECT_LT(ticks[p3skZ].back().Y, floor[1].Y);

    plot.OnBeforeDrawScaleLabel = nullptr;
    for (const double tilt : {60, 120, 240, 300}) {
        for (const double turn : {30, 120, 210, 300}) {
            plot.SetViewAngles(tilt, turn);
            const TBitmap picture = test::PictureOf(plot);
            const TRect box = test::BoundsOf(picture, plot.ColorCubeFrame());
            const TRect scale = test::BoundsOf(picture, plot.ColorXCoords());
            // Depending on the view, the X scale sits below or above the box; either will do if it
            // is more than 4 pixels clear.
            EXPECT_TRUE(scale.Bottom > box.Bottom + 4 || scale.Top < box.Top - 4) << tilt << " " << turn;
            EXPECT_GT(test::BoundsOf(picture, clGreen).Right, box.Right + 4) << tilt << " " << turn;
        }
    }
}

TEST(Plot3DAxes, AHandlerMayGiveTheLabelsOfAnAxisABackground) {
    TPlot3D plot;
    plot.SetRange(0, 2, 0, 2, 0, 2);
    std::vector<TPoint> zTicks;
    plot.OnBeforeDrawScaleLabel = [&](TObject&, TCanvas*& canvas, TP3ScaleKind kind, std::string&, int x,
                                      int y) {
        // The brush is changed for X alone and not set back here, so the plot itself has to
        // restore it before the next axis.
        if (kind == p3skX) canvas->Brush().SetColor(clYellow);
        if (kind == p3skZ) zTicks.push_back({x, y});
    };
    const TRect yellow = test::BoundsOf(test::PictureOf(plot), clYellow);
    ASSERT_FALSE(yellow.IsEmpty()) << "the labels of X lie on yellow";
    ASSERT_FALSE(zTicks.empty());
    EXPECT_LT(yellow.Right, zTicks.front().X) << "those of the next axis are clear again";
}

/// The labels of a plot as it draws them, each in an ink of its own.
struct DrawnLabels {
    struct Label {
        TP3ScaleKind kind;
        std::string text;
        TPoint tick;
        TRect ink;  ///< Empty if the label was left out.
    };
    std::vector<Label> labels;

    // Paints the plot once with a handler that gives each label its own colour, then scans the
    // bitmap and gathers the bounds of each colour. The label's place in the list is coded in red:
    // the fourth has 3 * 5 = 15. Red ends at 255, so at most 52 labels can be told apart.
    explicit DrawnLabels(TPlot3D& plot) {
        // Green 0 and blue 200 are found in no other ink, nor where a label's ink fades into another.
        constexpr int kBlue = 200;
        constexpr int kRedStep = 5;
        plot.OnBeforeDrawScaleLabel = [&](TObject&, TCanvas*& canvas, TP3ScaleKind kind, std::string& text,
                                          int x, int y) {
            canvas->Font().SetColor(PackRGB(kRedStep * static_cast<int>(labels.size()), 0, kBlue));
            labels.push_back({kind, text, {x, y}, {}});
        };
        // Without this an unchanged plot might not be painted again, and the handler would see no
        // labels.
        plot.Invalidate();
        const TBitmap picture = test::PictureOf(plot);
        // The handler fills a member of this object and must not be called once the object is
        // gone.
        plot.OnBeforeDrawScaleLabel = nullptr;
        const std::uint32_t* pixel = picture.Bits().data();
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x, ++pixel) {
                const QColor color = QColor::fromRgb(*pixel);
                const auto label = static_cast<std::size_t>(color.red() / kRedStep);
                if (color.green() != 0 || color.blue() != kBlue || color.red() % kRedStep != 0 ||
                    label >= labels.size())
                    continue;
                TRect& ink = labels[label].ink;
                // Right and Bottom lie one past the last pixel, so a single pixel already makes a
                // box that is not empty.
                ink = ink.IsEmpty() ? TRect{x, y, x + 1, y + 1}
                                    : TRect{std::min(ink.Left, x), std::min(ink.Top, y),
                                            std::max(ink.Right, x + 1), std::max(ink.Bottom, y + 1)};
            }
        }
    }

    // Lists the labels that got no ink, each as the number of its axis and its text: "1 2.0" is
    // the label 2.0 of the Y axis.
    std::vector<std::string> LeftOut() const {
        std::vector<std::string> texts;
        for (const Label& label : labels) {
            if (label.ink.IsEmpty()) texts.push_back(std::to_string(label.kind) + " " + label.text);
        }
        return texts;
    }
};

// Boxes that merely touch do not overlap, because Right and Bottom are exclusive. The empty box of
// a label left out overlaps nothing in the picture.
bool Overlap(const TRect& a, const TRect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

TEST(Plot3DAxes, NeighbouringLabelsTakeThePlacesThatTellThemApart) {
    const struct {
        TP3ScaleKind kind;
        double low, high;
        int decimals;
        std::vector<std::string> labels;
    } cases[] = {
        {p3skY,
         -1e-12,
         1e-12,
         1,
         {"-1.00E-0012", "-5.00E-0013", " 0.00E+0000", " 5.00E-0013", " 1.00E-0012"}},
        {p3skZ,
         0.999999999999,
         1.000000000001,
         -2,
         {" 9.9999999999900E-0001", " 9.9999999999950E-0001", " 1.0000000000000E+0000",
          " 1.0000000000005E+0000", " 1.0000000000010E+0000"}},
        {p3skY,
         1e20,
         1.0000000001e20,
         -2,
         {" 1.00000000000E+0020", " 1.00000000002E+0020", " 1.00000000004E+0020", " 1.00000000006E+0020",
          " 1.00000000008E+0020", " 1.00000000010E+0020"}},
        {p3skX, 0, 0.01, 1, {"0.000", "0.002", "0.004", "0.006", "0.008", "0.010"}},
        {p3skZ, 0, 3e200, 2, {"0.0", " 1.00E+0200", " 2.00E+0200", " 3.00E+0200"}},
        {p3skY, 0, 3e-25, 1, {" 0.00E+0000", " 1.00E-0025", " 2.00E-0025", " 3.00E-0025"}},
        {p3skX,
         5e9,
         5e9 + 1e-3,
         1,
         {" 5.0000000000000E+0009", " 5.0000000000002E+0009", " 5.0000000000004E+0009",
          " 5.0000000000006E+0009", " 5.0000000000008E+0009", " 5.0000000000010E+0009"}},
    };
    // Each range is so narrow, so small or so large that the decimals asked for would give equal
    // or unwieldy texts. From -1e-12 to 1e-12, one decimal would write 0.0 at each tick.
    for (const auto& [kind, low, high, decimals, expected] : cases) {
        TPlot3D plot;
        std::array<double, 6> range{-1, 1, -1, 1, -1, 1};
        // The ends are stored in pairs in the order X, Y, Z, so axis number kind has its low end
        // at 2 * kind. The other two axes keep the default range.
        range[2 * kind] = low;
        range[2 * kind + 1] = high;
        plot.SetRange(range[0], range[1], range[2], range[3], range[4], range[5]);
        plot.SetMagnification(0.5);
        if (kind == p3skX) plot.SetDecPlaceX(decimals);
        if (kind == p3skY) plot.SetDecPlaceY(decimals);
        if (kind == p3skZ) plot.SetDecPlaceZ(decimals);
        std::vector<std::string> drawn;  // whether written or left out where they crowd
        // The loop refers to a member of the temporary, which keeps the whole object alive until
        // the loop ends.
        for (const auto& label : DrawnLabels(plot).labels) {
            if (label.kind == kind) drawn.push_back(label.text);
        }
        EXPECT_EQ(drawn, expected) << low << " to " << high;
        EXPECT_EQ((std::array{plot.DecPlaceX(), plot.DecPlaceY(), plot.DecPlaceZ()})[kind], decimals)
            << "the setting stays";
    }
}

TEST(Plot3DAxes, LeaveOutTheLabelNearerTheCornerWhereTwoWouldOverlap) {
    TPlot3D plot;
    plot.SetRange(0, 2, 0, 2, 0, 2);
    plot.SetMagnification(0.9);
    // The X and Y axes meet at their ends "2.0", which used to be written over each other.
    const DrawnLabels start(plot);
    // Each of the three axes runs from 0 to 2 in steps of 0.5, which makes five ticks apiece.
    // Labels that are left out count as well, since the handler is asked about them too.
    EXPECT_EQ(start.labels.size(), 15U);
    EXPECT_THAT(start.LeftOut(), ElementsAre("1 2.0"));

    for (const double tilt : {0, 30, 60, 89, 90, 135, 180, 210, 240, 270, 271, 315}) {
        for (double turn = 0; turn < 360; turn += 20) {
            SCOPED_TRACE(testing::Message() << tilt << " " << turn);
            plot.SetViewAngles(tilt, turn);
            const DrawnLabels drawn(plot);
            const auto& labels = drawn.labels;
            // Leaving out nearly all the labels would also prevent overlaps, so a fair number of
            // them has to remain.
            EXPECT_GE(labels.size() - drawn.LeftOut().size(), 6U);
            for (std::size_t i = 0; i < labels.size(); ++i) {
                for (std::size_t j = i + 1; j < labels.size(); ++j) {
                    EXPECT_FALSE(Overlap(labels[i].ink, labels[j].ink))
                        << labels[i].text << " " << labels[j].text;
                }
            }
        }
    }
}

TEST(Plot3DMouse, EachModeChangesItsPartOfTheView) {
    const struct {
        MouseActMode action;
        Qt::MouseButton button;
        double tilt, turn, magnification;
        TPoint centre;
    } cases[] = {
        {maNone, Qt::LeftButton, 60, 15, 1, {325, 250}},
        {maRotate, Qt::LeftButton, 96, 339, 1, {325, 250}},
        {maRotate, Qt::RightButton, 60, 15, 1, {325, 250}},
        {maRotXOnly, Qt::LeftButton, 24, 15, 1, {325, 250}},
        {maRotZOnly, Qt::LeftButton, 60, 339, 1, {325, 250}},
        {maZoom, Qt::LeftButton, 60, 15, 1.14995, {325, 250}},
        {maPan, Qt::LeftButton, 60, 15, 1, {390, 200}},
        {maRotAndZoom, Qt::LeftButton, 96, 339, 1, {325, 250}},
        {maRotAndZoom, Qt::RightButton, 60, 15, 1.14995, {325, 250}},
    };
    // The drag goes 65 pixels right and 50 up, a tenth of the width and of the height, and a tenth
    // of a full turn is 36 degrees. With maRotate the tilt becomes 60 + 36 = 96 and the turn 15 -
    // 36 = -21, kept as 339. With maRotXOnly the tilt goes the other way, to 24. Panning moves the
    // centre by the pixels themselves, to 325 + 65 and 250 - 50.
    for (const auto& [action, button, tilt, turn, magnification, centre] : cases) {
        SCOPED_TRACE(testing::Message() << action << " " << button);
        TPlot3D plot;
        plot.SetMouseAction(action);
        test::Drag(plot, {200, 300}, {265, 250}, button);  // No move comes before the press.
        EXPECT_DOUBLE_EQ(plot.ViewAngleX(), tilt);
        EXPECT_DOUBLE_EQ(plot.ViewAngleZ(), turn);
        EXPECT_DOUBLE_EQ(plot.Magnification(), magnification);
        EXPECT_EQ((TPoint{plot.CentX(), plot.CentY()}), centre);
    }
}

TEST(Plot3DMouse, ADragRestsOutsideTheControlAndObeysItsHandler) {
    TPlot3D plot;
    plot.OnMouseAction = [](TObject&, int&, int&, double&, double&, double& magnification, TShiftState) {
        magnification = 10;
    };
    test::Press(plot, {200, 300});
    // This point lies left of the control, so neither the view changes nor does the handler get to
    // set the magnification.
    test::MoveMouse(plot, {-50, 300});
    EXPECT_EQ(plot.ViewAngleZ(), 15);
    EXPECT_EQ(plot.Magnification(), 1);
    test::MoveMouse(plot, {135, 300});
    test::Release(plot, {135, 300});
    // The turn counts from the press, as if the move outside had not happened: 65 pixels to the
    // left add 36 degrees to 15.
    EXPECT_EQ(plot.ViewAngleZ(), 51);
    // The value from the handler stands, although SetMagnification would have limited it to 3.
    EXPECT_EQ(plot.Magnification(), 10);
}

TEST(Plot3DMouse, ReportsTheNodeUnderIt) {
    TPlot3D plot;
    plot.SetSuppressPaint(true);
    plot.GridMat() = {{0, 0, 0}, {0, kNaN, 0}, {0, 0, 0}};
    plot.SetViewAngles(0, 0);
    plot.SetSuppressPaint(false);
    GridIndex node;
    plot.OnMouseMoveOverPlot = [&](TObject&, bool overPlot, TShiftState, int column, int row) {
        node = {column, row};
        EXPECT_EQ(overPlot, column != 0);
    };
    const auto pick = [&](QPoint at) {
        test::MoveMouse(plot, at);
        return node;
    };
    // Seen from above, the nodes lie at 175, 325 and 475 across and 100, 250 and 400 down. A node
    // is found up to 17 pixels away: 492 still belongs to 475 and 493 does not. The middle node is
    // NaN and is not reported even from its exact place.
    const std::pair<QPoint, GridIndex> cases[] = {{{175, 100}, {1, 1}}, {{492, 400}, {3, 3}},
                                                  {{493, 400}, {}},     {{325, 395}, {2, 3}},
                                                  {{2, 2}, {}},         {{325, 250}, {}}};
    for (const auto& [at, expected] : cases) EXPECT_EQ(pick(at), expected) << at.x() << " " << at.y();

    // The same spot was node (3, 3) before, so places remembered from the old grid must not be
    // used any more.
    plot.GridMat() = {{0, 0}, {0, 0}};
    EXPECT_EQ(pick({475, 400}), (GridIndex{2, 2}));

    // From the side, the near row hides the far one.
    plot.GridMat().Resize(2, 400);
    plot.SetViewAngles(90, 0);
    // At a tilt of 90 and no turn, all the rows of a column fall on one point, and higher rows are
    // nearer to the viewer.
    EXPECT_GT(pick({175, 250}).row, 300);
}

}  // namespace
}  // namespace orv
