#include <orv/gui/grid/state.h>

#include <algorithm>

namespace orv::detail {
namespace {

// Far enough to reach either end of any axis.
constexpr long long kAllTheWay = 1LL << 32;

// Goes on over lines that cannot be seen, and stays put if only such lie ahead.
int Step(const GridAxis& axis, int from, long long distance) {
    const int direction = distance > 0 ? 1 : -1;
    int to = axis.Scrollable(from + distance);
    while (axis.Size(to) <= 0 && to != axis.Scrollable(to + direction)) to += direction;
    while (axis.Size(to) <= 0 && to != from) to -= direction;
    return to;
}

}  // namespace

TGridRect GridState::Selection() const {
    if (!selected) return kNoSelection;
    const auto [left, right] = std::minmax(current.X, corner.X);
    const auto [top, bottom] = std::minmax(current.Y, corner.Y);
    if (options.Contains(goRowSelect)) return {columns.Fixed(), top, columns.Count() - 1, bottom};
    return {left, top, right, bottom};
}

std::optional<TGridCoord> GridState::KeyTarget(TGridCoord from, int key, bool withCtrl) const {
    const auto moved = [&](long long across, long long down) {
        return TGridCoord{Step(columns, from.X, across), Step(rows, from.Y, down)};
    };
    const long long arrow = withCtrl ? kAllTheWay : 1;
    const int page = std::max(rows.PageSize(), 1);
    // Where whole rows are selected, Home and End mean the first and the last of them.
    const bool wholeRows = options.Contains(goRowSelect);
    const long long endAcross = wholeRows && !withCtrl ? 0 : kAllTheWay;
    const long long endDown = wholeRows || withCtrl ? kAllTheWay : 0;
    switch (key) {
        case vkLeft: return moved(-arrow, 0);
        case vkRight: return moved(arrow, 0);
        case vkUp: return moved(0, -arrow);
        case vkDown: return moved(0, arrow);
        case vkPageUp: return moved(0, -page);
        case vkPageDown: return moved(0, page);
        case vkHome: return moved(-endAcross, -endDown);
        case vkEnd: return moved(endAcross, endDown);
        default: return std::nullopt;
    }
}

TGridCoord GridState::TabTarget(bool backwards) const {
    const int step = backwards ? -1 : 1;
    const int column = Step(columns, current.X, step);
    if (column != current.X) return {column, current.Y};
    const int row = Step(rows, current.Y, step);
    return {Step(columns, current.X, -step * kAllTheWay),
            row != current.Y ? row : Step(rows, current.Y, -step * kAllTheWay)};
}

}  // namespace orv::detail
