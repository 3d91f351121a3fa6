// The columns of a grid, or its rows: their number, their sizes and how far they are scrolled.
#pragma once

#include <orv/gui/grid/paddedlist.h>

#include <optional>
#include <vector>

namespace orv::detail {

/// A line, that is a column or a row, on the screen. The pixel at `end` is the rule behind it.
struct GridSpan {
    int index;
    int begin;
    int end;
};

/// Lines count from 0. The fixed ones come first and never scroll, and at least one is not fixed.
/// Every question takes time by the number of lines in view, not by their total.
class GridAxis {
public:
    /// The size of a line that takes no room at all, not even that of its rule.
    static constexpr int kHidden = -1;
    static constexpr int kMaxSize = 32767;

    GridAxis(int count, int fixed, int defaultSize);

    /// Added lines have the size of the last one if `likeLast` says so, else that of earlier additions.
    int Count() const { return count_; }
    void SetCount(int count, bool likeLast = false);

    int Fixed() const { return fixed_; }
    void SetFixed(int fixed);

    /// Adds a fixed line behind the others, or removes that one. All other lines keep their sizes.
    void AddFixed(int size);
    void RemoveFixed();

    /// Setting it gives every line that size.
    int DefaultSize() const { return defaultSize_; }
    void SetDefaultSize(int size);

    /// A line that does not exist has size 0.
    int Size(int index) const { return Has(index) ? sizes_[index] : 0; }
    void SetSize(int index, int size);

    /// The number of pixels in view.
    int Extent() const { return extent_; }
    void SetExtent(int extent);

    /// The line shown next to the fixed ones.
    int First() const { return first_; }
    void SetFirst(int index) { first_ = Scrollable(index); }

    /// The value of `First` that brings the last line into view.
    int LastFirst() const { return FirstToShow(count_ - 1); }

    /// Scrolls as little as brings the whole line into view.
    void Reveal(int index);

    /// The nearest line that is not fixed.
    int Scrollable(long long index) const;

    /// The lines in view, the last one perhaps only in part.
    std::vector<GridSpan> Spans() const;
    std::optional<GridSpan> SpanOf(int index) const;

    /// The number of lines, fixed ones apart, that are wholly in view.
    int PageSize() const;

    /// The number of pixels that the lines in view cover.
    int DrawnExtent() const;

    /// The line at a pixel, or -1.
    int LineAt(int pixel) const;

    /// The line whose right or bottom edge, or the edge of the next line, lies at most `reach` from a pixel;
    /// -1 if there is none.
    int RuleNear(int pixel, int reach) const;

    /// The size of a line up to where its rule can be grasped. For a line too large for the view, whose
    /// rule no scrolling brings into sight, that is the edge of the view.
    int SizeToRule(int index) const;

private:
    bool Has(int index) const { return index >= 0 && index < count_; }
    int Pitch(int index) const { return sizes_[index] + 1; }
    int FirstToShow(int index) const;
    int RuleOf(const GridSpan& span) const;

    int count_;
    int fixed_;
    int first_;
    int defaultSize_;
    int extent_ = 0;
    PaddedList<int> sizes_;
};

}  // namespace orv::detail
