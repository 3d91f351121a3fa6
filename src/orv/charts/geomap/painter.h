// Draws the layers of a map: the image, the graticule and the landmarks.
#pragma once

#include <orv/charts/geomap/calibration.h>
#include <orv/charts/geomap/landmarks.h>
#include <orv/gui/bitmap.h>

namespace orv::geomap {

/// Takes pixels of the image, and draws on a canvas that shows a part of it.
class MapPainter {
public:
    /// The canvas, of `width` x `height` pixels, shows the image from `topLeft` on.
    MapPainter(TCanvas& canvas, TPoint topLeft, int width, int height)
        : canvas_(canvas), topLeft_(topLeft), width_(width), height_(height) {}

    /// Leaves `margin` pixels free on every side.
    void DrawImage(const TBitmap& image, int margin);

    /// From one edge of the canvas to the other.
    void DrawGratLine(TGratLineKind kind, const Parabola& course, TColor color);

    void DrawCalibPoint(TPoint pixel, TColor color);
    void DrawLandMark(const TLandMark& mark, TPoint pixel);

private:
    /// A pixel of the image, in reals so that no size or offset can overflow it.
    struct Spot {
        double x;
        double y;

        Spot Moved(double dx, double dy) const { return {x + dx, y + dy}; }
        Spot Towards(double degrees, double distance) const;
    };

    TPoint OnCanvas(Spot spot) const;
    TRect BoxAround(Spot centre, double before, double after) const;
    void DrawPlus(Spot centre, double before, double after);
    void DrawCross(const TLandMark& mark, Spot centre);
    void DrawSquare(const TLandMark& mark, Spot centre);
    void DrawTriangle(const TLandMark& mark, Spot centre);
    void DrawCircle(const TLandMark& mark, Spot centre);
    void DrawArrow(const TLandMark& mark, Spot tail, Spot tip, double barbLength);

    TCanvas& canvas_;
    TPoint topLeft_;
    int width_;
    int height_;
};

}  // namespace orv::geomap
