/*
 * Computes the extents of display items, maps their points and finds the nearest one.
 * `LLCalcExtents` feeds the coordinates to two independent `AxisExtent` objects, which widen the
 * result in linear or logarithmic terms. The scaling functions all go through `LLScaleItem`, and
 * the search supplies a distance to `FindNearestItem`. What `X2` and `Y2` mean depends on the
 * shape, so the shape is tested before they are used.
 */
#include <orv/charts/common/listqueries.h>

namespace orv {
namespace {

// The values that one axis has to show.
class AxisExtent {
public:
    explicit AxisExtent(bool logarithmic) : logarithmic_(logarithmic) {}

    void Include(double value) {
        // Each axis judges its own coordinate: a point with an infinite x still counts along y.
        if (!std::isfinite(value) || (logarithmic_ && value <= 0)) return;
        low_ = std::min<long double>(low_, value);
        high_ = std::max<long double>(high_, value);
    }

    // The bounds with `share` of the span added at each end; never equal, and always finite.
    std::pair<double, double> Bounds(double share) const {
        // The bounds start out crossed, so low above high means that no value was included.
        if (low_ > high_) return logarithmic_ ? std::pair(0.1, 10.0) : std::pair(-1.0, 1.0);
        auto [low, high] = Widened(std::isfinite(share) ? share : 0);
        if (low == high) return Apart(low);
        return {low, high};
    }

private:
    static double Limited(long double value) {
        return static_cast<double>(std::clamp<long double>(value, -RcMaxDouble, RcMaxDouble));
    }

    std::pair<double, double> Widened(double share) const {
        if (logarithmic_) {
            // Equal steps on a logarithmic axis are factors: 1 to 100 with a share of 0.5 gives
            // the factor 10, hence 0.1 to 1000.
            const long double factor = std::pow(high_ / low_, static_cast<long double>(share));
            return {Limited(low_ / factor), Limited(high_ * factor)};
        }
        const long double margin = (high_ - low_) * share;
        return {Limited(low_ - margin), Limited(high_ + margin)};
    }

    std::pair<double, double> Apart(double value) const {
        // Subtracting a step of 1 would reach zero or less here, which a logarithmic axis cannot
        // show; 0.5 becomes 0.05 to 5. Above 1 the step is harmless: 5 becomes 4 to 6.
        if (logarithmic_ && value <= 1) return {value / 10, value * 10};
        // Beside a huge value a step of 1 would be lost in rounding.
        const long double step = std::max(1.0, std::abs(value) * 1e-12);
        return {Limited(value - step), Limited(value + step)};
    }

    bool logarithmic_;
    long double low_ = RcMaxDouble;
    long double high_ = -RcMaxDouble;
};

}  // namespace

void Extents::Include(double x, double y) {
    // The order of the arguments matters: `std::min` and `std::max` return the first one if the
    // second is NaN, so the bound survives.
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
}

Extents LLCalcExtents(const TDrawCan* start, double margin, bool logX, bool logY) {
    AxisExtent alongX(logX);
    AxisExtent alongY(logY);
    const auto include = [&](double x, double y) {
        alongX.Include(x);
        alongY.Include(y);
    };
    for (const TDrawCan& item : ItemsFrom(start)) {
        const Shape shape = ShapeOf(item.ElemType);
        if (!IsPixelOffset(shape)) include(item.X, item.Y);
        if (HasSecondPoint(shape)) include(item.X2, item.Y2);
        if (shape == Shape::Ellipse) {
            // An ellipse holds half axes in `X2` and `Y2`: a centre at x = 5 with a half axis of 2
            // covers 3 to 7.
            include(item.X - item.X2, item.Y - item.Y2);
            include(item.X + item.X2, item.Y + item.Y2);
        }
    }
    const auto [minX, maxX] = alongX.Bounds(margin / 100);
    const auto [minY, maxY] = alongY.Bounds(margin / 100);
    return {minX, minY, maxX, maxY};
}

void LLScaleItem(TDrawCan& item, const AffineMap& map) {
    const Shape shape = ShapeOf(item.ElemType);
    if (!IsItemShape(shape) || IsPixelOffset(shape)) return;
    // With kx = 2 and dx = 1 a point at 3 moves to 7, while a half axis of 3 becomes 6.
    item.X = map.kx * item.X + map.dx;
    item.Y = map.ky * item.Y + map.dy;
    if (HasSecondPoint(shape)) {
        item.X2 = map.kx * item.X2 + map.dx;
        item.Y2 = map.ky * item.Y2 + map.dy;
    } else if (shape == Shape::Ellipse) {
        item.X2 *= map.kx;
        item.Y2 *= map.ky;
    }
}

void LLScaleAllItems(TDrawCan* start, const AffineMap& map) {
    for (TDrawCan& item : ItemsFrom(start)) LLScaleItem(item, map);
}

void LLScaleSelectedItems(TDrawCan* start, const AffineMap& map, std::uint8_t classNumber) {
    for (TDrawCan& item : ItemsFrom(start)) {
        // Class 255 is no wildcard here, unlike in `FindNearestItem`; it matches only items that
        // carry 255.
        if (item.ClassNum == classNumber) LLScaleItem(item, map);
    }
}

TDrawCan* LLFindNearestItemReal(TDrawCan* start, double x, double y, zezave::ItemType kind,
                                std::uint8_t classNumber, double& distance) {
    return FindNearestItem(start, kind, classNumber, distance, [=](const TDrawCan& item) {
        // The square is enough for comparing, as `FindNearestItem` takes the root at the end. A
        // NaN or infinite result is never below its current least value, so such an item is passed
        // over.
        return (item.X - x) * (item.X - x) + (item.Y - y) * (item.Y - y);
    });
}

}  // namespace orv
