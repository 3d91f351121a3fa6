/*
 * Turns three angles into a matrix of whole numbers from -500 to 500 and derives from it how the
 * box appears: its corners in pixels, the corner in front and the shades.
 */
#include <orv/charts/rot3d/projection.h>
#include <orv/runtime/arithmetic.h>

#include <cmath>
#include <utility>

namespace orv::rot3d {
namespace {

constexpr int kMatrixUnit = 500;

Position Scaled(double x, double y, double z) {
    return {Round(kMatrixUnit * x), Round(kMatrixUnit * y), Round(kMatrixUnit * z)};
}

}  // namespace

RotMatrix RotationBy(const cube::Triple& angles, TAxDir handedness) {
    const auto sineAndCosine = [](double degrees) {
        return std::pair{std::sin(cube::Radians(degrees)), std::cos(cube::Radians(degrees))};
    };
    const auto [sinX, cosX] = sineAndCosine(angles[0]);
    const auto [sinY, cosY] = sineAndCosine(angles[1]);
    const auto [sinZ, cosZ] = sineAndCosine(angles[2]);
    RotMatrix rotation{
        Scaled(cosZ * cosY, sinY * sinX * cosZ - sinZ * cosX, sinZ * sinX + cosZ * sinY * cosX),
        Scaled(sinZ * cosY, cosZ * cosX + sinZ * sinY * sinX, sinZ * sinY * cosX - cosZ * sinX),
        Scaled(-sinY, cosY * sinX, cosY * cosX)};
    // Exchanging the columns in the depth row too keeps the front corner and the shades in step
    // with the mirrored picture. With all angles zero, the first row goes from 500, 0, 0 to 0,
    // 500, 0.
    if (handedness == adRightHanded) {
        for (Position& row : rotation) std::swap(row[0], row[1]);
    }
    return rotation;
}

cube::Outline Projection::CubeOutline(int halfSize) const {
    cube::Outline outline;
    for (int corner = 0; corner < cube::kCorners; ++corner) {
        outline.corners[corner] = ToScreen(cube::CornerAt(corner, halfSize));
    }
    outline.front = cube::CornerAgainst(rotation[2]);
    // An axis along the line of sight has a depth entry of 500 or -500 and gets the full shade;
    // 250 gives half of it and 0 none.
    std::ranges::transform(rotation[2], outline.shades.begin(),
                           [](int facing) { return std::abs(facing) * cube::kFullShade / kMatrixUnit; });
    return outline;
}

}  // namespace orv::rot3d
