// The Cartesian chart's share of the picture: title, axes, background, grid and frame.
#include <orv/charts/zezave.h>
#include <orv/charts/zezave/caption.h>
#include <orv/charts/zezave/grid.h>

namespace orv {

using namespace zezave;

// The range and the date format are filled in at each call, so whatever `scale` holds for them is
// overwritten.
AxisSettings TZEzave::Axis::Settings() const {
    AxisSettings settings = scale;
    settings.range = bounds.Range();
    settings.dateTime = dateLabel.Settings();
    return settings;
}

// The callback captures `this`, so the painter must not outlive the chart.
AxisPainter TZEzave::AxisPainterOn(TCanvas& canvas) {
    return {canvas, map_, [this](TCanvas& target, TScaleType side, double value, int x, int y) {
                Fire(OnScaleTickDrawn, *this, target, side, value, x, y);
            }};
}

void TZEzave::ConstructChartBmp(TCanvas& canvas) {
    // Ticks are recorded anew in each pass. DrawGrid reads them where the grid spacing is 0, so
    // the axes have to be painted before the grid.
    x_.ticks.Clear();
    y_.ticks.Clear();
    AdjustScaling();
    PaintWindow(canvas);

    canvas.Pen().SetColor(ScaleColor());
    canvas.Brush().SetStyle(bsClear);
    // The font is set before the title is measured, since its width and height decide where it
    // goes.
    canvas.SetFont(Font());
    const TPoint title = TitlePosition(map_.area, TitleLayoutOn(canvas), canvas.TextWidth(caption_),
                                       canvas.TextHeight(caption_));
    canvas.TextOut(title.X, title.Y, caption_);

    const AxisPainter painter = AxisPainterOn(canvas);
    // The X axes go first because the Y axes need to know how many rows were used under the plot.
    const int rowsUnderPlot =
        painter.PaintXAxes(xAxisPos_, x_.Settings(), x_.ticks, yAxisPos_, y_.Settings());
    painter.PaintYAxes(yAxisPos_, y_.Settings(), {xAxisPos_, classicLayout_, rowsUnderPlot}, y_.ticks);
    Fire(OnScalesRendered, *this, canvas, 0, 0);
}

void TZEzave::ShowYaxInternal(TCanvas& canvas, int axisPos, long double rangeLo, long double rangeHi,
                              int minTick, int decPlace, FigType labelType, bool logScale,
                              std::string_view scaleInscript, std::string_view userTickText,
                              std::string_view axisCaption, bool recordTicks, bool leftAxis, int captionX,
                              int captionY) {
    // Starts from the chart's own Y axis, so settings without a parameter here, such as the date
    // format, are taken from it.
    AxisSettings axis = y_.Settings();
    axis.range = {rangeLo, rangeHi, logScale};
    axis.minTicks = minTick;
    axis.decPlaces = decPlace;
    axis.labelType = labelType;
    axis.inscription = scaleInscript;
    axis.userTexts = userTickText;
    axis.caption = axisCaption;
    // Without `recordTicks` the ticks that the grid reads stay as they are. With it, this axis
    // records into the same list, which is not cleared here.
    AxisPainterOn(canvas).PaintYAxis({leftAxis, axisPos, captionX, captionY}, axis,
                                     recordTicks ? &y_.ticks : nullptr);
}

void TZEzave::InitGraf(TCanvas& canvas, int left, int top) {
    const TRect area = SizeDataBmp(canvas, left, top);
    // The pen and the brush are replaced before their colours are set; the other way round the
    // colours would be lost.
    canvas.SetPen({});
    canvas.Pen().SetColor(ScaleColor());
    canvas.SetBrush({});
    canvas.Brush().SetColor(ChartColor());
    // A missing image keeps its name: the form may be opened where the file is not, or not yet.
    PaintBackground(canvas, area, background_.Settings());
}

TCanvas& TZEzave::DrawGrid(TCanvas& canvas, TPoint shift) {
    if (gridStyle_ == gsNone) return canvas;
    const auto positions = [](const Axis& axis) {
        return GridPositions(axis.bounds.Range(), axis.gridSpacing, axis.ticks.Values());
    };
    // `shift` carries the plot area's corner from control to canvas coordinates, while `map_` goes
    // on giving control pixels.
    PaintGrid(canvas, PlotArea().TopLeft() + shift, map_,
              {gridStyle_, GridColor(), positions(x_), positions(y_)});
    return canvas;
}

void TZEzave::DrawItems(ItemPainter& painter, const TDrawCan* start) {
    // The maps are copied, so all items of one pass share a projection even if `map_` changes
    // meanwhile. Positions are handed on unrounded and without the pixel limit.
    painter.Paint(start, [mapX = map_.x, mapY = map_.y](double x, double y) {
        return PixelPos{mapX.ToExactPixel(x), mapY.ToExactPixel(y)};
    });
}

void TZEzave::FinishData(TCanvas& canvas, TPoint origin) {
    const PlotGeometry area = Geometry();
    // The offsets, top before left, lead from canvas to control pixels: a plot area at column 50
    // and row 20, drawn at the canvas origin, gives 20 and 50.
    Fire(OnDataRendered, *this, canvas, area.top - origin.Y, area.left - origin.X);

    const int right = origin.X + area.PlotWidth();
    const int bottom = origin.Y + area.PlotHeight();
    // Handlers of the event have had the canvas, so the pen is set up afresh. The frame comes
    // after them and covers what they drew on the edge.
    canvas.SetPen({});
    canvas.Pen().SetColor(ScaleColor());
    canvas.Polyline({origin, {right, origin.Y}, {right, bottom}, {origin.X, bottom}, origin});
}

}  // namespace orv
