// The items of the rotatable plot as whole-numbered points around an origin, ready to be projected.
//
// The work on the data's own coordinates is done once, here; turning, zooming and panning only project.
#pragma once

#include <orv/charts/rot3d/itemlist.h>
#include <orv/charts/rot3d/projection.h>

#include <optional>

namespace orv::rot3d {

/// Takes the data to the model: (point - origin) * scale.
struct Fit {
    cube::Triple origin{0, 0, 0};
    cube::Triple scale{1, 1, 1};
    bool autoOrigin = true;
    bool autoScale = true;
    bool isometric = false;

    /// Works out what is automatic from the finite points of the list, for a box that reaches `halfBox` units
    /// from the origin: the origin is the middle of the points' range, and each scale takes the point
    /// farthest from the origin to a face. Without any point, nothing changes.
    void AdjustTo(ItemList& items, int halfBox);
};

/// What was in the list when it was last built, less the items removed since.
class Model {
public:
    /// Takes one point from each item and two from a line. A point that is not finite is left out, and so
    /// are the lines to and from it.
    void Build(ItemList& items, const Fit& fit);

    /// Drops the points of the list's first or last item, which is about to be removed.
    void Forget(const TDrawCan& item);
    void Clear() { points_.clear(); }

    /// Draws the points in their order, all in `color` if there is one. A mark that is a character takes
    /// the canvas's font.
    void Draw(TCanvas& canvas, const Projection& projection, std::optional<TColor> color) const;

    /// Compares the pixel of each point with `pixel`.
    NearestItem FindNearest(TPoint pixel, ItemType kind, const Projection& projection) const;

private:
    enum class Action : std::uint8_t { Move, Line, Mark };

    struct Point {
        Position position;
        TColor color;
        Action action;
        std::uint8_t mark;
        TDrawCan* item;

        bool IsMarkLike(const Point& other) const {
            return action == Action::Mark && mark == other.mark && color == other.color;
        }
    };

    std::deque<Point> points_;
};

}  // namespace orv::rot3d
