// The device behind the printer: a `QPainter` that is open for the length of a job.
#pragma once

#include <orv/gui/canvas/vectordevice.h>

#include <QPainter>
#include <QPrinter>

namespace orv::detail {

// Keeps one print job at a time, with Active() telling whether the painter is open. Begin opens
// the job, NewPage and the drawing calls need it, and End or Abort closes it. The drawing
// overrides receive shapes from VectorDevice or the caller and hand them to Qt. Scale and origin
// belong to the job and start afresh with the next Begin.
class PrinterDevice final : public VectorDevice {
public:
    QPrinter& Sheet() { return printer_; }

    void Begin();
    void NewPage();
    void End();
    void Abort();
    bool Active() const { return painter_.isActive(); }

    void SetMapping(TPoint windowExt, TPoint viewportExt);
    TPoint Origin() const { return origin_; }
    void SetOrigin(TPoint origin);

    void Stroke(std::span<const TPoint> points, const TPen& pen, bool goesOn) override;
    void Arc(const EllipseArc& arc, const TPen& pen) override;
    void PolygonExact(std::span<const TPointF> points, const TPen& pen, const TBrush& brush) override;
    void RectangleExact(const TRectF& box, const TPen& pen, const TBrush& brush) override;
    void EllipseExact(const TRectF& box, const TPen& pen, const TBrush& brush) override;
    void Pie(const EllipseArc& arc, const TPen& pen, const TBrush& brush) override;
    void Fill(const TRect& box, const TBrush& brush) override;
    void Text(TPoint corner, std::string_view text, Typeface& face, TColor color) override;
    void Blit(const TRect& to, PixelView source, const TRect& from, TCopyMode mode) override;
    void Clip(const std::optional<TRect>& rect) override;
    bool IsPrinter() const override { return true; }

private:
    // Draws a single point as a dot, and needs at least one.
    void DrawLine(std::span<const TPointF> points, const TPen& pen) override;

    void RequireJob() const;
    QPainter& Painter();
    QPainter& Painter(const QPen& pen, const QBrush& brush);
    void SetView(double scale, TPoint origin);

    QPrinter printer_{QPrinter::HighResolution};
    // Declared after the printer and so destroyed before it; a painter must not outlive the device
    // it is open on.
    QPainter painter_;
    // Changed together with the origin in SetView, so that both match the painter's transform.
    double scale_ = 1;
    TPoint origin_;
};

}  // namespace orv::detail
