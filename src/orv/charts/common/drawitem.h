// One item of a chart's display list.
//
// A chart hands out pointers to its items (`GetFirstItemLL`, `FindNearestItemReal`). An item keeps its
// address until it is removed. The list ends in an empty record of kind `tkNone`:
//
//     for (auto* item = chart.GetFirstItemLL(); item->ElemType != zezave::tkNone; item = item->Next)
//         std::cout << item->X << ' ' << item->Y << '\n';
//
// Change an item's kind only through `SetItemParams`, which keeps the chart's counters right.
#pragma once

#include <orv/charts/common/chartstyles.h>
#include <orv/charts/common/itemkinds.h>
#include <orv/gui/pen.h>

#include <array>
#include <cstdint>
#include <string_view>

namespace orv {

/// The bound that a search for extents reports when it has found nothing.
inline constexpr double RcMaxDouble = 1.7e308;

/// In a query, the class number that stands for every class. Items have the classes 0 to 254.
inline constexpr std::uint8_t kAnyClass = 255;

/// A text of at most 15 bytes, held in place.
class ItemText {
public:
    static constexpr std::size_t kCapacity = 15;

    /// Keeps the beginning of `text`, without cutting a UTF-8 character in two.
    ItemText& operator=(std::string_view text);

    operator std::string_view() const { return {bytes_.data(), length_}; }
    bool operator==(std::string_view text) const { return std::string_view(*this) == text; }

private:
    std::uint8_t length_ = 0;
    std::array<char, kCapacity> bytes_{};
};

/// An item in the coordinates of the data; on a polar chart `X` is the radius and `Y` the angle.
/// A field that names kinds means nothing for the others.
template <class Kind>
struct DrawItem {
    DrawItem* Next = nullptr;  ///< The following record; null for the tail.
    DrawItem* Prev = nullptr;  ///< The preceding record; null for the first.
    double X = 0;              ///< The first point; an offset in pixels for the two relative kinds.
    double Y = 0;
    TColor Color = clBlack;    ///< Of lines, marks and text.
    std::int32_t DataTag = 0;  ///< Free for the host's use.
    TPenStyle PenStyle = psSolid;
    std::uint8_t LineWidth = 0;  ///< In pixels.
    std::uint8_t ClassNum = 0;
    Kind ElemType = Kind::tkNone;
    std::uint8_t MarkType = 0;            ///< `tkMarkAt`: see `DrawMark`.
    bool Transparent = false;             ///< `tkRect`, `tkEllipse`, `tkPoleCircle`: not filled.
    bool ArrowTransparent = false;        ///< `tkArrow`: an open head.
    TRFrameStyle FrameStyle = rbLowered;  ///< `tkRectFrame`.
    TColor FillColor = clBlack;           ///< Of the filled kinds.
    double X2 = 0;                        ///< The second point; the half axes of a `tkEllipse`.
    double Y2 = 0;
    ItemText TextStr;  ///< `tkText`.
    union {
        std::int32_t TextSize = 0;  ///< `tkText`: in points.
        std::int32_t BarDepth;      ///< `tk3DBar`: in pixels.
        std::int32_t HeadSize;      ///< `tkArrow`: in pixels.
        TColor FrameShadowColor;    ///< `tkRectFrame`.
    };
    union {
        std::int32_t BarAngle = 0;  ///< `tk3DBar`: the direction of its depth, 0 to 180 degrees.
        TColor FrameHiliteColor;    ///< `tkRectFrame`.
    };
};

/// An item of the Cartesian chart.
using TDrawCan = DrawItem<zezave::ItemType>;

/// An item of the polar chart.
using TpcDrawCan = DrawItem<polchart::TpcItem>;

static_assert(sizeof(TDrawCan) <= 96, "a list of a million items is read at every repaint");

}  // namespace orv
