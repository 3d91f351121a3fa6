// Draws the items of a display list on a canvas, for either chart and for any device.
//
// The chart supplies its mapping as a callable that takes a point of the data to a `PixelPos`:
//
//     ItemPainter painter(canvas, look);
//     painter.Paint(list.FirstItem(), [&](double x, double y) { return PixelPos{2 * x, 100 - y}; });
//
// An item with a coordinate that is NaN is left out, and a polyline has a gap there.
#pragma once

#include <orv/charts/common/display_list.h>
#include <orv/charts/common/pixels.h>
#include <orv/gui/controltypes.h>

#include <array>
#include <bitset>
#include <cmath>
#include <optional>

namespace orv {

/// How a chart shows its text items.
struct TextItemStyle {
    TFontStyles fontStyle;
    TTextBkg background = tbClear;
    TColor backgroundColor = clWhite;
    TAlignment alignment = taCenter;
};

/// What a pass over the items needs to know of the chart.
struct ItemLook {
    TPoint origin{};  ///< Where the pen starts on the canvas.
    TPoint shift{};   ///< From the pixels of the control to those of the canvas.
    bool blackWhite = false;
    std::bitset<256> hiddenClasses;
    TFont font;
    TextItemStyle text;
};

/// One pass over the items of a chart.
class ItemPainter {
public:
    ItemPainter(TCanvas& canvas, ItemLook look);

    /// Draws the items from `start` to the end of the list, and leaves the pen one pixel wide.
    ///
    /// For `tkPoleCircle` items `map` also has the members `Pole()` and `PixelRadius(radius)`.
    template <class Kind, class Map>
    void Paint(const DrawItem<Kind>* start, const Map& map);

private:
    TCanvas& canvas_;
};

}  // namespace orv
