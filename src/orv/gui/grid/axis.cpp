/*
 * Maps the lines of one grid axis, columns or rows, to pixels. The fixed lines come first, then
 * those from `first_` on; `Spans` walks them in that order, and the lookups by pixel or index use
 * its result. The changing methods keep at least one line that is not fixed.
 */
#include <orv/gui/grid/axis.h>

#include <algorithm>

namespace orv::detail {
namespace {

int Limited(int size) {
    return std::clamp(size, GridAxis::kHidden, GridAxis::kMaxSize);
}

}  // namespace

GridAxis::GridAxis(int count, int fixed, int defaultSize)
    : count_(count), fixed_(fixed), first_(fixed), defaultSize_(defaultSize), sizes_(defaultSize) {}

void GridAxis::SetCount(int count, bool likeLast) {
    // With two fixed lines, a count of 1 becomes 3.
    count = std::max(count, fixed_ + 1);
    const bool fewer = count < count_;
    // This needs the old count, so it comes before `count_` is set.
    if (likeLast && count > count_) sizes_.RepeatLast(count_);
    sizes_.Truncate(count);
    count_ = count;
    if (fewer) first_ = std::min(first_, LastFirst());
}

void GridAxis::SetFixed(int fixed) {
    fixed_ = std::clamp(fixed, 0, count_ - 1);
    first_ = fixed_;
}

void GridAxis::AddFixed(int size) {
    // The new line goes behind the other fixed ones. `first_` moves along, so the same line stays
    // first in view.
    sizes_.Insert(fixed_, Limited(size));
    ++fixed_;
    ++first_;
    ++count_;
}

void GridAxis::RemoveFixed() {
    if (fixed_ == 0) return;
    --fixed_;
    --first_;
    --count_;
    // After the decrement, `fixed_` is the index of the line that was the last fixed one.
    sizes_.Erase(fixed_);
}

void GridAxis::SetDefaultSize(int size) {
    defaultSize_ = std::max(Limited(size), 0);
    // A fresh list also drops the sizes set for single lines.
    sizes_ = PaddedList<int>(defaultSize_);
}

void GridAxis::SetSize(int index, int size) {
    if (Has(index) && sizes_[index] != size) sizes_.Edit(index) = Limited(size);
}

void GridAxis::SetExtent(int extent) {
    const bool grown = extent > extent_;
    extent_ = extent;
    if (grown) first_ = std::min(first_, LastFirst());
}

int GridAxis::Scrollable(long long index) const {
    return static_cast<int>(std::clamp<long long>(index, fixed_, count_ - 1));
}

int GridAxis::FirstToShow(int index) const {
    int room = extent_ - Pitch(index);
    for (int line = 0; line < fixed_ && room >= 0; ++line) room -= Pitch(line);
    while (index > fixed_ && Pitch(index - 1) <= room) room -= Pitch(--index);
    return index;
}

void GridAxis::Reveal(int index) {
    index = Scrollable(index);
    // Scrolls no further than needed: in that example a first line of 3 becomes 7, 8 stays, and 12
    // becomes 9.
    first_ = std::clamp(first_, FirstToShow(index), index);
}

std::vector<GridSpan> GridAxis::Spans() const {
    std::vector<GridSpan> spans;
    for (int index = 0, begin = 0; index < count_ && begin < extent_; ++index) {
        // Jumps over the lines scrolled out, while `begin` runs on without a gap.
        if (index == fixed_) index = first_;
        if (sizes_[index] != kHidden) spans.push_back({index, begin, begin + sizes_[index]});
        begin += Pitch(index);
    }
    return spans;
}

std::optional<GridSpan> GridAxis::SpanOf(int index) const {
    for (const GridSpan& span : Spans()) {
        if (span.index == index) return span;
    }
    return std::nullopt;
}

int GridAxis::PageSize() const {
    // `end` is the pixel of the rule, so a line counts only if its rule is in view too.
    const auto whole = [&](const GridSpan& span) { return span.index >= fixed_ && span.end < extent_; };
    return static_cast<int>(std::ranges::count_if(Spans(), whole));
}

int GridAxis::DrawnExtent() const {
    const std::vector<GridSpan> spans = Spans();
    return spans.empty() ? 0 : std::min(spans.back().end + 1, extent_);
}

int GridAxis::LineAt(int pixel) const {
    for (const GridSpan& span : Spans()) {
        if (pixel >= span.begin && pixel <= span.end) return span.index;
    }
    return -1;
}

int GridAxis::RuleOf(const GridSpan& span) const {
    // If the first scrolling line is wider than the view, the last visible pixel stands in for its
    // rule, so that it can still be grabbed.
    return span.index == first_ ? std::min(span.end, extent_ - 1) : span.end;
}

int GridAxis::SizeToRule(int index) const {
    const auto span = SpanOf(index);
    return span ? RuleOf(*span) - span->begin : Size(index);
}

int GridAxis::RuleNear(int pixel, int reach) const {
    // Of rules equally near the last one wins, so that a line of size 0 can be pulled open again.
    int nearest = -1;
    for (const GridSpan& span : Spans()) {
        // The rule's pixel and the one behind it both have distance 0: for a rule at 20, pixels 18
        // and 23 are each 2 away.
        const int distance = std::max(RuleOf(span) - pixel, pixel - (RuleOf(span) + 1));
        if (distance > reach) continue;
        reach = distance;
        nearest = span.index;
    }
    return nearest;
}

}  // namespace orv::detail
