// How the rotatable plot's model is seen: a parallel projection in whole numbers.
#pragma once

#include <orv/charts/common/cube.h>
#include <orv/charts/common/pixels.h>
#include <orv/charts/rot3d/types.h>

#include <cstdint>

namespace orv::rot3d {

/// A point of the model, in the order x, y, z.
using Position = std::array<int, 3>;

/// 500 times a rotation. Its rows are the directions of screen x, screen y and depth, which grows away from
/// the viewer.
using RotMatrix = std::array<Position, 3>;

/// Turns by three angles in degrees: about x, then y, then z.
RotMatrix RotationBy(const cube::Triple& angles, TAxDir handedness);

/// Takes points of the model to pixels. One unit is `500 / divisor` pixels long.
struct Projection {
    RotMatrix rotation;
    int divisor;
    TPoint centre;

    /// The pixel of a point, exact however far outside the control it lies.
    PixelPos Place(const Position& point) const {
        return {Offset(rotation[0], point) + centre.X, Offset(rotation[1], point) + centre.Y};
    }

    /// The same as a point that a canvas takes.
    TPoint ToScreen(const Position& point) const { return FarPixel(Place(point)); }

    /// The box that reaches `halfSize` units from the origin.
    cube::Outline CubeOutline(int halfSize) const;

private:
    double Offset(const Position& direction, const Position& point) const {
        std::int64_t sum = 0;
        for (std::size_t i = 0; i < point.size(); ++i) sum += std::int64_t{point[i]} * direction[i];
        return static_cast<double>(sum / divisor);
    }
};

}  // namespace orv::rot3d
