// The box that the two 3D plots draw around their data.
//
// Its corners are numbered 0 to 7; each bit of the number stands for the positive side of one axis. A plot
// draws the faces and the hidden edges, then its data, then the front edges.
#pragma once

#include <orv/foundation/orvbase.h>
#include <orv/gui/canvas.h>

#include <array>
#include <numbers>

namespace orv::cube {

/// The components of a point or a direction, in the order x, y, z.
using Triple = std::array<double, 3>;

/// View angles are in degrees.
inline constexpr double kFullTurn = 360;

constexpr double Radians(double degrees) {
    return degrees * (2 * std::numbers::pi / kFullTurn);
}

/// The bits of a corner's number. Flipping one leads along an edge of that direction.
inline constexpr int kXSide = 4;
inline constexpr int kYSide = 2;
inline constexpr int kZSide = 1;

inline constexpr int kCorners = 8;

/// The shade of a face that is seen squarely; one that is seen edge-on has 0.
inline constexpr int kFullShade = 200;

/// The corner at the other end of the diagonal.
constexpr int Opposite(int corner) {
    return kCorners - 1 - corner;
}

/// The corner that lies furthest against `direction`; the first of several.
template <class Number>
constexpr int CornerAgainst(const std::array<Number, 3>& direction) {
    return (direction[0] < 0 ? kXSide : 0) | (direction[1] < 0 ? kYSide : 0) |
           (direction[2] < 0 ? kZSide : 0);
}

/// Where a corner lies in a box that reaches `halfSize` from the origin.
template <class Number>
constexpr std::array<Number, 3> CornerAt(int corner, Number halfSize) {
    const auto side = [&](int bit) { return corner & bit ? halfSize : -halfSize; };
    return {side(kXSide), side(kYSide), side(kZSide)};
}

/// The box as it appears on the screen.
struct Outline {
    std::array<TPoint, kCorners> corners;
    int front = 0;                ///< The corner nearest to the viewer.
    std::array<int, 3> shades{};  ///< Of the faces across x, y and z; 0 to `kFullShade`.
};

/// How the box is drawn.
struct Style {
    TBoundingBox kind = bbFaces;
    TColor edge = 0x404040;
    TColor hiddenEdge = 0xB0B0B0;
    TColor faceLow = 0xC0C0C0;   ///< At shade 0.
    TColor faceHigh = 0xEEEEEE;  ///< At `kFullShade`.
};

/// The three faces that meet at the front corner: outlined, and for `bbFaces` filled.
void DrawFaces(TCanvas& canvas, const Outline& outline, const Style& style);

/// The three edges that meet at the rear corner.
void DrawHiddenEdges(TCanvas& canvas, const Outline& outline, const Style& style);

/// The three edges that meet at the front corner.
void DrawFrontEdges(TCanvas& canvas, const Outline& outline, const Style& style);

}  // namespace orv::cube
