/*
 * Paints the plot from back to front, so that later parts cover earlier ones: background, cube
 * faces and hidden edges, surface, front edges, axes. The surface is projected anew for each
 * picture and stays in surface_ for picking by the mouse.
 */
#include <orv/charts/plot3d.h>

namespace orv {

void TPlot3D::Paint() {
    if (suppressPaint_ || (!Visible() && !IsDesigning())) return;
    ShowPicture([this](TCanvas& canvas) { DrawPicture(canvas); });
}

void TPlot3D::DrawPicture(TCanvas& canvas) {
    InitGraf(canvas);
    ConstructDataBmp(canvas);
    ConstructFrame(canvas);
}

void TPlot3D::InitGraf(TCanvas& canvas) const {
    ClearPicture(canvas, background_);
}

void TPlot3D::ProjectGrid() {
    surface_ = std::make_shared<plot3d::Surface>(grid_, RangeZLow(), RangeZHigh(),
                                                 plot3d::Projection(view_, centre_));
}

void TPlot3D::ConstructDataBmp(TCanvas& canvas) {
    const plot3d::Projection projection(view_, centre_);
    const cube::Outline outline = projection.CubeOutline();
    cube::DrawFaces(canvas, outline, box_);
    cube::DrawHiddenEdges(canvas, outline, box_);

    ProjectGrid();
    // This second owner keeps the surface alive while event handlers run, even if one of them
    // leads to a new projection.
    const auto surface = surface_;
    // A cell handler may have exchanged the canvas, so the rest is drawn on the one that comes
    // back.
    TCanvas& target = surface->Draw(canvas, style_, CellHook());

    cube::DrawFrontEdges(target, outline, box_);
    plot3d::DrawAxes(target, axes_, projection, LabelHook());
    Fire(OnDataRendered, *this, target);
}

// Without a handler the hook is empty and the cells are drawn without a call. A handler that sets
// handled keeps the cell from being drawn.
plot3d::Surface::CellHook TPlot3D::CellHook() {
    if (!OnBeforeRenderPolygon) return {};
    return [this](TCanvas*& canvas, plot3d::GridIndex cell, const TQuad& quad, TColor& color) {
        bool handled = false;
        Fire(OnBeforeRenderPolygon, *this, canvas, handled, cell.column, cell.row, quad, color);
        return handled;
    };
}

plot3d::LabelHook TPlot3D::LabelHook() {
    return [this](TCanvas*& canvas, TP3ScaleKind kind, std::string& label, TPoint tick) {
        Fire(OnBeforeDrawScaleLabel, *this, canvas, kind, label, tick.X, tick.Y);
    };
}

}  // namespace orv
