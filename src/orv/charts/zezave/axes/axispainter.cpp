#include <orv/charts/zezave/axes/axispainter.h>
#include <orv/charts/zezave/axes/ticks.h>
#include <orv/gui/canvas.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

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
        for (const Tick& tick : scale.ticks) {
            if (record && tick.recorded) record->Add(tick.value);
            PaintTick(tick, onTick);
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

private:
    int Along(double value) const {
        const ScaleMap& scale = IsHorizontal(side_) ? map_.x : map_.y;
        return RoundWithin(scale.ToExactPixel(value), kFarPixelLimit);
    }

    TPoint At(int along, int outward) const {
        const int across = line_ + geometry_.outward * outward;
        return IsHorizontal(side_) ? TPoint{along, across} : TPoint{across, along};
    }

    void PaintTick(const Tick& tick, const TickListener& onTick) const {
        const int along = Along(tick.value);
        const TPoint base = At(along, 0);
        if (tick.mark != TickMark::None) {
            const TPoint tip = At(along, tick.mark == TickMark::Major ? geometry_.major : geometry_.minor);
            canvas_.MoveTo(base.X, base.Y);
            canvas_.LineTo(tip.X, tip.Y);
        }
        if (!tick.reportedFirst) WriteLabel(tick.label, along, 0);
        if (onTick) onTick(canvas_, side_, tick.value, base.X, base.Y);
        if (tick.reportedFirst) WriteLabel(tick.label, along, 0);
        WriteLabel(tick.date, along, 1);
    }

    // Row 0 is the label itself; row 1 lies further out on an X axis, and above it on a Y axis.
    void WriteLabel(std::string_view text, int along, int row) const {
        if (text.empty()) return;
        if (IsHorizontal(side_)) {
            const int halfWidth = canvas_.TextWidth(text) / 2;
            const int centre = std::min(along, map_.area.width - map_.area.shadowWidth - halfWidth);
            Write(centre - halfWidth, RowTop(text, row), text);
        } else {
            const int halfHeight = canvas_.TextHeight(text) / 2;
            Write(ColumnLeft(text, geometry_.labelGap), along - (2 * row + 1) * halfHeight, text);
        }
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
