// How the cells of a report list look.
#pragma once

#include <orv/controls/replist/model.h>
#include <orv/gui/canvas.h>

namespace orv::replist {

/// The pixels that the sort triangle adds to a name, and a check box to a text.
inline constexpr int kSortMarkSpace = 13;
inline constexpr int kCheckBoxSpace = 12;

/// The background and the text of a cell.
struct CellColors {
    TColor background;
    TColor text;
};

/// The colours of a list and the cells that they apply to.
struct Look {
    CellColors normal{clWhite, 0x002000};
    TColor shaded = 0xF0E0D0;
    CellColors highlight{0xCC9966, clWhite};
    CellColors selectedRow{0x94BAED, clNavy};
    CellColors selectedColumn{clBlack, clWhite};
    CellColors selectedBoth{clBlack, clWhite};
    int shadePattern = 1;
    int highlightRow = 0;
    int highlightColumn = 0;
    bool highlightBold = false;
};

/// The parts of a cell's rectangle.
struct CellAreas {
    TRect fill;  ///< With the rules that the grid does not draw.
    TRect text;
};

/// `text`, or as much of it as fits into `space` pixels together with the "..." that follows it.
std::string Shortened(const TCanvas& canvas, std::string_view text, int space);

/// Draws the name of a column, and its sort triangle, with the font and the brush of the canvas.
void DrawHeader(TCanvas& canvas, const Model& model, int col, const TRect& textArea);

/// Draws a data cell in the font of the canvas.
void DrawData(TCanvas& canvas, const Model& model, const Look& look, TPoint cell, const CellAreas& areas,
              bool enabled);

}  // namespace orv::replist
