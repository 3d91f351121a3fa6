/*
 * Sets up the linear mapping between world values, or their logarithms, and pixels. The
 * constructor works out the factors that ToExactPixel and ToWorld use; Horizontal and Vertical
 * choose the pixels for it.
 */
#include <orv/charts/zezave/scalemap.h>

namespace orv::zezave {

ScaleMap::ScaleMap(const AxisRange& range, double lowPixel, double highPixel, int underflowPixel)
    : range_(range), lowPixel_(lowPixel), underflowPixel_(underflowPixel) {
    const long double origin = range.logarithmic ? std::log(range.low) : range.low;
    const long double span = range.logarithmic ? std::log(range.high / range.low) : range.high - range.low;
    // The factors stay zero here, so finite values land on `lowPixel_` instead of causing a
    // division by zero.
    if (!std::isfinite(origin) || !std::isfinite(span) || span == 0) return;
    origin_ = origin;
    factor_ = (highPixel - lowPixel) / span;
    halfOrigin_ = static_cast<double>(origin / 2);
    halfOriginRest_ = static_cast<double>(origin / 2 - halfOrigin_);
    twiceFactor_ = static_cast<double>(2 * factor_);
}

ScaleMap ScaleMap::Horizontal(const AxisRange& range, int left, int right, int width) {
    // A mirrored axis has its small values at the right, so those too small to show go to that
    // side.
    const int underflow = range.low > range.high ? width : 0;
    return right > left ? ScaleMap(range, left, right, underflow)
                        : ScaleMap(range, width / 2.0, width / 2.0, underflow);
}

ScaleMap ScaleMap::Vertical(const AxisRange& range, int top, int bottom, int height) {
    const int underflow = range.low > range.high ? 0 : height;
    // Rows count downwards, so the factor is negative: 0..10 between rows 120 and 20 puts 3 at row
    // 90.
    return bottom > top ? ScaleMap(range, bottom, top, underflow)
                        : ScaleMap(range, height / 2.0, height / 2.0, underflow);
}

double ScaleMap::ToWorld(double pixel) const {
    if (factor_ == 0) return static_cast<double>(range_.low);
    const long double value = origin_ + (pixel - lowPixel_) / factor_;
    // On a logarithmic axis 1..100 over pixels 0..200, pixel 100 gives 10.
    return static_cast<double>(range_.logarithmic ? std::exp(value) : value);
}

PlotMap::PlotMap(const PlotGeometry& geometry, const AxisRange& rangeX, const AxisRange& rangeY)
    : area(geometry),
      x(ScaleMap::Horizontal(rangeX, geometry.left, geometry.right, geometry.width)),
      y(ScaleMap::Vertical(rangeY, geometry.top, geometry.bottom, geometry.height)) {}

}  // namespace orv::zezave
