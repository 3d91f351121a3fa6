#include <orv/charts/common/marks.h>
#include <orv/charts/rot3d/model.h>
#include <orv/runtime/arithmetic.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace orv::rot3d {
namespace {

constexpr long double kLeastExtent = 1e-30;
// Below this the scale that fills the box would overflow a double.
constexpr long double kLeastScalableExtent = 1e-300;

bool IsFinite(const cube::Triple& point) {
    return std::ranges::all_of(point, [](double coordinate) { return std::isfinite(coordinate); });
}

// Calls `visit(item, point, kind)` for each point; a `tkLine` comes as a move and a line.
template <class Visitor>
void ForEachPoint(ItemList& items, Visitor visit) {
    for (TDrawCan& item : items) {
        if (!IsItemKind(item.Kind)) continue;
        visit(item, cube::Triple{item.X, item.Y, item.Z}, item.Kind == tkLine ? tkMoveto : item.Kind);
        if (item.Kind == tkLine) visit(item, cube::Triple{item.X2, item.Y2, item.Z2}, tkLineto);
    }
}

// The coordinates along one axis. Extended precision holds the sum, the span and the middle of any doubles.
struct Spread {
    long double sum = 0;
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;

    void Add(double coordinate) {
        sum += coordinate;
        lowest = std::min(lowest, coordinate);
        highest = std::max(highest, coordinate);
    }

    double Mean(std::size_t count) const { return static_cast<double>(sum / count); }
    long double Extent() const { return static_cast<long double>(highest) - lowest; }
    // For values below one the least extent shrinks with them, so that data in small units fill the box as
    // those in large ones do.
    bool IsFlat() const {
        const long double size = std::max(std::abs(lowest), std::abs(highest));
        return !(Extent() > std::max(kLeastExtent * std::min<long double>(size, 1), kLeastScalableExtent));
    }
    double Middle() const { return static_cast<double>((static_cast<long double>(lowest) + highest) / 2); }

    // The scale that takes the point farthest from `origin` to a face of the box, `halfBox` units away.
    double Scale(double origin, int halfBox) const {
        if (IsFlat()) return 1;
        const long double reach =
            std::max(highest - static_cast<long double>(origin), origin - static_cast<long double>(lowest));
        return static_cast<double>(halfBox / reach);
    }
};

// The scale of the widest axis. One along which the data are flat has no scale of its own: taken as 1, it
// would shrink a plane of points that spans less than the box to a speck.
double IsometricScale(const std::array<Spread, 3>& spreads, const cube::Triple& origin, int halfBox) {
    double least = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < spreads.size(); ++i) {
        if (!spreads[i].IsFlat()) least = std::min(least, spreads[i].Scale(origin[i], halfBox));
    }
    return std::isinf(least) ? 1 : least;
}

// The sixteen standard colours and the first sixteen others. The last of those stands in for all further.
class Palette {
public:
    TColor Admit(TColor color) {
        if (std::ranges::find(colors_, color) != colors_.end()) return color;
        if (colors_.size() < kSize) colors_.push_back(color);
        return colors_.back();
    }

private:
    static constexpr std::size_t kSize = 32;

    std::vector<TColor> colors_{clBlack,  clMaroon, clGreen, clOlive,  clNavy, clPurple,  clTeal, clGray,
                                clSilver, clRed,    clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite};
};

void DrawRunOfMarks(TCanvas& canvas, std::uint8_t mark, TColor color, std::span<const TPoint> centres) {
    canvas.Pen().SetColor(color);
    canvas.Brush().SetColor(color);
    if (mark >= kFirstCharacterMark) {
        canvas.Font().SetColor(color);
        canvas.Brush().SetStyle(bsClear);
    }
    DrawMarks(canvas, mark, centres);
}

}  // namespace

void Fit::AdjustTo(ItemList& items, int halfBox) {
    std::array<Spread, 3> spreads;
    std::size_t count = 0;
    ForEachPoint(items, [&](TDrawCan&, const cube::Triple& point, ItemType) {
        if (!IsFinite(point)) return;
        for (std::size_t i = 0; i < point.size(); ++i) spreads[i].Add(point[i]);
        ++count;
    });
    if (count == 0) return;

    // To fill the box, the middle of the range: from the mean, points crowded at one end would leave the
    // others short of the faces on that side.
    for (std::size_t i = 0; i < spreads.size(); ++i) {
        if (autoOrigin) origin[i] = autoScale ? spreads[i].Middle() : spreads[i].Mean(count);
        if (autoScale) scale[i] = spreads[i].Scale(origin[i], halfBox);
    }
    if (isometric) scale.fill(autoScale ? IsometricScale(spreads, origin, halfBox) : double{scale[0]});
}

void Model::Build(ItemList& items, const Fit& fit) {
    points_.clear();
    Palette palette;
    bool afterGap = false;
    ForEachPoint(items, [&](TDrawCan& item, const cube::Triple& point, ItemType kind) {
        const bool lineHasStart = !std::exchange(afterGap, !IsFinite(point));
        if (afterGap) return;
        Position position;
        for (std::size_t i = 0; i < point.size(); ++i) {
            position[i] = Round((static_cast<long double>(point[i]) - fit.origin[i]) * fit.scale[i]);
        }
        const Action action = kind == tkMarkAt                   ? Action::Mark
                              : kind == tkLineto && lineHasStart ? Action::Line
                                                                 : Action::Move;
        points_.push_back({position, palette.Admit(item.Color), action, item.Mark, &item});
    });
}

void Model::Forget(const TDrawCan& item) {
    while (!points_.empty() && points_.front().item == &item) points_.pop_front();
    while (!points_.empty() && points_.back().item == &item) points_.pop_back();
}

void Model::Draw(TCanvas& canvas, const Projection& projection, std::optional<TColor> color) const {
    if (points_.empty()) return;
    const auto pixelOf = [&](const Point& point) {
        return ClampPixelCoords(projection.Place(point.position));
    };

    // A curve whose beginning was removed must not start wherever the box has left the pen.
    canvas.SetPenPos(pixelOf(points_.front()));
    std::vector<TPoint> centres;
    for (auto next = points_.begin(); next != points_.end();) {
        const Point& point = *next++;
        const TPoint pixel = pixelOf(point);
        switch (point.action) {
            case Action::Move: canvas.SetPenPos(pixel); break;
            case Action::Line:
                canvas.Pen().SetColor(color.value_or(point.color));
                canvas.LineTo(pixel.X, pixel.Y);
                break;
            case Action::Mark:
                centres.assign(1, pixel);
                for (; next != points_.end() && next->IsMarkLike(point); ++next) {
                    centres.push_back(pixelOf(*next));
                }
                DrawRunOfMarks(canvas, point.mark, color.value_or(point.color), centres);
        }
    }
}

NearestItem Model::FindNearest(TPoint pixel, ItemType kind, const Projection& projection) const {
    NearestItem nearest(kind);
    for (const Point& point : points_) {
        const PixelPos place = projection.Place(point.position);
        const double dx = place.x - pixel.X;
        const double dy = place.y - pixel.Y;
        nearest.Offer(*point.item, dx * dx + dy * dy);
    }
    return nearest;
}

}  // namespace orv::rot3d
