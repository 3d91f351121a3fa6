#include <orv/charts/zezave/axes/axispainter.h>
#include <orv/charts/zezave/axes/ticks.h>
#include <orv/gui/canvas.h>

#include <algorithm>
#include <array>
#include <climits>
#include <string_view>
#include <utility>
#include <vector>

namespace orv::zezave {
namespace {

// How ticks and labels stand off one side of the plot area, in pixels.
struct SideGeometry {
    int outward;  // the sign of the direction that leads away from the plot area
    int major;
    int minor;
    int labelGap;
};

// In the order of TScaleType.
constexpr std::array<SideGeometry, 4> kSideGeometry{{
    {.outward = 1, .major = 7, .minor = 4, .labelGap = 7},
    {.outward = -1, .major = 7, .minor = 4, .labelGap = 7},
    {.outward = -1, .major = 6, .minor = 6, .labelGap = 8},
    {.outward = 1, .major = 6, .minor = 6, .labelGap = 8},
}};

// What an axis says in place of ticks: one line on an X axis, a narrow column on a Y axis.
struct Message {
    std::string_view line;
    std::array<std::string_view, 4> column;
};

constexpr Message kInvalidDates{"invalid DateTime scale", {"invalid", "DateTime", "scale"}};
constexpr Message kBelowOneSecond{"DateTime range is below 1 second",
                                  {"DateTime", "range is", "below 1", "second"}};
constexpr int kMessageGap = 2;

// Paints one axis. Positions are taken along the axis and across it, which makes the sides alike.
class SidePainter {
public:
    // `line` is the row of an X axis or the column of a Y axis.
    SidePainter(TCanvas& canvas, const PlotMap& map, TScaleType side, int line)
        : canvas_(canvas), map_(map), side_(side), geometry_(kSideGeometry[side]), line_(line) {}

    void PaintScale(const AxisSettings& axis, const TickListener& onTick, TickRecord* record) const {
        const AxisTicks scale = GenerateTicks(axis, side_);
        std::vector<Placed> places;
        for (const Tick& tick : scale.ticks) places.push_back(Place(tick, Along(tick.value)));
        const int every = LabelledEvery(places);
        int labelled = 0;
        for (std::size_t i = 0; i < scale.ticks.size(); ++i) {
            const Tick& tick = scale.ticks[i];
            if (record && tick.recorded) record->Add(tick.value);
            const bool written = !tick.label.empty() && labelled++ % every == 0;
            PaintTick(tick, places[i], written, onTick);
        }
        if (scale.problem != AxisProblem::None) {
            WriteMessage(scale.problem == AxisProblem::InvalidDates ? kInvalidDates : kBelowOneSecond,
                         Along(static_cast<double>((axis.range.low + axis.range.high) / 2)));
        }
    }

    // The caption of an X axis: centred, one line beyond the labels.
    void WriteCaption(std::string_view text) const {
        const int x = (map_.area.left + map_.area.right - canvas_.TextWidth(text)) / 2;
        Write(x, RowTop(text, 1), text);
    }

    // How far beyond the axis line the ticks, the labels that are written and an X axis's caption reach.
    int Reach(const AxisSettings& axis, std::string_view caption) const {
        const AxisTicks scale = GenerateTicks(axis, side_);
        std::vector<Placed> places;
        for (const Tick& tick : scale.ticks) places.push_back(Place(tick, Along(tick.value)));
        const int every = LabelledEvery(places);
        int reach = caption.empty() ? 0 : Depth(caption, 1);
        int labelled = 0;
        for (const Tick& tick : scale.ticks) {
            if (tick.mark != TickMark::None) reach = std::max(reach, geometry_.major);
            if (tick.label.empty() || labelled++ % every != 0) continue;
            reach = std::max(reach, Depth(tick.label, 0));
            if (!tick.date.empty()) reach = std::max(reach, Depth(tick.date, 1));
        }
        if (scale.problem == AxisProblem::None) return reach;
        const Message& message = scale.problem == AxisProblem::InvalidDates ? kInvalidDates : kBelowOneSecond;
        if (IsHorizontal(side_)) return std::max(reach, Depth(message.line, 0));
        for (const std::string_view words : message.column) {
            reach = std::max(reach, kMessageGap + canvas_.TextWidth(words));
        }
        return reach;
    }

private:
    int Along(double value) const {
        const ScaleMap& scale = IsHorizontal(side_) ? map_.x : map_.y;
        return RoundWithin(scale.ToExactPixel(value), kFarPixelLimit);
    }

    TPoint At(int along, int outward) const {
        const int across = line_ + geometry_.outward * outward;
        return IsHorizontal(side_) ? TPoint{along, across} : TPoint{across, along};
    }

    // What a tick writes beside the axis, each text with its box in the pixels of the control.
    struct Text {
        std::string_view text;
        TRect box;
    };
    struct Placed {
        int along;
        Text label;
        Text date;  // further out on an X axis, and above the label on a Y axis
    };

    Text Box(std::string_view text, TPoint corner) const {
        return {
            text,
            {corner.X, corner.Y, corner.X + canvas_.TextWidth(text), corner.Y + canvas_.TextHeight(text)}};
    }

    // Texts that the edges of the control would cut move inward just enough to show whole, though never
    // into the plot area, which would cover them; the two texts of a tick move across the axis together.
    Placed Place(const Tick& tick, int along) const {
        Placed placed{.along = along, .label = {}, .date = {}};
        const bool outward = geometry_.outward > 0;
        if (IsHorizontal(side_)) {
            const auto centred = [&](std::string_view text, int row) {
                const int width = canvas_.TextWidth(text);
                const int rightmost = map_.area.width - map_.area.shadowWidth - width;
                return Box(text, {std::max(std::min(along - width / 2, rightmost), 0), RowTop(text, row)});
            };
            placed.label = centred(tick.label, 0);
            placed.date = centred(tick.date, 1);
        } else {
            const auto beside = [&](std::string_view text, int row) {
                const int width = canvas_.TextWidth(text);
                const int left = ColumnLeft(text, geometry_.labelGap);
                const int halfHeight = canvas_.TextHeight(text) / 2;
                return Box(text, {outward ? std::max(std::min(left, map_.area.width - width), line_ + 1)
                                          : std::min(std::max(left, 0), line_ - width),
                                  along - (2 * row + 1) * halfHeight});
            };
            placed.label = beside(tick.label, 0);
            placed.date = beside(tick.date, 1);
        }
        int top = INT_MAX;
        int bottom = INT_MIN;
        for (const Text* text : {&placed.label, &placed.date}) {
            if (text->text.empty()) continue;
            top = std::min(top, text->box.Top);
            bottom = std::max(bottom, text->box.Bottom);
        }
        if (top > bottom) return placed;
        int down = top < 0 ? -top : std::min(map_.area.height - bottom, 0);
        if (IsHorizontal(side_)) {
            down = outward ? std::max(down, line_ + 1 - top) : std::min(down, line_ - bottom);
        }
        for (TRect* box : {&placed.label.box, &placed.date.box}) {
            box->Top += down;
            box->Bottom += down;
        }
        return placed;
    }

    // Labels that would touch their neighbours are left out: every second, then every fourth... stays.
    // Side by side, labels are a blank apart, as words are; one above the other they may meet, as lines
    // of text do.
    int LabelledEvery(const std::vector<Placed>& places) const {
        std::vector<std::pair<int, int>> extents;  // along the axis
        for (const Placed& placed : places) {
            if (placed.label.text.empty()) continue;
            const TRect& box = placed.label.box;
            extents.push_back(IsHorizontal(side_) ? std::pair{box.Left, box.Right}
                                                  : std::pair{box.Top, box.Bottom});
        }
        const int gap = IsHorizontal(side_) ? canvas_.TextWidth(" ") : 0;
        const auto touch = [gap](std::pair<int, int> a, std::pair<int, int> b) {
            return a.first < b.second + gap && b.first < a.second + gap;
        };
        const auto anyTouch = [&](std::size_t every) {
            for (std::size_t i = every; i < extents.size(); i += every) {
                if (touch(extents[i - every], extents[i])) return true;
            }
            return false;
        };
        std::size_t every = 1;
        while (every < extents.size() && anyTouch(every)) every *= 2;
        return static_cast<int>(every);
    }

    void PaintTick(const Tick& tick, const Placed& placed, bool written, const TickListener& onTick) const {
        const TPoint base = At(placed.along, 0);
        if (tick.mark != TickMark::None) {
            const TPoint tip =
                At(placed.along, tick.mark == TickMark::Major ? geometry_.major : geometry_.minor);
            canvas_.MoveTo(base.X, base.Y);
            canvas_.LineTo(tip.X, tip.Y);
        }
        const auto write = [&](const Text& text) {
            if (written) Write(text.box.Left, text.box.Top, text.text);
        };
        if (!tick.reportedFirst) write(placed.label);
        if (onTick) onTick(canvas_, side_, tick.value, base.X, base.Y);
        if (tick.reportedFirst) write(placed.label);
        write(placed.date);
    }

    void WriteMessage(const Message& message, int along) const {
        if (IsHorizontal(side_)) {
            Write(along - canvas_.TextWidth(message.line) / 2, RowTop(message.line, 0), message.line);
            return;
        }
        const int height = canvas_.TextHeight("T");
        int y = along - height;
        for (const std::string_view words : message.column) {
            Write(ColumnLeft(words, kMessageGap), y, words);
            y += height;
        }
    }

    // How far a text in `row` reaches from the axis line: across an X axis, its far edge; beside a Y
    // axis, where every row starts at the same column, its width.
    int Depth(std::string_view text, int row) const {
        if (!IsHorizontal(side_)) return geometry_.labelGap + canvas_.TextWidth(text);
        return geometry_.labelGap + (row + 1) * canvas_.TextHeight(text);
    }

    // The top of a text in a row beside an X axis.
    int RowTop(std::string_view text, int row) const {
        const int height = canvas_.TextHeight(text);
        const int distance = geometry_.labelGap + row * height;
        return geometry_.outward > 0 ? line_ + distance : line_ - distance - height;
    }

    // The left edge of a text that keeps `gap` pixels from a Y axis.
    int ColumnLeft(std::string_view text, int gap) const {
        return geometry_.outward > 0 ? line_ + gap : line_ - gap - canvas_.TextWidth(text);
    }

    void Write(int x, int y, std::string_view text) const {
        if (!text.empty()) canvas_.TextOut(x, y, text);
    }

    TCanvas& canvas_;
    const PlotMap& map_;
    TScaleType side_;
    SideGeometry geometry_;
    int line_;
};

// The caption of a Y axis stands at the end of the plot area that the X axis leaves free.
int CaptionTop(const PlotGeometry& area, CaptionLayout layout, int height) {
    switch (layout.xAxisPos) {
        case xapBottom: return area.top - height - (layout.classic ? 0 : height / 2);
        case xapTop: return area.bottom + (layout.classic ? 3 : height / 2);
        default: return area.bottom + height + height / 2 - 1;
    }
}

int CaptionLeft(const PlotGeometry& area, CaptionLayout layout, bool leftAxis, int width) {
    constexpr int kGap = 4;
    if (layout.classic && layout.xAxisPos != xapBoth) return leftAxis ? area.left : area.right - width;
    return leftAxis ? area.left - kGap - width : area.right + kGap;
}

}  // namespace

TRect AxisPainter::Reach(TXaxPos xPosition, const AxisSettings& x, TYaxPos yPosition, const AxisSettings& y,
                         CaptionLayout layout) const {
    const PlotGeometry& area = map_.area;
    TRect reach{0, 0, 0, 0};
    const auto side = [&](TScaleType scaleType, int line, const AxisSettings& axis,
                          std::string_view caption) {
        return SidePainter(canvas_, map_, scaleType, line).Reach(axis, caption);
    };
    if (x.labelType != ftNoScales) {
        if (xPosition != xapTop) reach.Bottom = side(sctXB, area.bottom, x, x.caption);
        if (xPosition != xapBottom) reach.Top = side(sctXT, area.top, x, x.caption);
    }
    if (y.labelType == ftNoScales) return reach;
    if (yPosition != yapRight) reach.Left = side(sctYL, area.left, y, {});
    if (yPosition != yapLeft) reach.Right = side(sctYR, area.right, y, {});
    if (y.caption.empty()) return reach;
    const int width = canvas_.TextWidth(y.caption);
    const int height = canvas_.TextHeight(y.caption);
    const int top = CaptionTop(area, layout, height);
    reach.Top = std::max(reach.Top, area.top - top);
    reach.Bottom = std::max(reach.Bottom, top + height - area.bottom);
    if (yPosition != yapRight)
        reach.Left = std::max(reach.Left, area.left - CaptionLeft(area, layout, true, width));
    if (yPosition != yapLeft) {
        reach.Right = std::max(reach.Right, CaptionLeft(area, layout, false, width) + width - area.right);
    }
    return reach;
}

AxisPainter::AxisPainter(TCanvas& canvas, const PlotMap& map, TickListener onTick)
    : canvas_(canvas), map_(map), onTick_(std::move(onTick)) {}

// Both axes of a pair have the same ticks; the first one records them.
void AxisPainter::PaintXAxes(TXaxPos position, const AxisSettings& axis, TickRecord& record) const {
    if (axis.labelType == ftNoScales) return;
    const auto paint = [&](TScaleType side, int row, TickRecord* into) {
        const SidePainter painter(canvas_, map_, side, row);
        painter.PaintScale(axis, onTick_, into);
        painter.WriteCaption(axis.caption);
    };
    if (position != xapTop) paint(sctXB, map_.area.bottom, &record);
    if (position != xapBottom) paint(sctXT, map_.area.top, position == xapTop ? &record : nullptr);
}

void AxisPainter::PaintYAxes(TYaxPos position, const AxisSettings& axis, CaptionLayout layout,
                             TickRecord& record) const {
    if (axis.labelType == ftNoScales) return;
    const PlotGeometry& area = map_.area;
    const int captionWidth = canvas_.TextWidth(axis.caption);
    const int captionY = CaptionTop(area, layout, canvas_.TextHeight(axis.caption));
    const auto paint = [&](bool left, int column, TickRecord* into) {
        PaintYAxis({left, column, CaptionLeft(area, layout, left, captionWidth), captionY}, axis, into);
    };
    if (position != yapRight) paint(true, area.left, &record);
    if (position != yapLeft) paint(false, area.right, position == yapRight ? &record : nullptr);
}

void AxisPainter::PaintYAxis(const YAxisPlace& place, const AxisSettings& axis, TickRecord* record) const {
    SidePainter(canvas_, map_, place.left ? sctYL : sctYR, place.column).PaintScale(axis, onTick_, record);
    if (!axis.caption.empty()) canvas_.TextOut(place.captionX, place.captionY, axis.caption);
}

}  // namespace orv::zezave
