#include <orv/controls/replist/cellpainter.h>
#include <orv/runtime/arithmetic.h>
#include <orv/runtime/utf8.h>

#include <algorithm>

namespace orv::replist {
namespace {

constexpr std::string_view kEllipsis = "...";

constexpr int kTriangleDistance = 9;  // of its centre from the end of the name
constexpr int kBoxInset = 4;
constexpr int kBoxSize = 11;
constexpr int kTextBehindBox = 16;
constexpr int kTextAreaTop = 2;  // below the top of its cell

// Lit from below right, so it seems sunk into the header.
void DrawSortTriangle(TCanvas& canvas, TPoint centre, bool ascending) {
    const int toTip = ascending ? -3 : 3;
    const TPoint tip = centre + TPoint{0, toTip};
    const TPoint left = centre + TPoint{-4, -toTip};
    const TPoint right = centre + TPoint{4, -toTip};
    const TPoint start = ascending ? left : right;
    canvas.Pen().SetColor(ascending ? clGray : clWhite);
    canvas.Polyline({start, tip});
    canvas.Pen().SetColor(ascending ? clWhite : clGray);
    canvas.Polyline({tip, ascending ? right : left, start});
}

void DrawCheckBox(TCanvas& canvas, const TRect& cell, bool checked, TColor tickColor) {
    const TPoint origin{cell.Left, cell.Top};
    const TPoint corner = origin + TPoint{kBoxInset, kBoxInset};
    canvas.Pen().SetColor(clBtnShadow);
    canvas.Rectangle(corner.X, corner.Y, corner.X + kBoxSize, corner.Y + kBoxSize);
    if (!checked) return;
    canvas.Pen().SetColor(tickColor);
    for (int k = 0; k < 3; ++k) {
        canvas.Polyline({origin + TPoint{6, 8 + k}, origin + TPoint{9, 11 + k}});
        canvas.Polyline({origin + TPoint{8, 10 + k}, origin + TPoint{13, 5 + k}});
    }
}

CellColors ColorsBeforeHighlight(const Model& model, const Look& look, TPoint cell) {
    const bool rowSelected = model.Selected(Model::Lines::Rows, cell.Y);
    if (model.Selected(Model::Lines::Columns, cell.X)) {
        return rowSelected ? look.selectedBoth : look.selectedColumn;
    }
    if (rowSelected) return look.selectedRow;
    const bool shaded = look.shadePattern >= 1 && (cell.Y - 1) / look.shadePattern % 2 == 0;
    return {shaded ? look.shaded : look.normal.background, look.normal.text};
}

}  // namespace

std::string Shortened(const TCanvas& canvas, std::string_view text, int space) {
    const int width = canvas.TextWidth(text);
    if (width <= space || width == 0) return std::string(text);
    const double fitting = 1.0 * detail::CharacterCount(text) * space / width;
    int kept = std::max(Round(fitting - std::ssize(kEllipsis)), 1);
    // The guess takes every letter as equally wide, so wide ones in front would run past the cell.
    const auto cut = [&] { return std::string(detail::FirstCharacters(text, kept)) += kEllipsis; };
    std::string shown = cut();
    while (kept > 1 && canvas.TextWidth(shown) > space) {
        --kept;
        shown = cut();
    }
    return shown;
}

void DrawHeader(TCanvas& canvas, const Model& model, int col, const TRect& textArea) {
    const bool sorted = col == model.sortMark.column;
    const std::string name =
        Shortened(canvas, model.Name(col), textArea.Width() - (sorted ? kSortMarkSpace : 0));
    // The ring of an Å may rise above the line of the font.
    const TRect clip{textArea.Left, textArea.Top - kTextAreaTop, textArea.Right, textArea.Bottom};
    canvas.TextRect(clip, textArea.Left, textArea.Top, name);
    if (!sorted) return;
    const int offset = std::min(canvas.TextWidth(name) + kTriangleDistance, textArea.Width() - 3);
    DrawSortTriangle(canvas, {textArea.Left + offset, textArea.Top + textArea.Height() / 2},
                     model.sortMark.ascending);
}

void DrawData(TCanvas& canvas, const Model& model, const Look& look, TPoint cell, const CellAreas& areas,
              bool enabled) {
    const CellColors plain = ColorsBeforeHighlight(model, look, cell);
    const bool highlighted = cell.Y == look.highlightRow || cell.X == look.highlightColumn;
    const CellColors colors = highlighted ? look.highlight : plain;
    // On a selection or the highlight, whose colours are the program's, text and tick take the shade of
    // their colour that can be read there.
    const bool standsOut = highlighted || model.Selected(Model::Lines::Rows, cell.Y) ||
                           model.Selected(Model::Lines::Columns, cell.X);
    const auto shown = [&](TColor color) { return standsOut ? ReadableOn(color, colors.background) : color; };
    TFont& font = canvas.Font();
    font.SetColor(enabled ? shown(colors.text) : clInactiveCaption);
    if (highlighted && look.highlightBold) font.SetStyle(font.Style() + TFontStyles{fsBold});
    canvas.Pen().SetColor(colors.background);
    canvas.Brush().SetColor(colors.background);
    canvas.FillRect(areas.fill);

    const TRect& area = areas.text;
    const std::string text = Shortened(canvas, model.Disclosed(cell.X, cell.Y), area.Width());
    // The text begins one pixel below the top of the cell, and the accents of capitals fill the rows above
    // the letters: it is clipped at the cell's own top and bottom, not at those of its text area.
    const TRect clip{area.Left, area.Top - kTextAreaTop, area.Right, area.Bottom};
    const int top = area.Top - 1;
    if (!model.ColumnAt(cell.X).checkBoxes) return canvas.TextRect(clip, area.Left, top, text);
    canvas.TextRect(clip, area.Left + kTextBehindBox, top, WithoutBox(text));
    DrawCheckBox(canvas, areas.fill, IsChecked(text), shown(plain.text));
}

}  // namespace orv::replist
