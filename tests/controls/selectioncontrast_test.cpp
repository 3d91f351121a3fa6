// Text on a selection or a highlight can be read, in every control, whatever colours the program has set.
#include <orv/controls/colsel.h>
#include <orv/controls/numio.h>
#include <orv/controls/replist.h>
#include <orv/controls/zaveza.h>

#include <gmock/gmock.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

#include <support/gui/grids.h>
#include <support/gui/input.h>
#include <support/gui/picture.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace orv {
namespace {

using namespace test;

constexpr double kReadable = 4.5;

// The colour that most pixels have.
TColor Commonest(const TBitmap& picture) {
    // The ground of a cell covers more pixels than its text, so the callers take the result as the
    // background.
    std::map<TColor, int> counts;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) ++counts[picture.Canvas().Pixels(x, y)];
    }
    // Of two colours with equal counts the lower value wins, as the map is ordered and max_element
    // returns the first. The picture must have pixels, since the result is dereferenced.
    return std::max_element(counts.begin(), counts.end(), [](auto a, auto b) { return a.second < b.second; })
        ->first;
}

// Red must exceed twice green and twice blue by 20, so near-black does not pass: a red of 15 alone
// fails, while 255, 110, 110 passes with 255 > 240.
bool Reddish(TColor color) {
    return RedOf(color) > 2 * GreenOf(color) + 20 && RedOf(color) > 2 * BlueOf(color) + 20;
}

bool Bluish(TColor color) {
    return BlueOf(color) > 2 * RedOf(color) + 20 && BlueOf(color) > 2 * GreenOf(color) + 20;
}

// Three by three numbers with a block selected by the mouse; cell (c, r) lies in grid column c + 1, row r.
class TableSelection : public testing::Test {
protected:
    TableSelection() {
        table_.SetBounds(0, 0, 400, 200);
        table_.SetNrRows(3);
        // Counts row by row: i = 5 gives column 3, row 2 and the value 6.5.
        for (int i = 0; i < 9; ++i) table_.SetElem(i % 3 + 1, i / 3 + 1, 1.5 + i);
        table_.SetCellState(2, 1, 64);   // mark A
        table_.SetCellState(3, 1, 128);  // mark B
        table_.SetCellState(2, 2, 192);  // both
        table_.SetCellState(3, 2, 64);
        Show(window_);
        // Goes from the last cell to the first with Shift held, so the block covers the nine cells
        // and the current cell ends at grid column 2, row 1.
        ClickCell(table_, 4, 3);
        ClickCell(table_, 2, 1, Qt::LeftButton, Qt::ShiftModifier);
    }

    // Takes grid coordinates and leaves out a pixel on each side, so that lines along the edge do
    // not count as ink.
    TBitmap Cell(int col, int row) {
        const TRect rect = table_.CellRect(col, row);
        return Crop(PictureOf(CellsOf(table_)),
                    {rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1});
    }

    QWidget window_;
    // Must stay behind window_: it is then destroyed first and leaves its parent, which would
    // otherwise delete a member.
    TZAveZa table_{&window_};
};

TEST_F(TableSelection, MarkedNumbersReadOnTheSelectionInTheColourOfTheirMark) {
    ASSERT_EQ(table_.Selection(), (TGridRect{2, 1, 4, 3}));
    const struct {
        int col, row;
        // Null for the unmarked cell and the one with both marks, where the contrast alone is
        // checked.
        bool (*hue)(TColor);
    } cases[] = {{3, 1, Reddish}, {4, 1, Bluish}, {3, 2, nullptr}, {4, 2, Reddish}, {2, 2, nullptr}};
    for (const auto& [col, row, hue] : cases) {
        const TBitmap cell = Cell(col, row);
        const TColor background = Commonest(cell);
        ASSERT_EQ(background, ColorToRGB(clHighlight)) << col << "," << row;
        const TColor ink = Ink(cell, background);
        EXPECT_GE(Contrast(ink, background), kReadable) << col << "," << row;
        EXPECT_TRUE(!hue || hue(ink)) << col << "," << row << ": " << std::hex << ink;
    }
    // Away from the selection a mark is drawn in its colour as set.
    EXPECT_EQ(table_.ColorMarkedA(), clRed);
    table_.SetColorMarkedB(clNavy);
    table_.SetCellState(1, 3, 128);
    const TBitmap unselected = Cell(2, 3);
    EXPECT_EQ(Ink(unselected, Commonest(unselected)), clNavy);
}

TEST_F(TableSelection, TheHeadersOfTheCurrentColumnAndRowCanBeRead) {
    for (const TColor selected : {clWhite, clRed, clYellow, clSilver}) {
        table_.SetColorSelected(selected);
        // The property keeps the colour as set; an adjustment for contrast may show in the drawing
        // alone.
        EXPECT_EQ(table_.ColorSelected(), selected);
        for (const auto& [col, row] : {TPoint{2, 0}, TPoint{0, 1}}) {
            const TBitmap header = Cell(col, row);
            const TColor background = Commonest(header);
            EXPECT_GE(Contrast(Ink(header, background), background), kReadable)
                << std::hex << selected << " " << col << "," << row;
            // Beside the column header 2, 0 this is 3, 0; beside the row header 0, 1 it is 1, 2, a
            // fixed cell of the next row.
            const TBitmap other = Cell(col + 1, row + (row > 0));
            EXPECT_NE(Ink(other, Commonest(other)), Ink(header, background)) << "the highlight shows";
        }
    }
}

TEST_F(TableSelection, TheEntryUnderTheMouseInItsMenuCanBeRead) {
    ClickCell(table_, 3, 2, Qt::RightButton);
    QMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    QAction* entry = menu->actions().front();
    const QRect place = menu->actionGeometry(entry);
    // The entry under the mouse becomes the active one, which is drawn on the highlight; without
    // that the contrast of a plain entry would be measured.
    MoveMouse(*menu, place.center());
    ASSERT_EQ(menu->activeAction(), entry);
    const TBitmap picture =
        Crop(PictureOf(*menu), {place.left(), place.top(), place.right(), place.bottom()});
    const TColor background = Commonest(picture);
    EXPECT_GE(Contrast(Ink(picture, background), background), kReadable);
    menu->close();
}

TEST(ReportListHighlight, TheHighlightedRowAndTheSelectionCanBeRead) {
    TReportListView list;
    list.SetBounds(0, 0, 400, 240);
    list.SetNrCols(2);
    list.SetNrRows(0);
    for (const char* name : {"Wm", "Wm", "Wm", "Wm"}) list.SetElem(1, list.AddRow(), name);
    Show(list);
    list.SetHighLightRow(2);
    list.SetColSelect(2, true);
    // Column 2 is otherwise empty, so this is the one cell in which the selected column has ink to
    // measure.
    list.SetElem(2, 3, "Wm");
    list.SetRowSelect(4, true);
    const auto cell = [&](int col, int row) {
        return Crop(PictureOf(CellsOf(list)), list.CellRect(col - 1, row));
    };
    const auto readable = [&](int col, int row) {
        const TBitmap picture = cell(col, row);
        const TColor background = Commonest(picture);
        return Contrast(Ink(picture, background), background);
    };
    EXPECT_EQ(std::pair(list.ColorHigh(), list.ColorHighText()), std::pair(TColor{0xCC9966}, clWhite));
    // White on this ground reaches a contrast of about 3 by the WCAG formula, so the readable row
    // asked for below cannot be drawn in the white that is set.
    EXPECT_EQ(Commonest(cell(1, 2)), 0xCC9966U);
    for (const auto& [col, row] : {TPoint{1, 2}, TPoint{2, 3}, TPoint{1, 4}}) {
        EXPECT_GE(readable(col, row), kReadable) << col << "," << row;
    }

    // A pair that can be read is drawn as set.
    list.SetColorHi(0xCCFFFF);
    list.SetColorHiText(clNavy);
    EXPECT_EQ(Ink(cell(1, 2), 0xCCFFFF), clNavy);
}

TEST(EditSelection, SelectedTextCanBeRead) {
    QWidget window;
    TNumIO& field = *new TNumIO(&window);
    field.SetBounds(0, 0, 160, 24);
    field.SetRangeHigh(1e9);
    Show(window);
    field.SetFocus();
    Type(field, "123456");
    PressKey(field, Qt::Key_A, Qt::ControlModifier);
    const TBitmap picture = PictureOf(field);
    const TRect selection = BoundsOf(picture, ColorToRGB(clHighlight));
    // Without a painted selection the crop would be empty and the contrast meaningless.
    ASSERT_GT(selection.Width(), 20);
    const TBitmap selected = Crop(picture, selection);
    EXPECT_GE(Contrast(Ink(selected, ColorToRGB(clHighlight)), ColorToRGB(clHighlight)), kReadable);
}

TEST(ColSelSelection, TheNameOfTheChosenColourCanBeRead) {
    TColSel selector;
    selector.LoadStandardPalette();
    Show(selector);
    Click(selector, {100, 10});
    QAbstractItemView& list = *selector.findChild<QComboBox*>()->view();
    ASSERT_TRUE(list.isVisible());
    const QRect item = list.visualRect(list.model()->index(4, 0));
    // Hovering moves the highlight of the open list to this entry.
    MoveMouse(*list.viewport(), item.center());
    const TBitmap picture = PictureOf(*list.viewport());
    // Takes the right half of the entry, so that what is drawn at its left is not measured as ink.
    const TBitmap name = Crop(picture, {item.center().x(), item.top(), item.right(), item.bottom()});
    EXPECT_EQ(Commonest(name), ColorToRGB(clHighlight));
    EXPECT_GE(Contrast(Ink(name, ColorToRGB(clHighlight)), ColorToRGB(clHighlight)), kReadable);
    // Closes the popup before the selector goes.
    PressKey(selector, Qt::Key_Escape);
}

}  // namespace
}  // namespace orv
