// What the metafile and the printer have in common: they take figures, not pixels, and keep the
// fractions of points that come with them.
#pragma once

#include <orv/gui/canvas/device.h>

#include <vector>

namespace orv::detail {

class VectorDevice : public Device {
public:
    /// Gathers connected lines into one polyline, so that dashes and joins run through.
    void Stroke(std::span<const TPoint> points, const TPen& pen, bool goesOn) override;
    void StrokeExact(std::span<const TPointF> points, const TPen& pen) override;

    void Polygon(std::span<const TPoint> points, const TPen& pen, const TBrush& brush) final;
    void Rectangle(const TRect& box, const TPen& pen, const TBrush& brush) final;
    void Ellipse(const TRect& box, const TPen& pen, const TBrush& brush) final;

    /// Pixels become small squares, which grow with the drawing.
    void SetPixel(TPoint at, TColor color) final;
    void StampPixels(TPoint corner, std::span<const std::uint8_t> rows, TColor color) final;
    void StampShape(std::span<const TPoint> shape, std::span<const TPoint> centres, TColor color) final;

    void SetShift(TPointF shift) final { shift_ = shift; }

protected:
    /// Passes on the gathered lines. It is due before anything else is drawn or changed.
    void FlushLine();

    /// No two neighbouring points are equal; a single point stands for a line of no length.
    virtual void DrawLine(std::span<const TPointF> points, const TPen& pen) = 0;

    /// Where a point or a box of the canvas lies, with the shift.
    TPointF Exact(TPoint point) const { return {point.X + shift_.X, point.Y + shift_.Y}; }
    TRectF Exact(const TRect& box) const {
        return {box.Left + shift_.X, box.Top + shift_.Y, box.Right + shift_.X, box.Bottom + shift_.Y};
    }
    TPointF Shifted(TPointF point) const { return point + shift_; }
    TRectF Shifted(const TRectF& box) const {
        return {box.Left + shift_.X, box.Top + shift_.Y, box.Right + shift_.X, box.Bottom + shift_.Y};
    }

    /// The factor of an isotropic mapping: the smaller of the two ratios. Raises unless both are positive.
    static double IsotropicScale(TPoint windowExt, TPoint viewportExt);

private:
    void Gather(TPointF point);

    std::vector<TPointF> line_;
    TPen linePen_;
    TPointF shift_;
};

}  // namespace orv::detail
