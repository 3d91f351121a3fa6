/*
 * Paints the plot on the screen and on the printer through one path, DrawPicture, which clears the
 * canvas, draws the box with the data in it and adds the frame last. Nothing is sorted by depth:
 * the order of the drawing calls alone decides what covers what.
 */
#include <orv/charts/common/export.h>
#include <orv/charts/common/marks.h>
#include <orv/charts/rot3d.h>
#include <orv/gui/printer.h>

#include <algorithm>

namespace orv {
namespace {

// From the tip of an axis to the middle of its name, in units of the model.
constexpr int kNameDistance = 50;

// Z, Y and X: where they overlap, X lies on top.
constexpr std::array<std::size_t, 3> kAxisOrder{2, 1, 0};

rot3d::Position OnAxis(std::size_t axis, int distance) {
    rot3d::Position position{};
    position[axis] = distance;
    return position;
}

}  // namespace

void TRot3D::Paint() {
    ShowPicture([this](TCanvas& canvas) { DrawPicture(canvas); });
}

void TRot3D::Printit(double scaleF, bool blackWhite) {
    RunPrintJob([&] {
        // Has a name so that it lives until the drawing is done; a temporary would be destroyed
        // before it starts.
        const PrinterMapping mapping(scaleF);
        DrawPicture(Printer().Canvas(), blackWhite);
    });
}

void TRot3D::DrawMarkOnCanvas(TCanvas& canvas, std::uint8_t mark, int x, int y) const {
    DrawMark(canvas, mark, x, y);
}

void TRot3D::DrawPicture(TCanvas& canvas, bool blackWhite) const {
    InitGraf(canvas, blackWhite);
    ConstructDataBmp(canvas, blackWhite);
    ConstructFrame(canvas);
}

void TRot3D::InitGraf(TCanvas& canvas, bool blackWhite) const {
    ClearPicture(canvas, blackWhite ? clWhite : background_);
}

// Faces, axes and hidden edges go under the data, front edges and axis names over them.
void TRot3D::ConstructDataBmp(TCanvas& canvas, bool blackWhite) const {
    const cube::Outline outline = CurrentProjection().CubeOutline(halfBox_);
    cube::DrawFaces(canvas, outline, box_);
    if (showAxes_) DrawAxes(canvas);
    cube::DrawHiddenEdges(canvas, outline, box_);

    canvas.Font().SetName(Font().Name());
    canvas.Font().SetStyle(textFontStyle_);
    canvas.Font().SetSize(textMarkSize_);
    model_.Draw(canvas, CurrentProjection(), blackWhite ? std::optional(clBlack) : std::nullopt);

    cube::DrawFrontEdges(canvas, outline, box_);
    if (showAxes_) DrawAxisNames(canvas);
}

void TRot3D::DrawAxes(TCanvas& canvas) const {
    const auto drawUpTo = [&](std::size_t axis, int distance, TColor color) {
        const TPoint end = CurrentProjection().ToScreen(OnAxis(axis, distance));
        canvas.Pen().SetColor(color);
        canvas.LineTo(end.X, end.Y);
    };
    for (const std::size_t axis : kAxisOrder) {
        canvas.SetPenPos(centre_);
        // The second stroke goes on where the first left the pen: with axSize_ 700 and halfBox_
        // 500 they end at 500 and 700, with axSize_ 300 both end at 300.
        drawUpTo(axis, std::min(axSize_, halfBox_), box_.hiddenEdge);
        drawUpTo(axis, axSize_, box_.edge);
    }
}

void TRot3D::DrawAxisNames(TCanvas& canvas) const {
    // Until here the canvas has the size and style meant for the marks.
    canvas.SetFont(Font());
    canvas.Brush().SetStyle(bsClear);
    for (const std::size_t axis : kAxisOrder) {
        const std::string& name = axNames_[axis];
        // At a divisor of 2000 the 50 extra units are 50 * 500 / 2000, about 12 pixels, if the
        // axis lies in the plane of the screen.
        const TPoint middle = CurrentProjection().ToScreen(OnAxis(axis, axSize_ + kNameDistance));
        canvas.TextOut(middle.X - canvas.TextWidth(name) / 2, middle.Y - canvas.TextHeight() / 2, name);
    }
}

}  // namespace orv
