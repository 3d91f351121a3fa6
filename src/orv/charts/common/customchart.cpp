/*
 * Builds the chart's picture in memory and puts it on the control. Paint has PaintLayers draw the
 * chart layer, then the data layer, and join them; DrawFinish shows the result and adds
 * cross-hairs and rubber band, which therefore never enter the bitmaps. RepaintPlotArea renews the
 * data layer alone. The flag painting_ is set while layers are drawn, and both entry points return
 * at once when they find it set.
 */
#include <orv/charts/common/customchart.h>
#include <orv/charts/common/marks.h>
#include <orv/runtime/scopeguard.h>

namespace orv {

TCustomChart::TCustomChart(TOwner owner, Manner manner) : TGraphicControl(owner), manner_(manner) {
    shadow_.outlined = manner.outlinedShadow;
    TGraphicControl::SetBounds(0, 0, 240, 160);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// A wait for the mouse box may still be running and can outlive the chart, so it is ended here.
TCustomChart::~TCustomChart() {
    MouseBoxAbort();
}

// Widths outside the range are clamped, so -5 becomes 0. The frame is updated before the repaint,
// which reads the plot area, and also when AutoRedraw is off.
void TCustomChart::SetShadowWidth(int value) {
    shadow_.width = std::clamp(value, 0, Shadow::kMaxWidth);
    FrameChanged();
    StyleChanged(*this);
}

void TCustomChart::StyleChanged(TObject&) {
    if (autoRedraw_ || IsDesigning()) Paint();
}

void TCustomChart::Loaded() {
    TGraphicControl::Loaded();
    AdjustScaling();
    Paint();
}

void TCustomChart::Paint() {
    if (IsLoading() || painting_) return;
    // The picture is out of date until the chart is shown again.
    if (!Visible() && !IsDesigning()) return Invalidate();
    PaintLayers(chartBmp_, dataBmp_, false);
    DrawFinish(0, 0, chartBmp_);
}

void TCustomChart::RepaintPlotArea() {
    if (painting_) return;
    PaintDataLayer(dataBmp_, false);
    ShowDataBmp();
}

void TCustomChart::ShowDataBmp() {
    const PixelArea area = PlotArea();
    DrawFinish(area.left, area.top, dataBmp_);
}

// Exports pass bitmaps of their own, so the picture kept for the screen is not drawn over. The
// data layer goes on last, at the plot area's corner.
void TCustomChart::PaintLayers(TBitmap& picture, TBitmap& dataLayer, bool blackWhite) {
    // Event handlers run meanwhile, and a setting that one of them changes would start the picture anew.
    const ScopedValue painting(painting_, true);
    picture.SetSize(Width(), Height());
    ConstructChartBmp(picture.Canvas());
    PaintDataLayer(dataLayer, blackWhite);
    const PixelArea area = PlotArea();
    picture.Canvas().Draw(area.left, area.top, dataLayer);
}

void TCustomChart::PaintDataLayer(TBitmap& bitmap, bool blackWhite) {
    const ScopedValue painting(painting_, true);
    const TRect area = SizeDataBmp(bitmap.Canvas(), 0, 0);
    bitmap.SetSize(area.Width(), area.Height());
    // The bitmap holds the plot area alone, so its corner is (0, 0) here, not the plot area's
    // place in the control.
    InitGraf(bitmap.Canvas(), 0, 0);
    PaintData(bitmap.Canvas(), {}, blackWhite);
}

// Pen and brush start from their defaults, so nothing set by earlier drawing carries over. Both
// take the window colour, which leaves no visible border.
void TCustomChart::PaintWindow(TCanvas& canvas) {
    canvas.SetPen({});
    canvas.SetBrush({});
    canvas.Pen().SetColor(colors_.window);
    canvas.Brush().SetColor(colors_.window);
    canvas.Rectangle(ClientRect());
    PaintShadow(canvas, shadow_, Width(), Height());
}

TRect TCustomChart::SizeDataBmp(const TCanvas& canvas, int left, int top) {
    const PixelArea area = PlotArea();
    // The edges of a PixelArea are inclusive, hence the + 1: from 40 to 199 there are 160 columns.
    // This sizes dataBmp_ even when the drawing goes to another canvas; the printer's trim affects
    // only the returned rectangle, here 159 wide.
    dataBmp_.SetSize(area.right - area.left + 1, area.bottom - area.top + 1);
    // On paper the last row and column would stand out beyond the axes.
    const int trim = canvas.IsPrinter() ? 1 : 0;
    return {left, top, left + std::max(0, dataBmp_.Width() - trim),
            top + std::max(0, dataBmp_.Height() - trim)};
}

// Uses the same inclusive count as SizeDataBmp; the two must change together.
bool TCustomChart::DataBmpFits() const {
    const PixelArea area = PlotArea();
    return dataBmp_.Width() == area.right - area.left + 1 && dataBmp_.Height() == area.bottom - area.top + 1;
}

void TCustomChart::DrawFinish(int left, int top, const TBitmap& bitmap) {
    // The control's canvas is itself off the screen, so the cross-hairs can go straight onto it.
    TCanvas& canvas = Canvas();
    // The clip keeps the cross-hairs within the bitmap's rectangle, which is the plot area when
    // ShowDataBmp calls. The guard lifts it on every way out.
    canvas.SetClipRect(TRect{left, top, left + bitmap.Width(), top + bitmap.Height()});
    const ScopeGuard unclip([&] { canvas.SetClipRect(std::nullopt); });
    canvas.Draw(left, top, bitmap);
    PaintCrossHairs(canvas);
    band_.Invert(canvas);
    canvas.SetPen({});
    canvas.SetBrush({});
}

void TCustomChart::DrawMarkOnCanvas(TCanvas& canvas, std::uint8_t markType, int x, int y) {
    DrawMark(canvas, markType, x, y);
}

// The pixel counts from the control's corner, not from that of the data bitmap.
TPoint TCustomChart::ToPixel(double x, double y) const {
    TPoint pixel;
    R2M(x, y, pixel.X, pixel.Y);
    return pixel;
}

auto TCustomChart::ToData(TPoint pixel) const -> DataPoint {
    DataPoint point;
    M2R(pixel.X, pixel.Y, point.x, point.y);
    return point;
}

}  // namespace orv
