/*
 * Shows two tables, one below the other: a survey filled with simulated values, and a small one to
 * type into. AddTable gives both the same look and options and starts a new row of the sheet after
 * each. Build then fills the first through FillWithAnalyses and sets up the second for column
 * attributes.
 */
#include <orv/controls/zaveza.h>

#include <random>

#include "gallery.h"

using namespace orv;

namespace {

struct Quantity {
    const char* name;
    double typical;
    double spread;  // of its logarithm
    int decimals;
};

constexpr Quantity kQuantities[] = {
    {"pH", 7.4, 0.04, 2},        {"T / °C", 11, 0.15, 1},     {"κ / µS/cm", 540, 0.25, 0},
    {"Ca / mg/l", 78, 0.3, 1},   {"Mg / mg/l", 19, 0.35, 1},  {"Na / mg/l", 12, 0.5, 1},
    {"Cl / mg/l", 24, 0.5, 1},   {"NO₃ / mg/l", 28, 0.45, 1}, {"Fe / mg/l", 0.09, 0.6, 3},
    {"As / g/l", 2e-6, 0.6, -1},
};
// Columns count from 1 in the order of kQuantities, so a new entry ahead of these two shifts both
// numbers.
constexpr int kNitrate = 8;
constexpr int kIron = 9;

void FillWithAnalyses(TZAveZa& table) {
    std::mt19937 random(7);
    std::normal_distribution<double> noise;
    table.Redimension(std::ssize(kQuantities), 240);
    table.SetComment("Simulated groundwater survey, 240 wells in three aquifers");
    for (int col = 1; const Quantity& quantity : kQuantities) {
        table.SetColName(col, quantity.name);
        table.SetDecPlaces(col, quantity.decimals);
        for (int row = 1; row <= table.NrOfRows(); ++row) {
            // The exponential keeps every value positive, with the typical value as the median.
            // For Na, a noise of 1 gives 12 * exp(0.5) = 19.8.
            table.SetElem(col, row, quantity.typical * std::exp(quantity.spread * noise(random)));
        }
        ++col;
    }
    for (int row = 1; row <= table.NrOfRows(); ++row) {
        table.SetRowName(row, "Well " + std::to_string(100 + row));
        // The division comes first, so the attribute changes in blocks: rows 1 to 3 get 1, rows 4
        // to 7 get 2, rows 8 to 11 get 3, and row 12 starts again with 1.
        table.SetRowAttrib(row, 1 + row / 4 % 3);
        // Reads back what the loop above stored, so the marks must follow the filling.
        table.SetElemMarkedA(kNitrate, row, table.GetElem(kNitrate, row) > 40);
        table.SetElemMarkedB(kIron, row, table.GetElem(kIron, row) > 0.15);
    }
    table.SetCellState(6, 4, 1);
    table.SetCellState(10, 7, 2);
}

TZAveZa& AddTable(gallery::Sheet& sheet, const char* caption, int height) {
    auto& table = sheet.Add<TZAveZa>(caption);
    table.SetBounds(0, 0, 900, height);
    table.Font().SetSize(9);
    table.SetDefaultRowHeight(20);
    table.SetDefaultColWidth(74);
    table.AutoColWidth(-1, true, 0);
    table.SetOptions(table.Options() + TGridOptions{goEditing, goColSizing, goTabs, goThumbTracking});
    sheet.NextRow();
    return table;
}

void Build(gallery::Sheet& sheet) {
    TZAveZa& survey = AddTable(
        sheet, "Marks A and B flag high nitrate and iron. Right-click a cell, a header or the corner.", 340);
    FillWithAnalyses(survey);
    survey.SetSelection({4, 3, 5, 5});

    TZAveZa& scratch = AddTable(
        sheet, "With column attributes and AutoAdvance: type numbers, or paste a block copied above.", 150);
    scratch.Redimension(6, 5);
    scratch.SetAttribRowVisible(false);
    scratch.SetAttribColVisible(true);
    scratch.SetAutoAdvance(true);
}

const gallery::Page page{"TZAveZa", "An editor for a table of numbers with names, attributes and marks.",
                         Build};

}  // namespace
