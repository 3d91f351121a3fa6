// The calibration of a map image: the way from its pixels to degrees and back. It needs no window.
//
// A map is calibrated by its own graticule. Name up to ten pixels on each of some meridians and
// parallels; every line with three or more is fitted by a parabola, and two fitted lines of each kind
// make the calibration valid. Positions are interpolated between the two nearest lines of a kind, and
// extrapolated beyond them.
//
//     orv::geomap::Calibration calibration;
//     calibration.AddPoint(orv::gtlParallel, 48, {20, 310});   // and so on
//     if (const auto latitude = calibration.Latitude({250, 200})) ...
//
// Pixels count from the top left corner of the image. Latitude grows northwards and longitude eastwards,
// and nothing wraps around: across the date line, go on from 180 to 190. The map may be turned, as
// long as no parallel runs straight down the image and no meridian straight across.
//
// Between two lines the scale counts as constant. Where it changes much from one line to the next, as in the
// far north of a Mercator map, the two directions can differ by some pixels; more lines bring them together.
#pragma once

#include <orv/numerics/matrix.h>
#include <orv/runtime/geometry.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace orv {

/// A line of constant longitude, or one of constant latitude.
enum TGratLineKind : std::uint8_t { gtlMeridian, gtlParallel };

/// The corners of the image, counterclockwise.
enum TCorners { gcoTopLeft, gcoBottomLeft, gcoBottomRight, gcoTopRight };

/// A place on the globe, in degrees.
struct TGeoPosition {
    double Lat = 0;
    double Long = 0;

    friend bool operator==(const TGeoPosition&, const TGeoPosition&) = default;
};

/// A graticule line and the pixels known to lie on it.
struct TGratLine {
    static constexpr int kMaxPoints = 10;

    TGratLineKind Kind = gtlMeridian;
    double Value = 0;                         ///< Longitude of a meridian, latitude of a parallel.
    int NPoints = 0;                          ///< How many of `Points` are in use.
    std::array<TPoint, kMaxPoints> Points{};  ///< Indexed from 0.

    /// The points in use.
    std::span<const TPoint> UsedPoints() const { return std::span(Points).first(NPoints); }
};

namespace geomap {

/// The course of a line: the row of a parallel by the column, or the column of a meridian by the row.
struct Parabola {
    double k0 = 0;
    double k1 = 0;
    double k2 = 0;

    double operator()(double t) const { return k0 + k1 * t + k2 * t * t; }
    double Slope(double t) const { return k1 + 2 * k2 * t; }
};

/// What a calibration says about a whole image.
struct Extents {
    std::array<TGeoPosition, 4> corners{};  ///< In the order of `TCorners`.
    double resolution = 0;                  ///< Metres per pixel along the horizontal middle.

    /// Whether a position lies strictly between the top left and the bottom right corner.
    bool Contains(TGeoPosition position) const;
};

/// Up to 25 graticule lines, fitted anew after every change.
class Calibration {
public:
    static constexpr int kMaxLines = 25;

    /// No lines.
    Calibration() = default;

    /// The given lines. Raises `EORVGeoMapError` if they or their points are too many.
    explicit Calibration(std::vector<TGratLine> lines);

    /// The lines. Removing one moves the last into its place, and the same holds for a line's points.
    std::span<const TGratLine> Lines() const { return lines_; }

    /// The fit of `Lines()[index]`; none while that has fewer than three points.
    const std::optional<Parabola>& Course(std::size_t index) const { return courses_.at(index); }

    /// Whether two meridians and two parallels are fitted. Without them no conversion has a result.
    bool IsValid() const { return valid_; }

    /// Adds a point to the line of that kind and value, which is made if need be. False for a 26th line,
    /// an 11th point, or a value that is not finite.
    bool AddPoint(TGratLineKind kind, double value, TPoint pixel);

    /// Removes exactly this point, if it exists. A line goes with its last point.
    bool RemovePoint(TGratLineKind kind, double value, TPoint pixel);

    /// Removes the point nearest to `pixel`, the first of equally near ones; false if there is none.
    bool RemoveNearestPoint(TPoint pixel);

    /// The degrees at a pixel; none where the two nearest lines cross.
    std::optional<double> Latitude(TPoint pixel) const;
    std::optional<double> Longitude(TPoint pixel) const;

    /// Finds the pixel at which the parallel and the meridian of a position cross. False if there are no such
    /// lines, which leaves `pixel` untouched, and if the search does not settle or leads beyond 50000 pixels
    /// in both directions, which leaves it where the search ended.
    bool FindPixel(TGeoPosition position, TPoint& pixel) const;

    /// The corners and the resolution of an image of that size; 0 for whatever cannot be worked out.
    Extents ExtentsOf(int width, int height) const;

    /// A row for each line: the kind (-1 if not fitted), the value, k0, k1 and k2. While the calibration
    /// is not valid it is one row of zeros.
    TMatrix Table() const;

private:
    struct Blend;

    template <class Measure>
    std::optional<Blend> BlendAt(TGratLineKind kind, double target, Measure measure) const;
    std::optional<double> Degrees(TGratLineKind kind, double along, double across) const;
    std::optional<Parabola> CourseThrough(TGratLineKind kind, double degrees) const;
    TGratLine* FindLine(TGratLineKind kind, double value);
    void Erase(TGratLine& line, std::size_t point);
    void Refit();

    std::vector<TGratLine> lines_;
    std::vector<std::optional<Parabola>> courses_;
    bool valid_ = false;
};

}  // namespace geomap
}  // namespace orv
