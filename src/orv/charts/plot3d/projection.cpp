/*
 * Builds the rotation that takes cube points to the screen and derives from it which corners and
 * faces the viewer sees. The constructor wraps the angles and computes the matrix once; the
 * outline and corner queries only read it.
 */
#include <orv/charts/plot3d/projection.h>
#include <orv/runtime/arithmetic.h>

#include <cmath>

namespace orv::plot3d {
namespace {

std::array<cube::Triple, 3> CalcRotMatrix(double tilt, double turn) {
    const double sinX = std::sin(cube::Radians(tilt));
    const double cosX = std::cos(cube::Radians(tilt));
    const double sinZ = std::sin(cube::Radians(turn));
    const double cosZ = std::cos(cube::Radians(turn));
    std::array<cube::Triple, 3> rotation{
        {{cosZ, -sinZ, 0}, {sinZ * cosX, cosX * cosZ, -sinX}, {sinZ * sinX, cosZ * sinX, cosX}}};

    // At a right angle, rounding noise must not decide which corner is in front.
    constexpr double kNoise = 1e-6;
    // The computed cosine of 90 degrees is about 6e-17, not 0; its sign would otherwise choose the
    // corner.
    for (cube::Triple& row : rotation) {
        for (double& element : row) {
            if (std::abs(element) <= kNoise) element = 0;
        }
    }
    return rotation;
}

}  // namespace

// -90 gives 270. NaN fails both comparisons and comes back unchanged.
double WrapAngle(double degrees) {
    if (degrees > cube::kFullTurn) return std::fmod(degrees, cube::kFullTurn);
    if (degrees < 0) return std::fmod(degrees, cube::kFullTurn) + cube::kFullTurn;
    return degrees;
}

// The matrix is built from the wrapped angles in view_, so view_ must stay declared before
// rotation_.
Projection::Projection(const View& view, TPoint centre)
    : view_{WrapAngle(view.tilt), WrapAngle(view.turn), view.magnification, view.stretch},
      centre_(centre),
      rotation_(CalcRotMatrix(view_.tilt, view_.turn)) {}

cube::Outline Projection::CubeOutline() const {
    const cube::Triple& depth = rotation_[2];
    cube::Outline outline;
    for (int corner = 0; corner < cube::kCorners; ++corner) {
        outline.corners[corner] = ToScreen(cube::CornerAt(corner, kCubeEdge / 2));
    }
    outline.front = cube::Opposite(cube::CornerAgainst(depth));
    // A face seen edge-on gets shade 0, one square to the viewer the full shade.
    std::ranges::transform(depth, outline.shades.begin(),
                           [](double facing) { return Round(cube::kFullShade * std::abs(facing)); });
    return outline;
}

// Negating the screen x direction makes the corner furthest against it the rightmost one.
int Projection::RightmostCorner() const {
    return cube::CornerAgainst(cube::Triple{-rotation_[0][0], -rotation_[0][1], 0});
}

}  // namespace orv::plot3d
