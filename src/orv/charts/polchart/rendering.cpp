// The polar chart's share of the picture: background, grid, frame and the polar cross-hair.
#include <orv/charts/common/figures.h>
#include <orv/charts/polchart.h>

namespace orv {

using namespace polchart;

void TPolChart::ConstructChartBmp(TCanvas& canvas) {
    PaintWindow(canvas);
    // `map_` is rebuilt from the current view and plot size before the steps that draw with it;
    // while the control is loading, the old mapping stays.
    AdjustScaling();
}

void TPolChart::InitGraf(TCanvas& canvas, int left, int top) {
    const TRect area = SizeDataBmp(canvas, left, top);
    canvas.SetPen({});
    canvas.SetBrush({});
    canvas.Brush().SetColor(ChartColor());
    canvas.Rectangle(area);
}

TCanvas& TPolChart::DrawGrid(TCanvas& canvas, TPoint) {
    const auto announce = [this](TCanvas*& target, TpcScaleKind scale, std::string& text, TPoint anchor) {
        Fire(OnBeforeDrawScaleLabel, *this, target, scale, text, anchor.X, anchor.Y);
    };
    // Inside the frame.
    const PixelArea area = PlotArea();
    // The frame lines take the outermost pixels of the plot area. At a width of 200 they stand at
    // x = 0 and x = 199, and the labels get 1 to 199.
    const TRect labelArea{area.left + 1, area.top + 1, area.right - 1, area.bottom - 1};
    return DrawPolarGrid(canvas, map_, grid_, {GridColor(), ScaleColor(), ChartColor(), Font()}, labelArea,
                         announce);
}

void TPolChart::DrawItems(ItemPainter& painter, const Item* start) {
    painter.Paint(start, map_);
}

void TPolChart::FinishData(TCanvas& canvas, TPoint origin) {
    TCanvas* chosen = &canvas;
    Fire(OnDataRendered, *this, chosen, -origin.Y, -origin.X);
    // A handler may put another canvas in `chosen`, and the frame then goes there; if it leaves
    // null, the frame falls back to `canvas`.
    TCanvas& target = chosen ? *chosen : canvas;

    const PixelArea frame = FrameLines();
    const TPoint last = origin + TPoint{frame.right, frame.bottom};
    target.SetPen({});
    target.Polyline({origin, {last.X, origin.Y}, last, {origin.X, last.Y}, origin});
}

PixelArea TPolChart::FrameLines() const {
    const PixelArea area = PlotArea();
    return {area.left, area.top, area.right - 1, area.bottom - 1};
}

void TPolChart::DrawCrossHair(TCanvas& canvas, const TpcCrossHair& crossHair) {
    if (crossHair.Mode() != chPolar) return BasicChart::DrawCrossHair(canvas, crossHair);

    // Beyond the limit the circle is out of sight, and the ray keeps its direction.
    const double radius = std::min<double>(map_.PixelRadius(crossHair.PosRad()), kFarPixelLimit);
    // The ray reaches at least the outer circle: with a radius of 40 and an outer radius of 80 it
    // is 80 long, while the circle is drawn at 40.
    const PixelPos rayEnd = map_.AtDistance(std::max(radius, map_.OuterRadius()), crossHair.PosPhi());
    // A NaN angle or radius carries through to `rayEnd`, so this test comes before both the ray
    // and the circle.
    if (!rayEnd.IsDefined()) return;
    // Without a clear brush the ellipse would fill its inside and cover the picture.
    canvas.Brush().SetStyle(bsClear);
    canvas.Polyline({map_.Pole(), FarPixel(rayEnd)});
    canvas.Ellipse(figures::Around(map_.Pole(), RoundWithin(radius, kFarPixelLimit)));
}

}  // namespace orv
