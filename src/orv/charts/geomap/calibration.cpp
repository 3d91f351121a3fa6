/*
 * Fits a parabola to each graticule line and converts between pixels and degrees by blending the
 * two nearest fits of a kind. Each successful edit ends in Refit, which rebuilds courses_ to run
 * index for index with lines_ and decides whether conversions are possible. BlendAt picks the
 * lines for both directions: by where they pass a given pixel, or by their degrees. The way back
 * must then intersect two blended curves, which FindPixel does by iteration.
 */
#include <orv/charts/geomap/calibration.h>
#include <orv/charts/geomap/error.h>
#include <orv/numerics/math2.h>
#include <orv/runtime/arithmetic.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace orv::geomap {
namespace {

constexpr int kPointsForFit = 3;
constexpr int kLinesPerKind = 2;
constexpr double kEarthRadius = 6378000;  // metres
constexpr int kResolutionSteps = 720;     // half a degree each across a map of the whole world

constexpr double kFirstColumnTried = 500;
constexpr int kSearchSteps = 20;
constexpr double kCloseEnough = 1e-4;  // pixels
constexpr double kRunaway = 50000;     // pixels

constexpr double kInfinity = std::numeric_limits<double>::infinity();

std::optional<Parabola> Fit(const TGratLine& line) {
    if (line.NPoints < kPointsForFit) return {};
    TCurveFit fitter;
    for (auto [along, across] : line.UsedPoints()) {
        // A parallel is fitted as row over column, a meridian as column over row. A line running
        // straight down the image has many rows for one column, so it is no function of the
        // column.
        if (line.Kind == gtlMeridian) std::swap(along, across);
        fitter.EnterStatValue(along, across);
    }
    Parabola course;
    double quality = 0;
    fitter.CalcParabolFit(course.k0, course.k1, course.k2, quality);
    return course;
}

// One large coordinate is tolerated: (60000, 100) goes on, (60000, 60000) stops. NaN stops the
// search too, since it fails the comparison in `fits`.
bool HasRunAway(double x, double y) {
    const auto fits = [](double pixels) { return std::abs(pixels) <= std::numeric_limits<int>::max(); };
    return (std::abs(x) > kRunaway && std::abs(y) > kRunaway) || !fits(x) || !fits(y);
}

}  // namespace

// Longitudes compare as plain numbers, so on a map from 170 to 190 the place to ask for is 185,
// not -175.
bool Extents::Contains(TGeoPosition position) const {
    const TGeoPosition& northWest = corners[gcoTopLeft];
    const TGeoPosition& southEast = corners[gcoBottomRight];
    return southEast.Lat < position.Lat && position.Lat < northWest.Lat && northWest.Long < position.Long &&
           position.Long < southEast.Long;
}

Calibration::Calibration(std::vector<TGratLine> lines) : lines_(std::move(lines)) {
    const auto overfull = [](const TGratLine& line) {
        return line.NPoints < 0 || line.NPoints > TGratLine::kMaxPoints;
    };
    // Must come before Refit, because UsedPoints would reach beyond the array for a count above
    // ten.
    if (std::ssize(lines_) > kMaxLines || std::ranges::any_of(lines_, overfull)) {
        throw EORVGeoMapError("a calibration holds up to 25 graticule lines of up to 10 points");
    }
    Refit();
}

// ---- Editing

bool Calibration::AddPoint(TGratLineKind kind, double value, TPoint pixel) {
    TGratLine* line = FindLine(kind, value);
    if (!line) {
        // NaN does not even equal itself, so FindLine could never find such a line again.
        if (!std::isfinite(value) || std::ssize(lines_) == kMaxLines) return false;
        line = &lines_.emplace_back(TGratLine{.Kind = kind, .Value = value});
    }
    if (line->NPoints == TGratLine::kMaxPoints) return false;
    line->Points[line->NPoints++] = pixel;
    Refit();
    return true;
}

bool Calibration::RemovePoint(TGratLineKind kind, double value, TPoint pixel) {
    TGratLine* line = FindLine(kind, value);
    if (!line) return false;
    const std::span points = line->UsedPoints();
    const auto found = std::ranges::find(points, pixel);
    if (found == points.end()) return false;
    Erase(*line, found - points.begin());
    return true;
}

bool Calibration::RemoveNearestPoint(TPoint pixel) {
    TGratLine* nearestLine = nullptr;
    int nearestPoint = 0;
    double least = kInfinity;
    for (TGratLine& line : lines_) {
        for (int i = 0; i < line.NPoints; ++i) {
            // The differences are taken in double, as those of two distant int coordinates could
            // overflow.
            const double dx = static_cast<double>(line.Points[i].X) - pixel.X;
            const double dy = static_cast<double>(line.Points[i].Y) - pixel.Y;
            if (const double squared = dx * dx + dy * dy; squared < least) {
                least = squared;
                nearestLine = &line;
                nearestPoint = i;
            }
        }
    }
    if (nearestLine) Erase(*nearestLine, nearestPoint);
    return nearestLine != nullptr;
}

TGratLine* Calibration::FindLine(TGratLineKind kind, double value) {
    const auto found = std::ranges::find_if(
        lines_, [&](const TGratLine& line) { return line.Kind == kind && line.Value == value; });
    return found == lines_.end() ? nullptr : &*found;
}

// Fills the gap with the last point instead of shifting: erasing index 1 of 4 lowers NPoints to 3
// and copies Points[3] to Points[1]. A line left empty is replaced by the last line, so `line`
// must not be used after that.
void Calibration::Erase(TGratLine& line, std::size_t point) {
    line.Points[point] = line.Points[--line.NPoints];
    if (line.NPoints == 0) {
        line = lines_.back();
        lines_.pop_back();
    }
    Refit();
}

void Calibration::Refit() {
    int meridians = 0;
    int parallels = 0;
    courses_.clear();
    for (const TGratLine& line : lines_) {
        // A line without a fit still gets its empty entry, which keeps courses_[i] the fit of
        // lines_[i]. It does not count towards validity.
        if (!courses_.emplace_back(Fit(line))) continue;
        meridians += line.Kind == gtlMeridian;
        parallels += line.Kind == gtlParallel;
    }
    valid_ = meridians >= kLinesPerKind && parallels >= kLinesPerKind;
}

// ---- Converting

// Two lines, and how far a target lies on the way from the second to the nearest.
struct Calibration::Blend {
    std::size_t nearest;
    std::size_t second;
    double offset;
    double span;

    // Puts a straight line through both values. With parallels of 50 and 40 degrees at rows 100
    // and 300, row 150 has the offset 150 - 300 = -150 and the span 100 - 300 = -200, which gives
    // 40 + -150 * 10 / -200 = 47.5. Row 50 lies outside the two and gives 52.5.
    double operator()(double atNearest, double atSecond) const {
        return atSecond + offset * (atNearest - atSecond) / span;
    }
};

// Picks the two fitted lines whose `measure` is nearest to `target`; the earlier wins a tie.
template <class Measure>
std::optional<Calibration::Blend> Calibration::BlendAt(TGratLineKind kind, double target,
                                                       Measure measure) const {
    struct Candidate {
        std::size_t line = 0;
        double measure = 0;
        double distance = kInfinity;
    } nearest, second;

    if (!valid_) return {};
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].Kind != kind || !courses_[i]) continue;
        const double measured = measure(i);
        const Candidate candidate{i, measured, std::abs(target - measured)};
        // A new nearest line pushes the former one down to second place. A NaN distance fails both
        // comparisons, so such a line is not picked.
        if (candidate.distance < nearest.distance) {
            second = std::exchange(nearest, candidate);
        } else if (candidate.distance < second.distance) {
            second = candidate;
        }
    }
    // An infinite distance means that fewer than two lines qualified. Equal measures would make
    // the span zero, as when the constructor was given two lines of the same kind and value.
    if (second.distance == kInfinity || nearest.measure == second.measure) return {};
    return Blend{nearest.line, second.line, target - second.measure, nearest.measure - second.measure};
}

std::optional<double> Calibration::Degrees(TGratLineKind kind, double along, double across) const {
    // Fits of lines that meet in a pixel differ there by rounding alone.
    constexpr double kLeastGap = 1e-6;
    // Each fit tells where its line passes at `along`, so the lines are compared in pixels and the
    // blend yields degrees.
    const auto blend = BlendAt(kind, across, [&](std::size_t i) { return (*courses_[i])(along); });
    if (!blend || std::abs(blend->span) < kLeastGap) return {};
    const double degrees = (*blend)(lines_[blend->nearest].Value, lines_[blend->second].Value);
    return std::isfinite(degrees) ? std::optional(degrees) : std::nullopt;
}

std::optional<double> Calibration::Latitude(TPoint pixel) const {
    return Degrees(gtlParallel, pixel.X, pixel.Y);
}

std::optional<double> Calibration::Longitude(TPoint pixel) const {
    return Degrees(gtlMeridian, pixel.Y, pixel.X);
}

std::optional<Parabola> Calibration::CourseThrough(TGratLineKind kind, double degrees) const {
    // Here it is the other way round: lines are picked by degrees. A parabola is linear in its
    // coefficients, so blending these equals blending the two curves point by point.
    const auto blend = BlendAt(kind, degrees, [&](std::size_t i) { return lines_[i].Value; });
    if (!blend) return {};
    const Parabola& a = *courses_[blend->nearest];
    const Parabola& b = *courses_[blend->second];
    return Parabola{(*blend)(a.k0, b.k0), (*blend)(a.k1, b.k1), (*blend)(a.k2, b.k2)};
}

bool Calibration::FindPixel(TGeoPosition position, TPoint& pixel) const {
    const auto parallel = CourseThrough(gtlParallel, position.Lat);
    const auto meridian = CourseThrough(gtlMeridian, position.Long);
    if (!parallel || !meridian) return false;

    // Newton's method on the gap between a point of the parallel and the meridian in that row. Simply going
    // from one line to the other and back would crawl on a turned map, and diverge from 45 degrees on.
    double x = kFirstColumnTried;
    double y = (*parallel)(x);
    bool found = false;
    for (int step = 0; step < kSearchSteps && !found; ++step) {
        // (x, y) lies on the parallel at the start of each step. For the parallel y = x and the
        // meridian x = 200 - y the slopes are 1 and -1, so from x = 500 the gap of -800 is divided
        // by 2 and x lands on the crossing at 100.
        const double gap = (*meridian)(y)-x;
        x += gap / (1 - meridian->Slope(y) * parallel->Slope(x));
        y = (*parallel)(x);
        // Comes before `found` is set, so that a success has coordinates that fit an int. A
        // divisor of zero ends here as well, since x is then infinite or NaN.
        if (HasRunAway(x, y)) break;
        found = std::abs(gap) < kCloseEnough;
    }
    pixel = {Round(x), Round(y)};
    return found;
}

Extents Calibration::ExtentsOf(int width, int height) const {
    const auto at = [this](int x, int y) {
        return TGeoPosition{Latitude({x, y}).value_or(0), Longitude({x, y}).value_or(0)};
    };
    const auto distance = [](TGeoPosition from, TGeoPosition to) {
        return SphereGreatCircleDist(kEarthRadius, from.Lat, from.Long, to.Lat, to.Long);
    };
    Extents extents{.corners = {at(0, 0), at(0, height), at(width, height), at(width, 0)}};
    if (width <= 0) return extents;

    // The row is followed in steps short enough for each to be a great circle of its own: the great
    // circle between its ends cuts across the curve of a parallel, by 2 % for fifty degrees at 50 N, and
    // from half a turn on it runs round the back of the globe.
    const int middle = height / 2;
    const int steps = std::min(width, kResolutionSteps);
    double length = 0;
    TGeoPosition from = at(0, middle);
    for (int step = 1; step <= steps; ++step) {
        // Multiplying before dividing makes the last step end exactly at `width`, and 64 bits keep
        // the product from overflowing. For a width of 1000, steps 1, 2 and 3 reach columns 1, 2
        // and 4.
        const TGeoPosition to = at(static_cast<int>(std::int64_t{width} * step / steps), middle);
        length += distance(from, to);
        from = to;
    }
    extents.resolution = length / width;
    return extents;
}

TMatrix Calibration::Table() const {
    constexpr int kColumns = 5;
    constexpr double kNotFitted = -1;
    if (!valid_) return TMatrix(kColumns, 1);

    TMatrix table(kColumns, static_cast<int>(lines_.size()));
    auto cell = table.MutableCells().begin();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const auto [k0, k1, k2] = courses_[i].value_or(Parabola{});
        // A line without a fit keeps its row, so rows and line indexes agree. The kinds themselves
        // are 0 and 1, which leaves -1 free as the mark.
        const double kind = courses_[i] ? static_cast<double>(lines_[i].Kind) : kNotFitted;
        cell = std::ranges::copy(std::array{kind, lines_[i].Value, k0, k1, k2}, cell).out;
    }
    return table;
}

}  // namespace orv::geomap
