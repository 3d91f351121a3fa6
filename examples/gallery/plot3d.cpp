/*
 * Shows three surfaces computed from functions of x and y. Each plot gets its range first, because
 * Sample reads the range back to place its grid nodes, and then its colours and view. The first
 * plot also follows the mouse: three event handlers share one record of the picked node, which
 * passes from the mouse event through the rendering of the polygons to the drawing on top.
 */
#include <orv/charts/plot3d.h>
#include <orv/foundation/stringl.h>

#include <cmath>
#include <limits>
#include <memory>

#include "gallery.h"

using namespace orv;

namespace {

constexpr TColor kInk = PackRGB(40, 40, 40);
constexpr TColor kMarker = PackRGB(200, 20, 90);

/// Samples `height` over the plot's ranges of X and Y.
void Sample(TPlot3D& plot, int side, double (*height)(double x, double y)) {
    plot.GridMat().Resize(side, side);
    for (int row = 1; row <= side; ++row) {
        const double y = std::lerp(plot.RangeYLow(), plot.RangeYHigh(), (row - 1.0) / (side - 1));
        for (int column = 1; column <= side; ++column) {
            const double x = std::lerp(plot.RangeXLow(), plot.RangeXHigh(), (column - 1.0) / (side - 1));
            plot.GridMat().SetVal(column, row, height(x, y));
        }
    }
}

TPlot3D& AddPlot(gallery::Sheet& sheet, const char* caption, int width, int height, int columns = 1) {
    auto& plot = sheet.Add<TPlot3D>(caption, columns);
    // Set before SetBounds, so that a resize reported by that call already centres the plot.
    plot.OnResize = [&plot](TObject&) {
        plot.SetCentX(plot.Width() / 2);
        plot.SetCentY(plot.Height() / 2 - 6);
    };
    plot.SetBounds(0, 0, width, height);
    plot.setMinimumSize(width, height);  // The box keeps its size, so a smaller plot would cut it off.
    plot.SetFrameStyle(fsSimple);
    plot.SetColorFrame(clSilver);
    plot.SetColorCubeFrame(PackRGB(130, 135, 145));
    plot.SetColorCubeHidLin(PackRGB(205, 208, 215));
    plot.SetColorCubeFaceLow(PackRGB(240, 242, 246));
    plot.SetColorCubeFaceHigh(PackRGB(252, 252, 254));
    plot.SetColorXCoords(kInk);
    plot.SetColorYCoords(kInk);
    plot.SetColorZCoords(kInk);
    plot.SetColorCodingMode(ccmThreeColors);
    plot.SetColorCodeAvg(true);
    plot.SetMouseAction(plot3d::maRotAndZoom);
    return plot;
}

void SetColors(TPlot3D& plot, double low, double high, std::array<TColor, 3> colors) {
    plot.SetColorScaleLow(low);
    plot.SetColorScaleHigh(high);
    plot.SetColorLow(colors[0]);
    plot.SetColorMid(colors[1]);
    plot.SetColorHigh(colors[2]);
}

/// Two wells of a molecule's potential, and the hill between them.
double Potential(double x, double y) {
    // A bell of height 1 at its centre, which falls to 1/e, about 0.37, at a distance of one
    // width.
    const auto bump = [&](double atX, double atY, double width) {
        return std::exp(-(std::pow(x - atX, 2) + std::pow(y - atY, 2)) / (width * width));
    };
    return 38 * bump(-0.9, -1.2, 1) + 22 * bump(1.5, -1.4, 0.8) - 38 * bump(1.1, 1.2, 1.1) -
           20 * bump(-1.6, 1.5, 0.8);
}

void DrawColorBar(const TPlot3D& plot, TCanvas& canvas, const TRect& bar) {
    const auto heightAt = [&](int y) {
        // The top of the bar is the high end of the scale. For a bar from 130 to 370 and a scale
        // from -40 to 40, y = 190 is a quarter of the way down and gives 20.
        return std::lerp(plot.ColorScaleHigh(), plot.ColorScaleLow(), double(y - bar.Top) / bar.Height());
    };
    for (int y = bar.Top; y < bar.Bottom; ++y) {
        canvas.Brush().SetColor(plot.CalcColorCoding(heightAt(y)));
        canvas.FillRect({bar.Left, y, bar.Right, y + 1});
    }
    // Without the clear brush, the rectangle would paint over the colours just drawn.
    canvas.Brush().SetStyle(bsClear);
    canvas.Pen().SetColor(kInk);
    canvas.Rectangle(bar);
    // Five labels, at the ends and the quarters. The bar must be at least 4 high, or the step is 0
    // and the loop never ends; a height divisible by 4 puts the last label on the lower end.
    for (int y = bar.Top; y <= bar.Bottom; y += bar.Height() / 4) {
        canvas.TextOut(bar.Right + 6, y - canvas.TextHeight() / 2, strff(heightAt(y), 1, 0));
    }
    canvas.TextOut(bar.Left - 6, bar.Top - 26, "E / kJ/mol");
}

/// Marks the node that the mouse was last over, and reads out its height.
void FollowTheMouse(TPlot3D& plot, TPoint firstNode) {
    struct Picked {
        TPoint node;
        TPoint pixel;
    };
    // The handlers outlive this function, so they own the record jointly.
    const auto picked = std::make_shared<Picked>(Picked{firstNode, {}});
    plot.OnMouseMoveOverPlot = [&plot, picked](TObject&, bool overPlot, TShiftState, int column, int row) {
        if (!overPlot) return;
        picked->node = {column, row};
        // The pixel of the new node is known only after the polygons are rendered again, hence the
        // repaint.
        plot.Paint();
    };
    plot.OnBeforeRenderPolygon = [picked](TObject&, TCanvas*&, bool&, int column, int row, const TQuad& quad,
                                          TColor&) {
        // The corners must be listed in the same order as those of quad, since the index found
        // here picks the pixel. Neighbouring polygons share a node.
        const TQuad nodes{{{column, row}, {column + 1, row}, {column + 1, row + 1}, {column, row + 1}}};
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (nodes[i] == picked->node) picked->pixel = quad[i];
        }
    };
    plot.OnDataRendered = [&plot, picked](TObject&, TCanvas& canvas) {
        canvas.Font().SetSize(9);
        DrawColorBar(plot, canvas, {plot.Width() - 90, 130, plot.Width() - 74, 370});

        const auto [column, row] = picked->node;
        const auto [x, y] = picked->pixel;
        canvas.Font().SetColor(kMarker);
        canvas.TextOut(24, 24,
                       "node (" + std::to_string(column) + ", " + std::to_string(row) +
                           "): " + strff(plot.GridMat()(column, row), 1, 1) + " kJ/mol");
        canvas.Pen().SetColor(kMarker);
        // The line under the text ends where TextOut left the pen, so nothing that moves the pen
        // may come between them. From there it runs on to the node.
        canvas.Polyline({{24, 42}, {canvas.PenPos().X, 42}, {x, y}});
        canvas.Pen().SetColor(clWhite);
        canvas.Brush().SetColor(kMarker);
        canvas.Ellipse(x - 5, y - 5, x + 6, y + 6);
    };
}

void AddPotential(gallery::Sheet& sheet) {
    auto& plot =
        AddPlot(sheet, "Drag to turn, with the right button to zoom; the mouse picks a node", 890, 500, 2);
    plot.SetRange(-3.4, 3.4, -3.4, 3.4, -40, 40);
    Sample(plot, 41, Potential);
    SetColors(plot, -40, 40, {PackRGB(30, 90, 175), PackRGB(246, 244, 236), PackRGB(215, 75, 30)});
    plot.SetColorMesh(PackRGB(120, 125, 135));
    plot.SetMinTickX(5);
    plot.SetMinTickY(5);
    plot.SetDecPlaceX(0);
    plot.SetDecPlaceY(0);
    plot.SetDecPlaceZ(0);
    plot.SetViewAngles(64, 28);
    plot.SetMagnification(1.35);
    plot.SetScaleFactZ(0.55);
    // Node (16, 14) lies at x = -0.85, y = -1.19, almost on top of the higher hill, where the
    // potential is about 37.9. The handlers must be set before Paint, which then finds the pixel
    // of this node.
    FollowTheMouse(plot, {16, 14});
    plot.Paint();
}

void AddRipple(gallery::Sheet& sheet) {
    auto& plot = AddPlot(sheet, "sin r / r on 160 x 160 nodes, without the mesh", 438, 320);
    plot.SetRange(-15, 15, -15, 15, -0.25, 1);
    // The even number of nodes keeps r from being 0: the nodes nearest the centre have x and y of
    // about ±0.094. With 161 nodes, one would fall on the origin and give 0 / 0.
    Sample(plot, 160, [](double x, double y) { return std::sin(std::hypot(x, y)) / std::hypot(x, y); });
    SetColors(plot, -0.22, 0.5, {PackRGB(60, 20, 100), PackRGB(35, 165, 140), PackRGB(250, 230, 50)});
    plot.SetMeshVisible(false);
    plot.SetDecPlaceX(0);
    plot.SetDecPlaceY(0);
    plot.SetDecPlaceZ(1);
    plot.SetViewAngles(62, 35);
    plot.SetMagnification(0.76);
    plot.SetScaleFactZ(0.6);
}

void AddSaddle(gallery::Sheet& sheet) {
    auto& plot = AddPlot(sheet, "A saddle in a wire frame; heights that are NaN leave a hole", 438, 320);
    plot.SetRange(-1.2, 1.2, -1.2, 1.2, -1.8, 1.8);
    Sample(plot, 25, [](double x, double y) {
        // The nodes are 0.1 apart, so the hole takes 21 of them: the five by five around the
        // centre without its four corners, which lie 0.28 away.
        return std::hypot(x, y) < 0.25 ? std::numeric_limits<double>::quiet_NaN() : x * x - y * y;
    });
    SetColors(plot, -1.4, 1.4, {PackRGB(20, 110, 105), PackRGB(240, 240, 225), PackRGB(175, 115, 35)});
    plot.SetColorMesh(PackRGB(90, 90, 90));
    plot.SetBoundBoxStyle(bbFrame);
    plot.SetDecPlaceZ(1);
    plot.SetViewAngles(52, 24);
    plot.SetMagnification(0.72);
    plot.SetScaleFactZ(0.5);
}

void Build(gallery::Sheet& sheet) {
    AddPotential(sheet);
    sheet.NextRow();
    AddRipple(sheet);
    AddSaddle(sheet);
}

const gallery::Page page{"TPlot3D", "A matrix as a colour-coded surface that the mouse turns.", Build};

}  // namespace
