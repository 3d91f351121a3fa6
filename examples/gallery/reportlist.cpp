/*
 * Fills three report lists: a sortable table of solvents with check boxes, a short table with a
 * password column, and a long generated log. AddList makes each list without rows, and NameColumns
 * sets the number of columns before any cell is written. Rows and columns count from 1. Selections
 * and the scroll position are set last, when the rows they refer to exist.
 */
#include <orv/controls/replist.h>

#include "gallery.h"

using namespace orv;

namespace {

// The cells fill columns 1 to 5, and inStock sets the check box in column 6, which gets no text.
// The order must match kSolventColumns.
struct Solvent {
    const char* cells[5];
    bool inStock;
};

constexpr const char* kSolventColumns[] = {"Solvent",        "Formula", "CAS number",
                                           "Density / g/ml", "Remark",  "In stock"};

constexpr Solvent kSolvents[] = {
    {{"Water", "H₂O", "7732-18-5", "0.998", "Ultrapure, from the tap in room 12"}, true},
    {{"Methanol", "CH₄O", "67-56-1", "0.792", "Gradient grade"}, true},
    {{"Ethanol", "C₂H₆O", "64-17-5", "0.789", "Absolute"}, true},
    {{"Acetone", "C₃H₆O", "67-64-1", "0.791", "For rinsing only"}, false},
    {{"Acetonitrile", "C₂H₃N", "75-05-8", "0.786", "Ordered; two bottles are due on Monday"}, false},
    {{"Toluene", "C₇H₈", "108-88-3", "0.867", ""}, true},
    {{"Hexane", "C₆H₁₄", "110-54-3", "0.659", "Use heptane where the method allows"}, true},
    {{"Chloroform", "CHCl₃", "67-66-3", "1.489", "Stabilised with ethanol"}, true},
    {{"Dichloromethane", "CH₂Cl₂", "75-09-2", "1.327", ""}, false},
    {{"Ethyl acetate", "C₄H₈O₂", "141-78-6", "0.902", ""}, true},
    {{"Tetrahydrofuran", "C₄H₈O", "109-99-9", "0.889", "Test for peroxides"}, true},
    {{"Diethyl ether", "C₄H₁₀O", "60-29-7", "0.713", "Test for peroxides"}, false},
    {{"Dimethyl sulfoxide", "C₂H₆OS", "67-68-5", "1.100", "Freezes at 19 °C"}, true},
    {{"Pyridine", "C₅H₅N", "110-86-1", "0.982", "Fume hood"}, true},
    {{"Cyclohexane", "C₆H₁₂", "110-82-7", "0.779", ""}, true},
};

TReportListView& AddList(gallery::Sheet& sheet, const char* caption, int width, int height, int span) {
    auto& list = sheet.Add<TReportListView>(caption, span);
    list.SetBounds(0, 0, width, height);
    list.Font().SetSize(9);
    list.SetDefaultRowHeight(19);
    list.SetNrRows(0);
    return list;
}

// Adds a row at the end and fills it from the left; there must be no more cells than columns.
void AddRow(TReportListView& list, std::span<const char* const> cells) {
    const int row = list.AddRow();
    for (int col = 1; const char* text : cells) list.SetElem(col++, row, text);
}

void NameColumns(TReportListView& list, std::span<const char* const> names) {
    list.SetNrCols(static_cast<int>(names.size()));
    for (int col = 1; const char* name : names) list.SetColName(col++, name);
}

void AddSolvents(gallery::Sheet& sheet) {
    auto& list = AddList(
        sheet,
        "Click a header to sort, select with Shift and Ctrl, double-click a remark to edit it. The program "
        "has selected the density column.",
        900, 282, 2);
    NameColumns(list, kSolventColumns);
    list.SetColumnEditable(5, true);
    list.SetCheckedCol(6, true);
    for (const Solvent& solvent : kSolvents) {
        AddRow(list, solvent.cells);
        // NrOfRows is the number of the row that AddRow has just appended.
        list.SetElemChecked(6, list.NrOfRows(), solvent.inStock);
    }
    // Sorting comes before the selection below, because rows are selected by their number in the
    // list.
    list.Sort(1, true);
    for (int col = 1; col <= list.NrOfColumns(); ++col) list.AutoColWidth(col, true, 40);
    // This builds on the width fitted in the loop above, so it must follow it.
    list.SetColWidths(5, list.GetColWidths(5) + 30);
    list.SetRowSelectMode(2);
    for (const int row : {3, 4, 8}) list.SetRowSelect(row, true);
    list.SetColSelect(4, true);
}

void AddAccounts(gallery::Sheet& sheet) {
    auto& list =
        AddList(sheet, "A password column, a highlighted row and the inter-row indicator", 440, 150, 1);
    // The first entry holds the headers, so the list's row numbers equal the indices here: the
    // highlighted row 2 is HPLC 2.
    constexpr const char* kRows[][3] = {{"Instrument", "Operator", "Key"}, {"GC-MS 1", "amara", "example"},
                                        {"HPLC 2", "jonas", "example"},    {"ICP-OES", "mei", "example"},
                                        {"NMR 400", "tomás", "example"},   {"FT-IR", "ravi", "example"}};
    NameColumns(list, kRows[0]);
    for (const auto& row : std::span(kRows).subspan(1)) AddRow(list, row);
    list.SetDefColWidth(140);
    list.ExpandColWidth(3);
    list.SetColumnIsPwd(3, true);
    list.SetColumnEditable(3, true);
    list.SetRowColPattern(0);
    list.SetHighLightRow(2);
    list.SetHighLightBold(true);
    list.SetInterRowIndicatorPos(5);
}

void AddLog(gallery::Sheet& sheet) {
    auto& list = AddList(sheet, "100,000 rows, shaded in threes, with texts cut to fit", 440, 150, 1);
    constexpr const char* kNames[] = {"Injection", "Vial", "Status"};
    constexpr const char* kStates[] = {"Passed", "Passed", "Pressure above the limit; repeated after purging",
                                       "Passed"};
    NameColumns(list, kNames);
    // All rows are made at once, and the loop only fills them.
    list.SetNrRows(100'000);
    for (int row = 1; row <= list.NrOfRows(); ++row) {
        list.SetElem(1, row, std::to_string(100'000 + row));
        // Eight letters by twelve numbers, repeating after 96 rows. Row 1 gives A2, row 12 gives
        // B1, and row 96 gives A1 again. The cast turns the sum back into a character, which can
        // then be joined to the string.
        list.SetElem(2, row, static_cast<char>('A' + row / 12 % 8) + std::to_string(row % 12 + 1));
        list.SetElem(3, row, kStates[row * row % 7 % 4]);
    }
    list.SetDefColWidth(100);
    // With the two columns of 100, this takes up 410 of the list's width of 440.
    list.SetColWidths(3, 210);
    list.SetRowColPattern(3);
    // 50,002 is 3 x 16,667 + 1, so the view begins with the first row of a group of three, counted
    // from row 1.
    list.SetTopRow(50'002);
}

void Build(gallery::Sheet& sheet) {
    AddSolvents(sheet);
    sheet.NextRow();
    AddAccounts(sheet);
    AddLog(sheet);
}

const gallery::Page page{"TReportListView", "A sortable list of texts with check boxes and selection marks.",
                         Build};

}  // namespace
