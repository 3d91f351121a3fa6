/*
 * Times the report list and the data table: filling, painting and sorting rows of text, and
 * importing a table from a text stream. ShownList and AddRows prepare the list for the three
 * report measurements, but only ReportFill counts AddRows in its time. Events are processed
 * explicitly because no event loop runs here, so work that Qt has queued would otherwise stay
 * undone or fall into a later measurement.
 */
#include <orv/controls/replist.h>
#include <orv/controls/zaveza.h>

#include <QApplication>

#include <memory>
#include <stdexcept>

#include "harness.h"

namespace orv::bench {
namespace {

std::unique_ptr<TReportListView> ShownList() {
    auto list = std::make_unique<TReportListView>();
    list->SetBounds(0, 0, 800, 600);
    list->SetNrRows(0);
    list->SetDefColWidth(150);
    list->show();
    QApplication::processEvents();
    return list;
}

void AddRows(TReportListView& list, int count) {
    for (int i = 0; i < count; ++i) {
        const int row = list.AddRow();
        for (int col = 1; col <= list.NrOfColumns(); ++col) {
            // Multiplying by 7919 scatters the numbers, so the rows do not arrive in sorted order:
            // row 1, column 1 gets "cell 107920". The product fits a 32-bit int up to row 271,181.
            list.SetElem(col, row, "cell " + std::to_string(100'000 + row * 7919 % 900'000 + col));
        }
    }
    // Part of the timed work in ReportFill, which therefore includes the painting this triggers.
    QApplication::processEvents();
}

double ReportFill(int rows) {
    std::unique_ptr<TReportListView> list;
    return BestTime([&] { list = ShownList(); }, [&] { AddRows(*list, rows); });
}

double ReportPaint(int rows) {
    const auto list = ShownList();
    AddRows(*list, rows);
    // Paints from the middle of the list, so that a cost that grows with the row number would
    // show.
    list->SetTopRow(rows / 2);
    return BestTime([&] { list->Refresh(); });
}

// Column 1 holds names, which the locale orders, and column 2 numbers.
double ReportSort(int rows, int col) {
    const auto list = ShownList();
    AddRows(*list, rows);
    // Overwrites the texts of column 2 with bare numbers: row 200 gets 1,583,800 mod 900,000 =
    // 683800.
    for (int row = 1; row <= rows; ++row) list->SetElem(2, row, std::to_string(row * 7919 % 900'000));
    // Undone before each run, or all runs after the first would sort rows already in order.
    return BestTime([&] { list->UnSort(); },
                    [&] {
                        list->Sort(col, true);
                        QApplication::processEvents();
                    });
}

double TableImport(int rows) {
    constexpr int kColumns = 10;
    TMatrix values(kColumns, rows);
    std::ranges::copy(Noise(values.Cells().size()), values.MutableCells().begin());
    TZAveZa table;
    table.AssignAnotherDataMatrix(values);
    TMemoryStream stream;
    table.ExportASCStream(stream, 6);
    // The export leaves the stream at its end, and so does each import, so it is rewound before
    // every run.
    return BestTime([&] { stream.SetPosition(0); },
                    [&] {
                        // A failed import throws, which ends the case without a time instead of
                        // reporting a meaninglessly short one.
                        if (table.ImportASCStream(stream) != 0) throw std::runtime_error("the import failed");
                    });
}

const Case fill10k("report_fill_10k", [] { return ReportFill(10'000); });
const Case fill100k("report_fill_100k", [] { return ReportFill(100'000); });
const Case paint100("report_paint_100", [] { return ReportPaint(100); });
const Case paint100k("report_paint_100k", [] { return ReportPaint(100'000); });
const Case sortTexts10k("report_sort_texts_10k", [] { return ReportSort(10'000, 1); });
const Case sortTexts100k("report_sort_texts_100k", [] { return ReportSort(100'000, 1); });
const Case sortNumbers100k("report_sort_numbers_100k", [] { return ReportSort(100'000, 2); });
const Case import10k("table_import_10k", [] { return TableImport(10'000); });
const Case import100k("table_import_100k", [] { return TableImport(100'000); });

}  // namespace
}  // namespace orv::bench
