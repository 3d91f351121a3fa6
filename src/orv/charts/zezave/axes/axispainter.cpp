#include <orv/charts/zezave/axes/axispainter.h>
#include <orv/charts/zezave/axes/labeltext.h>
#include <orv/charts/zezave/axes/ticks.h>
#include <orv/gui/canvas.h>

#include <algorithm>
#include <array>
#include <climits>
#include <iterator>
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
    // The labels of an X axis keep clear of the `others`, the texts of the Y axes.
    SidePainter(TCanvas& canvas, const PlotMap& map, TScaleType side, int line,
                std::vector<TRect> others = {})
        : canvas_(canvas),
          map_(map),
          side_(side),
          geometry_(kSideGeometry[side]),
          line_(line),
          others_(std::move(others)) {}

    // The boxes of the texts that the ticks write.
    std::vector<TRect> WrittenBoxes(const AxisSettings& axis) const {
        std::vector<TRect> boxes;
        for (const Placed& placed : Lettering(GenerateTicks(axis, side_).ticks)) {
            for (const Text* text : {&placed.label, &placed.date}) {
                if (!text->text.empty()) boxes.push_back(text->box);
            }
        }
        return boxes;
    }

    // Paints the ticks and their labels, and returns the number of rows of text that they fill.
    int PaintScale(const AxisSettings& axis, const TickListener& onTick, TickRecord* record) const {
        const AxisTicks scale = GenerateTicks(axis, side_);
        const std::vector<Placed> places = Lettering(scale.ticks);
        for (std::size_t i = 0; i < scale.ticks.size(); ++i) {
            const Tick& tick = scale.ticks[i];
            if (record && tick.recorded) record->Add(tick.value);
            PaintTick(tick, places[i], onTick);
        }
        if (scale.problem != AxisProblem::None) {
            WriteMessage(scale.problem == AxisProblem::InvalidDates ? kInvalidDates : kBelowOneSecond,
                         Along(static_cast<double>((axis.range.low + axis.range.high) / 2)));
        }
        return Rows(places);
    }

    // The caption of an X axis: centred, one line beyond the labels and their dates.
    void WriteCaption(std::string_view text, int rows) const {
        const int x = (map_.area.left + map_.area.right - canvas_.TextWidth(text)) / 2;
        Write(x, RowTop(text, rows), text);
    }

    // The rows of text that the labels of `axis` fill beside an X axis.
    int Rows(const AxisSettings& axis) const { return Rows(Lettering(GenerateTicks(axis, side_).ticks)); }

    // How far beyond the axis line the ticks, the labels that are written and an X axis's caption reach.
    int Reach(const AxisSettings& axis, std::string_view caption) const {
        const AxisTicks scale = GenerateTicks(axis, side_);
        const std::vector<Placed> places = Lettering(scale.ticks);
        int reach = caption.empty() ? 0 : Depth(caption, Rows(places));
        for (std::size_t i = 0; i < scale.ticks.size(); ++i) {
            if (scale.ticks[i].mark != TickMark::None) reach = std::max(reach, geometry_.major);
            const Placed& placed = places[i];
            if (!placed.label.text.empty()) reach = std::max(reach, Depth(placed.label.text, 0));
            if (!placed.date.text.empty()) reach = std::max(reach, Depth(placed.date.text, 1));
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
    Placed Place(std::string_view label, std::string_view date, int along) const {
        Placed placed{.along = along, .label = {}, .date = {}};
        const bool outward = geometry_.outward > 0;
        if (IsHorizontal(side_)) {
            const auto centred = [&](std::string_view text, int row) {
                const int width = canvas_.TextWidth(text);
                const int rightmost = map_.area.width - map_.area.shadowWidth - width;
                return Box(text, {std::max(std::min(along - width / 2, rightmost), 0), RowTop(text, row)});
            };
            placed.label = centred(label, 0);
            placed.date = centred(date, 1);
        } else {
            const auto beside = [&](std::string_view text, int row) {
                const int width = canvas_.TextWidth(text);
                const int left = ColumnLeft(text, geometry_.labelGap);
                // A date stands a whole line above its time, which an odd height would not give.
                const int height = canvas_.TextHeight(text);
                return Box(text, {outward ? std::max(std::min(left, map_.area.width - width), line_ + 1)
                                          : std::min(std::max(left, 0), line_ - width),
                                  along - height / 2 - row * height});
            };
            placed.label = beside(label, 0);
            placed.date = beside(date, 1);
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
        if (IsHorizontal(side_)) {
            for (TRect* box : {&placed.label.box, &placed.date.box}) KeepClearOfOthers(*box);
        }
        return placed;
    }

    // A label at a corner of the plot area reaches over the rim of a Y axis, where the date above that
    // axis's last time may stand on the same row; the label moves inward, as at the edge of the control.
    void KeepClearOfOthers(TRect& box) const {
        const int gap = canvas_.TextWidth(" ");
        for (const TRect& other : others_) {
            const bool sameRow = box.Top < other.Bottom && other.Top < box.Bottom;
            if (!sameRow || box.Left >= other.Right + gap || other.Left >= box.Right + gap) continue;
            const int width = box.Width();
            const bool otherOnLeft = other.Left + other.Right < box.Left + box.Right;
            box.Left = otherOnLeft ? other.Right + gap : other.Left - gap - width;
            box.Right = box.Left + width;
        }
    }

    // What the ticks write. Labels that would touch their neighbours, or whose dates would, are left out:
    // every second, then every fourth... stays. The date of a day whose first tick is left out goes to the
    // next label of that day, so that every time that is written can be read with its date.
    std::vector<Placed> Lettering(const std::vector<Tick>& ticks) const {
        const auto labels =
            std::ranges::count_if(ticks, [](const Tick& tick) { return !tick.label.empty(); });
        for (std::ptrdiff_t every = 1;; every *= 2) {
            std::vector<Placed> places = Lettered(ticks, every);
            if (every >= labels || !AnyTouch(places)) return places;
        }
    }

    std::vector<Placed> Lettered(const std::vector<Tick>& ticks, std::ptrdiff_t every) const {
        std::vector<Placed> places;
        std::ptrdiff_t labelled = 0;
        const Tick* undated = nullptr;  // the last tick whose date is not yet written
        for (const Tick& tick : ticks) {
            const bool written = !tick.label.empty() && labelled++ % every == 0;
            if (!tick.date.empty()) undated = &tick;
            std::string_view date;
            if (written && undated) {
                if (DayOf(undated->value) == DayOf(tick.value)) date = undated->date;
                undated = nullptr;
            }
            places.push_back(Place(written ? std::string_view(tick.label) : "", date, Along(tick.value)));
        }
        return places;
    }

    // Side by side, texts are a blank apart, as words are; one above the other they may meet, as lines of
    // text do.
    bool AnyTouch(const std::vector<Placed>& places) const {
        std::vector<TRect> boxes;
        for (const Placed& placed : places) {
            for (const Text* text : {&placed.label, &placed.date}) {
                if (!text->text.empty()) boxes.push_back(text->box);
            }
        }
        const int gap = IsHorizontal(side_) ? canvas_.TextWidth(" ") : 0;
        const auto touch = [gap](const TRect& a, const TRect& b) {
            return a.Left < b.Right + gap && b.Left < a.Right + gap && a.Top < b.Bottom && b.Top < a.Bottom;
        };
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                if (touch(boxes[i], boxes[j])) return true;
            }
        }
        return false;
    }

    // The rows of text beside an X axis: the labels, and the dates under them where any is written.
    static int Rows(const std::vector<Placed>& places) {
        return std::ranges::any_of(places, [](const Placed& placed) { return !placed.date.text.empty(); })
                   ? 2
                   : 1;
    }

    void PaintTick(const Tick& tick, const Placed& placed, const TickListener& onTick) const {
        const TPoint base = At(placed.along, 0);
        if (tick.mark != TickMark::None) {
            const TPoint tip =
                At(placed.along, tick.mark == TickMark::Major ? geometry_.major : geometry_.minor);
            canvas_.MoveTo(base.X, base.Y);
            canvas_.LineTo(tip.X, tip.Y);
        }
        const auto write = [&](const Text& text) { Write(text.box.Left, text.box.Top, text.text); };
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
    std::vector<TRect> others_;
};

// The caption of a Y axis stands at the end of the plot area that the X axis leaves free. Between two X
// axes it stands under the bottom one, half a line below its labels; where dates stand under them, on the
// line of the X axis's caption, beyond the dates.
int CaptionTop(const PlotGeometry& area, CaptionLayout layout, int height) {
    switch (layout.xAxisPos) {
        case xapBottom: return area.top - height - (layout.classic ? 0 : height / 2);
        case xapTop: return area.bottom + (layout.classic ? 3 : height / 2);
        default:
            if (layout.bottomRows > 1)
                return area.bottom + kSideGeometry[sctXB].labelGap + layout.bottomRows * height;
            return area.bottom + height + height / 2 - 1;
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
    if (x.labelType != ftNoScales && xPosition == xapBoth) {
        layout.bottomRows = SidePainter(canvas_, map_, sctXB, area.bottom).Rows(x);
    }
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
int AxisPainter::PaintXAxes(TXaxPos position, const AxisSettings& axis, TickRecord& record) const {
    return PaintXAxes(position, axis, record, yapLeft, {.labelType = ftNoScales});
}

int AxisPainter::PaintXAxes(TXaxPos position, const AxisSettings& axis, TickRecord& record, TYaxPos yPosition,
                            const AxisSettings& y) const {
    if (axis.labelType == ftNoScales) return 1;
    std::vector<TRect> yTexts;
    const auto addYTexts = [&](TScaleType side, int column) {
        std::ranges::copy(SidePainter(canvas_, map_, side, column).WrittenBoxes(y),
                          std::back_inserter(yTexts));
    };
    if (y.labelType != ftNoScales && yPosition != yapRight) addYTexts(sctYL, map_.area.left);
    if (y.labelType != ftNoScales && yPosition != yapLeft) addYTexts(sctYR, map_.area.right);
    const auto paint = [&](TScaleType side, int row, TickRecord* into) {
        const SidePainter painter(canvas_, map_, side, row, yTexts);
        const int rows = painter.PaintScale(axis, onTick_, into);
        painter.WriteCaption(axis.caption, rows);
        return rows;
    };
    const int rows = position != xapTop ? paint(sctXB, map_.area.bottom, &record) : 1;
    if (position != xapBottom) paint(sctXT, map_.area.top, position == xapTop ? &record : nullptr);
    return rows;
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
