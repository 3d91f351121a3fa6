// How the surface plot's cube is seen: a parallel projection after a turn about z and a tilt about x.
//
// The cube has edges of 300 units and its middle at the origin; x and y are level and z points up.
#pragma once

#include <orv/charts/common/cube.h>
#include <orv/charts/common/pixels.h>

namespace orv::plot3d {

inline constexpr double kCubeEdge = 300;
inline constexpr double kMinMagnification = 0.001;
inline constexpr double kMaxMagnification = 3;

/// The settings that place the cube before the viewer. Angles are in degrees.
struct View {
    double tilt = 60;  ///< 0 looks from above, 90 from the side, 180 from below.
    double turn = 15;
    double magnification = 1;  ///< Pixels per unit.
    cube::Triple stretch{1, 1, 1};
};

/// The same angle within 0..360. Both ends occur: 360 and -360 give 360, 720 gives 0.
double WrapAngle(double degrees);

/// Takes points of the cube to pixels.
class Projection {
public:
    Projection(const View& view, TPoint centre);

    /// The view, with its angles within 0..360.
    const View& Seen() const { return view_; }

    /// The pixel at which the middle of the cube appears.
    TPoint Centre() const { return centre_; }

    /// How far right of and below the centre a point appears, before rounding.
    PixelPos OffsetOf(const cube::Triple& point) const {
        return {Along(rotation_[0], point) * view_.magnification,
                Along(rotation_[1], point) * view_.magnification};
    }

    /// The pixel of a point, which may lie far outside the control.
    TPoint ToScreen(const cube::Triple& point) const {
        const PixelPos offset = OffsetOf(point);
        return FarPixel(PixelPos{offset.x + centre_.X, offset.y + centre_.Y});
    }

    /// Grows towards the viewer.
    double Depth(const cube::Triple& point) const { return Along(rotation_[2], point); }

    /// The cube on the screen.
    cube::Outline CubeOutline() const;

    /// The corner at the foot of the upright edge that stands furthest to the right.
    int RightmostCorner() const;

private:
    double Along(const cube::Triple& direction, const cube::Triple& point) const {
        const cube::Triple& stretch = view_.stretch;
        return stretch[0] * point[0] * direction[0] + stretch[1] * point[1] * direction[1] +
               stretch[2] * point[2] * direction[2];
    }

    View view_;
    TPoint centre_;
    std::array<cube::Triple, 3> rotation_;  // The directions of screen x, screen y and depth.
};

}  // namespace orv::plot3d
