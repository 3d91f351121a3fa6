// The table editor's cells and the widths of its columns.
#include <orv/controls/zaveza.h>

#include <algorithm>

namespace orv {
namespace {

constexpr char kRowAttributeTitle[] = "Attrib";
constexpr char kColumnAttributeTitle[] = "Attribute";

// With a relative luminance of 0.4 or more.
bool IsLight(TColor color) {
    constexpr double kLeastLightContrastToBlack = 9;
    return ContrastRatio(color, clBlack) >= kLeastLightContrastToBlack;
}

}  // namespace

std::string TZAveZa::HeaderText(TGridCoord cell) const {
    const auto [col, row] = TableCell(cell);
    if (row >= 1) return cell.X == 0 ? GetRowName(row) : std::to_string(GetRowAttrib(row));
    if (col >= 1) return cell.Y == 0 ? GetColName(col) : std::to_string(GetColAttrib(col));
    if (cell.Y == 0) return kRowAttributeTitle;
    return cell.X == 0 ? kColumnAttributeTitle : "";
}

TColor TZAveZa::NumberColor(std::uint8_t state, TColor unmarked) const {
    switch (state & zaveza::kMarks) {
        case zaveza::kMarkA: return colorMarkedA_;
        case zaveza::kMarkB: return colorMarkedB_;
        case zaveza::kMarks: return colorMarkedBoth_;
        default: return unmarked;
    }
}

void TZAveZa::DrawCell(int col, int row, const TRect& rect, TGridDrawState state) {
    if (col == 0 && row == 0) return DrawCorner(rect);
    TCanvas& canvas = Canvas();
    TFont& font = canvas.Font();
    const TRect area = TextArea(rect);
    const auto [c, r] = TableCell({col, row});
    if (c >= 1 && r >= 1) {
        const bool selected = state.Contains(gdSelected);
        const TColor color = NumberColor(GetCellState(c, r), selected ? font.Color() : colorNormal_);
        // On the selection a marked number takes the shade of its colour that can be read there.
        font.SetColor(selected ? ReadableOn(color, canvas.Brush().Color()) : color);
        const auto measure = [&canvas](std::string_view text) { return canvas.TextWidth(text); };
        return canvas.TextRect(area, area.Left, area.Top,
                               table_.CellText(c, r, numWidth_, area.Width(), measure));
    }
    if (col == Selection().Left || row == Selection().Top) {
        // A light text, such as the white of the start, stands on a dark shade of the header; any other
        // takes the shade of its colour that can be read on the header.
        const TColor header =
            IsLight(colorSelected_) ? ReadableOn(FixedColor(), colorSelected_) : FixedColor();
        font.SetColor(ReadableOn(colorSelected_, header));
        canvas.Brush().SetColor(header);
        canvas.FillRect(rect);
    } else if (c >= 1 || r >= 1) {
        font.SetColor(colorNormal_);
    }
    // The ring of an Å may rise above the line of the font.
    canvas.TextRect({area.Left, rect.Top, area.Right, area.Bottom}, area.Left, area.Top,
                    HeaderText({col, row}));
}

void TZAveZa::DrawCorner(const TRect& rect) {
    const bool commenting = commentEditor_.IsOpen();
    const auto [columns, rows] = SelectedCells();
    const std::string position =
        columns.Count() > 0 ? std::to_string(columns.first) + ":" + std::to_string(rows.first) : "";
    TCanvas& canvas = Canvas();
    canvas.Brush().SetColor(commenting ? kCommentBackground : clWindow);
    canvas.Font().SetColor(commenting ? clWhite : colorNormal_);
    canvas.TextRect(rect, TextArea(rect).Left, TextArea(rect).Top, commenting ? "Comment:" : position);
}

// Outlines the header that the menu or the editor is about.
void TZAveZa::DrawOverlay() {
    const TRect header = CellRect(menuCell_.X, menuCell_.Y);
    if (header.IsEmpty() || !(headerMenu_.IsOpen() || nameEditor_.IsOpen())) return;
    TCanvas& canvas = Canvas();
    canvas.Pen().SetMode(pmNot);
    canvas.Brush().SetStyle(bsClear);
    canvas.Rectangle(header.Left, header.Top, header.Right + 1, header.Bottom + 1);
    canvas.Pen().SetMode(pmCopy);
}

// -1 for a column that is not there.
int TZAveZa::GridColumn(int col) const {
    if (col < 0) return AttribRowVisible() ? 1 : -1;
    if (col > NrOfColumns()) return -1;
    return col == 0 ? 0 : col + FixedCols() - 1;
}

void TZAveZa::SetColWidths(int col, int width) {
    if (col < 0 && AttribRowVisible()) attributeColumnWidth_ = width;
    Columns().SetSize(GridColumn(col), width);
    LayoutChanged();
    ChangedSetup();
}

void TZAveZa::SetDefaultColWidth(int width) {
    Columns().SetDefaultSize(width);
    Columns().SetSize(GridColumn(-1), attributeColumnWidth_);
    SetColWidths(0, kNameColumnWidth);
}

void TZAveZa::AutoColWidth(int col, bool useNames, int extra) {
    constexpr int kMargins = 8;
    constexpr int kLeastWidth = 4;
    int widest = 0;
    const auto measure = [&](std::string_view text) { widest = std::max(widest, TextWidth(text)); };
    if (col == -1) {
        measure(useNames ? kRowAttributeTitle : "255");
    } else if (col == 0) {
        measure("999:9999");  // room for the position in the corner
        for (int row = 1; row <= NrOfRows(); ++row) measure(GetRowName(row));
    } else if (table_.Columns().Has(col)) {
        if (useNames) measure(GetColName(col));
        measure(std::to_string(GetColAttrib(col)));
        for (int row = 1; row <= NrOfRows(); ++row) measure(table_.NumberText(col, row, numWidth_));
    }
    SetColWidths(col, std::max(widest + kMargins + std::min(extra, detail::GridAxis::kMaxSize), kLeastWidth));
}

}  // namespace orv
