// What the metafile and the printer have in common: they take figures, not pixels.
#pragma once

#include <orv/gui/canvas/device.h>

#include <vector>

namespace orv::detail {

class VectorDevice : public Device {
public:
    /// Gathers connected lines into one polyline, so that dashes and joins run through.
    void Stroke(std::span<const TPoint> points, const TPen& pen, bool goesOn) override;

    /// Pixels become small squares, which grow with the drawing.
    void SetPixel(TPoint at, TColor color) final;
    void StampPixels(TPoint corner, std::span<const std::uint8_t> rows, TColor color) final;
    void StampShape(std::span<const TPoint> shape, std::span<const TPoint> centres, TColor color) final;

protected:
    /// Passes on the gathered lines. It is due before anything else is drawn or changed.
    void FlushLine();

    /// No two neighbouring points are equal; a single point stands for a line of no length.
    virtual void DrawLine(std::span<const TPoint> points, const TPen& pen) = 0;

    /// The factor of an isotropic mapping: the smaller of the two ratios. Raises unless both are positive.
    static double IsotropicScale(TPoint windowExt, TPoint viewportExt);

private:
    std::vector<TPoint> line_;
    TPen linePen_;
};

}  // namespace orv::detail
