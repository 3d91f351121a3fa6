/*
 * Draws the box in pieces that all follow from one corner, outline.front: tables give the three
 * faces that meet there, and flipping single bits of a corner's number gives the edges. Filled
 * faces would cover hidden edges drawn before them, so DrawFaces goes first. With bbNone nothing
 * is drawn.
 */
#include <orv/charts/common/cube.h>

#include <algorithm>

namespace orv::cube {
namespace {

struct Face {
    int across;  // The axis that stands on it: 0 for x, 1 for y, 2 for z.
    std::array<int, 4> corners;
};

// Corners run around the rim, each one bit from the next, as in 1, 5, 7, 3; in another order the
// polygon would cross itself.
constexpr std::array<Face, 6> kFaces{{
    {2, {1, 5, 7, 3}},
    {1, {2, 3, 7, 6}},
    {2, {2, 6, 4, 0}},
    {1, {0, 4, 5, 1}},
    {0, {4, 5, 7, 6}},
    {0, {0, 1, 3, 2}},
}};

// Entries index kFaces. Corner 5 is binary 101, positive x, negative y and positive z, hence faces
// 4, 3 and 0.
constexpr std::array<std::array<int, 3>, kCorners> kFacesOfCorner{
    {{5, 3, 2}, {0, 3, 5}, {1, 2, 5}, {0, 1, 5}, {3, 4, 2}, {0, 3, 4}, {1, 2, 4}, {0, 4, 1}}};

// Interpolates each channel in integers: from 0xC0 to 0xEE, shade 100 gives 192 + 46 * 100 / 200 =
// 215.
TColor FaceColor(const Style& style, int shade) {
    const TColor low = ColorToRGB(style.faceLow);
    const TColor high = ColorToRGB(style.faceHigh);
    const auto mix = [&](auto channel) {
        return channel(low) + (channel(high) - channel(low)) * shade / kFullShade;
    };
    return PackRGB(mix(RedOf), mix(GreenOf), mix(BlueOf));
}

void DrawEdgesOf(TCanvas& canvas, const Outline& outline, int corner, TColor color) {
    std::array neighbours{corner ^ kXSide, corner ^ kYSide, corner ^ kZSide};
    // Drawing follows the corner numbers: from corner 5 the lines go to 1, 4 and 7.
    std::ranges::sort(neighbours);
    canvas.Pen().SetColor(color);
    for (const int neighbour : neighbours) {
        canvas.SetPenPos(outline.corners[corner]);
        canvas.LineTo(outline.corners[neighbour].X, outline.corners[neighbour].Y);
    }
}

}  // namespace

void DrawFaces(TCanvas& canvas, const Outline& outline, const Style& style) {
    if (style.kind == bbNone) return;
    canvas.Pen().SetColor(style.edge);
    for (const int number : kFacesOfCorner[outline.front]) {
        const Face& face = kFaces[number];
        std::array<TPoint, 4> polygon;
        std::ranges::transform(face.corners, polygon.begin(), [&](int k) { return outline.corners[k]; });
        canvas.Brush().SetColor(FaceColor(style, outline.shades[face.across]));
        canvas.Brush().SetStyle(style.kind == bbFaces ? bsSolid : bsClear);
        canvas.Polygon(polygon);
    }
}

void DrawHiddenEdges(TCanvas& canvas, const Outline& outline, const Style& style) {
    if (style.kind != bbNone) DrawEdgesOf(canvas, outline, Opposite(outline.front), style.hiddenEdge);
}

void DrawFrontEdges(TCanvas& canvas, const Outline& outline, const Style& style) {
    if (style.kind != bbNone) DrawEdgesOf(canvas, outline, outline.front, style.edge);
}

}  // namespace orv::cube
