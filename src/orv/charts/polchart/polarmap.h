// The mapping between radius and angle, and the pixels of the control.
//
//     const PolarMap map({.pole = {120, 80}}, 160);
//     map(1, 90);  // (120, 160): angles run clockwise from the right
#pragma once

#include <orv/charts/common/pixels.h>

#include <cmath>
#include <numbers>

namespace orv::polchart {

/// The settings that decide where a point of the data lies.
struct PolarView {
    TPoint pole;
    double rangeLow = 0;   ///< The radius at the pole.
    double rangeHigh = 1;  ///< The radius at the outer circle; never equal to `rangeLow`, but it may be less.
    double magnification = 1;
    double angleOffset = 0;  ///< Added to every angle.
    bool degrees = true;
    bool clockwise = true;

    /// Radians per unit of angle.
    double AngleUnit() const { return degrees ? std::numbers::pi / 180 : 1; }
    /// 1 if angles grow towards the bottom of the screen, else -1.
    int RotSign() const { return clockwise ? 1 : -1; }
    /// Half a turn in the unit of the angles.
    double HalfTurn() const { return degrees ? 180 : std::numbers::pi; }
};

/// A point in polar coordinates.
struct PolarPoint {
    double rad = 0;
    double phi = 0;
};

/// A view fitted to a chart of some size.
class PolarMap {
public:
    PolarMap() = default;

    /// `extent` is the shorter side of the chart area, which the outer circle spans at magnification 1.
    PolarMap(const PolarView& view, int extent)
        : view_(view), outerRadius_(std::max(extent, 0) * view.magnification / 2) {}

    const PolarView& View() const { return view_; }
    TPoint Pole() const { return view_.pole; }

    /// The distance of `rangeHigh` from the pole, in pixels.
    double OuterRadius() const { return outerRadius_; }

    /// The distance of a radius from the pole, in pixels; 0 for one that lies before `rangeLow`.
    double PixelRadius(double rad) const {
        // Extended precision holds the difference of any two bounds. The limit keeps the direction of an
        // infinite radius, where infinity times a sine of 0 would lose it.
        constexpr long double kFarthest = 1e15;
        const long double low = view_.rangeLow;
        const long double share = (rad - low) / (view_.rangeHigh - low);
        return static_cast<double>(std::clamp<long double>(share, 0, kFarthest)) * outerRadius_;
    }

    /// The unit vector on the screen of the angle `phi`.
    PixelPos Direction(double phi) const {
        const double angle = (phi + view_.angleOffset) * view_.AngleUnit();
        return {std::cos(angle), std::sin(angle) * view_.RotSign()};
    }

    /// The position `distance` pixels from the pole at the angle `phi`.
    PixelPos AtDistance(double distance, double phi) const {
        const PixelPos direction = Direction(phi);
        return {view_.pole.X + distance * direction.x, view_.pole.Y + distance * direction.y};
    }

    /// The position of a point of the data.
    PixelPos operator()(double rad, double phi) const { return AtDistance(PixelRadius(rad), phi); }

    /// The point at a pixel, with its angle from 0 up to, but not including, one turn. Without an area every
    /// radius is `rangeLow`.
    PolarPoint PointAt(TPoint pixel) const;

private:
    PolarView view_;
    double outerRadius_ = 0;
};

}  // namespace orv::polchart
