// The geometry of an arc, shared by all devices.
#pragma once

#include <orv/gui/canvas/device.h>

#include <cmath>
#include <numbers>

namespace orv::detail {

/// The angle between two rays from the centre of an ellipse. Coordinates are those of pixel centres.
class Sector {
public:
    explicit Sector(const EllipseArc& arc)
        : centreX_((double(arc.box.Left) + arc.box.Right - 1) / 2),
          centreY_((double(arc.box.Top) + arc.box.Bottom - 1) / 2),
          radiusX_(centreX_ - arc.box.Left),
          radiusY_(centreY_ - arc.box.Top),
          start_(RayThrough(arc.start.X, arc.start.Y)),
          end_(RayThrough(arc.end.X, arc.end.Y)),
          whole_(Cross(start_, end_) == 0 && start_.x * end_.x + start_.y * end_.y >= 0) {}

    bool Contains(double x, double y) const {
        const Ray ray = RayThrough(x, y);
        const bool afterStart = Cross(start_, ray) >= 0;
        const bool beforeEnd = Cross(ray, end_) >= 0;
        return whole_ || (Cross(start_, end_) > 0 ? afterStart && beforeEnd : afterStart || beforeEnd);
    }

    /// In radians, counterclockwise, on the circle of which the ellipse is a stretched copy.
    double StartAngle() const { return AngleOf(start_); }

    /// Above 0, and at most a full turn.
    double Sweep() const {
        const double sweep = whole_ ? 0 : AngleOf(end_) - AngleOf(start_);
        return sweep > 0 ? sweep : sweep + 2 * std::numbers::pi;
    }

    TPoint Centre() const { return Nearest(centreX_, centreY_); }

    TPoint PointAt(double angle) const {
        return Nearest(centreX_ + radiusX_ * std::cos(angle), centreY_ - radiusY_ * std::sin(angle));
    }

private:
    struct Ray {
        double x;
        double y;  // upwards
    };

    static double Cross(Ray a, Ray b) { return a.x * b.y - a.y * b.x; }
    static TPoint Nearest(double x, double y) { return {int(std::floor(x + 0.5)), int(std::floor(y + 0.5))}; }

    Ray RayThrough(double x, double y) const { return {x - centreX_, centreY_ - y}; }
    double AngleOf(Ray ray) const { return std::atan2(ray.y * radiusX_, ray.x * radiusY_); }

    double centreX_;
    double centreY_;
    double radiusX_;
    double radiusY_;
    Ray start_;
    Ray end_;
    bool whole_;
};

}  // namespace orv::detail
