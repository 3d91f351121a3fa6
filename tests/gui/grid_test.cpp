/*
 * Drives a grid of a million rows with simulated keys, mouse and wheel, and checks the current
 * cell, the selection, the scroll position and the texts stored. Sheet supplies the cells and
 * records drawing and storing, while the fixture shows it in a window with a line edit that can
 * take the focus. Positions in pixels rest on cells of 64 by 24 with rules one pixel wide:
 * unscrolled, column c starts at 65 * c and row r at 25 * r.
 */
#include <orv/gui/grid.h>

#include <gmock/gmock.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <support/gui/grids.h>
#include <support/gui/input.h>
#include <support/gui/picture.h>

namespace orv {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::IsEmpty;

// 20 columns and a million rows, of which five columns and nine rows are wholly in view.
class Sheet : public TCustomGrid {
public:
    // The counts include one fixed column and one fixed row. Six columns take 6 * 65 = 390 pixels
    // and ten rows 250, which leaves column 6 and row 10 cut off at the edges; several tests aim
    // there.
    explicit Sheet(QWidget* parent) : TCustomGrid(parent) {
        SetBounds(0, 0, 420, 280);
        Columns().SetCount(21);
        Rows().SetCount(1'000'001);
        LayoutChanged();
    }

    using TCustomGrid::Columns;

    int drawn = 0;
    std::vector<std::string> stored;

private:
    void DrawCell(int, int, const TRect&, TGridDrawState) override { ++drawn; }
    // One text for every cell tells an edit of the old text (o-ld) from one that replaced it
    // (new).
    std::string GetEditText(int, int) override { return "old"; }
    void SetEditText(int col, int row, const std::string& value) override {
        stored.push_back(std::to_string(col) + "," + std::to_string(row) + "=" + value);
    }
};

class Grid : public testing::Test {
protected:
    Grid() {
        other_.setGeometry(0, 290, 100, 20);
        Show(window_);
        grid_.SetFocus();
    }

    void Allow(TGridOptions options) { grid_.SetOptions(grid_.Options() + options); }
    TGridCoord Current() const { return {grid_.Col(), grid_.Row()}; }

    QWidget window_;
    // Declared after window_, so it is destroyed first; a parent widget deletes the children it
    // still has. cells_ is bound from grid_ and must follow it.
    Sheet grid_{&window_};
    QLineEdit other_{&window_};
    QWidget& cells_ = CellsOf(grid_);
};

TEST_F(Grid, PaintsOnlyTheCellsInViewAndOnceForManyRequests) {
    grid_.SetTopRow(500'000);
    for (int i = 0; i < 100; ++i) grid_.Invalidate();
    grid_.drawn = 0;
    QApplication::processEvents();
    // Seven columns are the fixed one, five whole ones and one cut off; the eleven rows are 1 + 9
    // + 1. A second paint would double the count.
    EXPECT_EQ(grid_.drawn, 7 * 11);
    EXPECT_EQ(grid_.CellRect(2, 500'001), (TRect{130, 50, 194, 74}));
    EXPECT_EQ(grid_.MouseCoord(194, 74), (TGridCoord{2, 500'001}));
    EXPECT_TRUE(grid_.CellRect(2, 1).IsEmpty());

    grid_.SetSuppressPaint(true);
    grid_.Refresh();
    EXPECT_EQ(grid_.drawn, 7 * 11);
    grid_.SetSuppressPaint(false);
    QApplication::processEvents();
    EXPECT_EQ(grid_.drawn, 2 * 7 * 11);
}

TEST_F(Grid, KeysMoveTheCurrentCellAndKeepItInView) {
    Allow({goTabs});
    // The steps build on each other, so the first wrong one ends the test. A page is nine rows:
    // from row 2 to 11, with the top row going from 1 to 10. Tab wraps from the last column to the
    // next row, and from the last cell to the first.
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        TGridCoord current;
        TGridCoord topLeft;
    } steps[] = {
        {Qt::Key_Up, {}, {1, 1}, {1, 1}},
        {Qt::Key_Right, {}, {2, 1}, {1, 1}},
        {Qt::Key_Down, {}, {2, 2}, {1, 1}},
        {Qt::Key_PageDown, {}, {2, 11}, {1, 10}},
        {Qt::Key_End, {}, {20, 11}, {16, 10}},
        {Qt::Key_Tab, {}, {1, 12}, {1, 10}},
        {Qt::Key_Backtab, Qt::ShiftModifier, {20, 11}, {16, 10}},
        {Qt::Key_Home, {}, {1, 11}, {1, 10}},
        {Qt::Key_PageUp, {}, {1, 2}, {1, 1}},
        {Qt::Key_End, Qt::ControlModifier, {20, 1'000'000}, {16, 999'992}},
        {Qt::Key_PageDown, {}, {20, 1'000'000}, {16, 999'992}},
        {Qt::Key_Tab, {}, {1, 1}, {1, 1}},
    };
    for (const auto& [key, modifiers, current, topLeft] : steps) {
        PressKey(grid_, key, modifiers);
        ASSERT_EQ(Current(), current) << key;
        ASSERT_EQ((TGridCoord{grid_.LeftCol(), grid_.TopRow()}), topLeft) << key;
    }
    grid_.Columns().SetSize(2, -1);
    PressKey(grid_, Qt::Key_Right);
    EXPECT_EQ(grid_.Col(), 3) << "a hidden column is passed over";
}

TEST_F(Grid, SelectsBlocksAndRows) {
    Drag(cells_, MiddleOf(grid_, 4, 5), MiddleOf(grid_, 2, 3));
    EXPECT_EQ(grid_.Selection(), (TGridRect{2, 3, 4, 5}));
    EXPECT_EQ(Current(), (TGridCoord{4, 5}));
    const TRect selected = BoundsOf(PictureOf(cells_), ColorToRGB(clHighlight));
    EXPECT_EQ(selected, (TRect{130, 75, 324, 149})) << "the current cell's frame is darker";

    // With Shift the anchor stays at the current cell (4, 5) and the opposite corner moves. The
    // click on (5, 7) therefore gives columns 4 to 5 and rows 5 to 7.
    PressKey(grid_, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(grid_.Selection(), (TGridRect{2, 2, 4, 5}));
    ClickCell(grid_, 5, 7, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(grid_.Selection(), (TGridRect{4, 5, 5, 7}));
    ClickCell(grid_, 0, 2);
    EXPECT_EQ(grid_.Selection(), (TGridRect{4, 5, 5, 7})) << "fixed cells select nothing";
    Allow({goRowSelect});
    EXPECT_EQ(grid_.Selection(), (TGridRect{1, 5, 20, 7}));
}

TEST_F(Grid, ADragBeyondTheEdgeKeepsScrolling) {
    Press(cells_, MiddleOf(grid_, 1, 1));
    MoveMouse(cells_, {100, 300});
    // The mouse rests outside while events run, so the scrolling has to go on without further
    // moves. A block down to row 16 needs a top row of about 8.
    EXPECT_TRUE(QTest::qWaitFor([&] { return grid_.Selection().Bottom > 15; }));
    Release(cells_, {100, 300});
    EXPECT_GT(grid_.TopRow(), 5);
}

TEST_F(Grid, AShakyClickOnACellThatIsCutOffSelectsOnlyThat) {
    // Pressing on row 10 scrolls it wholly into view, after which the same point lies over row 11.
    // The two pixels of movement must not stretch the selection to there.
    Drag(cells_, {100, 255}, {102, 256});
    EXPECT_EQ(grid_.Selection(), (TGridRect{1, 10, 1, 10}));
    EXPECT_EQ(grid_.TopRow(), 2);
}

TEST_F(Grid, ADoubleClickOnACellThatIsCutOffEditsThat) {
    Allow({goEditing});
    // The first click scrolls cell (6, 10) into view, so the second finds another cell under the
    // same point, yet the edit belongs to the first.
    DoubleClick(cells_, {395, 255});
    Type(grid_, "x");
    PressKey(grid_, Qt::Key_Return);
    EXPECT_THAT(grid_.stored, ElementsAre("6,10=x"));
}

TEST_F(Grid, ChoosingAWholeRowLeavesTheColumnsWhereTheyAre) {
    Allow({goRowSelect});
    grid_.SetLeftCol(8);
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Home}) PressKey(grid_, key);
    Click(cells_, {395, 60});
    // At x = 395 lies the sixth scrolling column in view, 8 + 5 = 13. Right then moves on to
    // column 14, which is wholly in view once the left column is 10.
    EXPECT_EQ(Current(), (TGridCoord{13, 2}));
    EXPECT_EQ(grid_.LeftCol(), 8);
    PressKey(grid_, Qt::Key_Right);
    EXPECT_EQ(grid_.LeftCol(), 10);
}

TEST_F(Grid, AHandlerCanRefuseACell) {
    grid_.OnSelectCell = [](TObject&, int col, int, bool& canSelect) { canSelect = col != 2; };
    ClickCell(grid_, 2, 2);
    PressKey(grid_, Qt::Key_Right);
    EXPECT_EQ(Current(), (TGridCoord{1, 1}));
}

TEST_F(Grid, ScrollsWithTheWheelAndTheBars) {
    const auto turnWheel = [](QWidget& over) {
        // An angle of -120 is one notch towards the user, here three rows: from 1 to 4.
        QWheelEvent wheel({90, 90}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&over, &wheel);
    };
    int scrolls = 0;
    grid_.OnTopLeftChanged = [&](TObject&) { ++scrolls; };
    turnWheel(cells_);
    EXPECT_EQ(grid_.TopRow(), 4);
    grid_.OnMouseWheelDown = [](TObject&, TShiftState, TPoint, bool& handled) { handled = true; };
    turnWheel(cells_);
    EXPECT_EQ(grid_.TopRow(), 4);

    QScrollBar& bar = *grid_.findChild<QAbstractScrollArea*>()->verticalScrollBar();
    Click(bar, bar.rect().center());
    EXPECT_EQ(grid_.TopRow(), 13);
    EXPECT_EQ(scrolls, 2);
    EXPECT_EQ(Current(), (TGridCoord{1, 1}));
    EXPECT_TRUE(grid_.Focused());

    grid_.OnMouseWheelDown = nullptr;
    Allow({goEditing});
    // Opening the editor brings the current cell (1, 1) back into view, so the next notch counts
    // from row 1 again.
    PressKey(grid_, Qt::Key_F2);
    turnWheel(*grid_.findChild<QLineEdit*>());
    EXPECT_EQ(grid_.TopRow(), 4) << "over the cell editor";
}

TEST_F(Grid, RulesInTheHeadersCanBeDraggedIfAllowed) {
    Drag(cells_, {130, 10}, {160, 10});
    EXPECT_EQ(grid_.CellRect(1, 1).Width(), 64);
    Allow({goColSizing, goRowSizing});
    MoveMouse(cells_, {127, 10});
    EXPECT_EQ(cells_.cursor().shape(), Qt::SplitHCursor);
    Drag(cells_, {130, 10}, {160, 10});
    Drag(cells_, {30, 49}, {30, 60});
    // The column grows by the 30 pixels dragged, 64 + 30 = 94, which puts its right edge at 65 +
    // 94 = 159. The row grows by 11 to 35.
    EXPECT_EQ(grid_.CellRect(1, 1), (TRect{65, 25, 159, 60}));
    // This drag ends left of the column's own start at 65 and closes it. The later widths are 85 -
    // 65 = 20 and 165 - 65 = 100.
    Drag(cells_, {159, 10}, {5, 10});
    Drag(cells_, {65, 10}, {85, 10});
    EXPECT_EQ(grid_.CellRect(1, 1).Width(), 20) << "a closed column can be opened again";
    Drag(cells_, {85, 10}, {900, 10});
    Drag(cells_, {cells_.width() - 1, 10}, {165, 10});
    EXPECT_EQ(grid_.CellRect(1, 1).Width(), 100) << "one wider than the view is grasped at the edge";
}

TEST_F(Grid, TheEditorStoresWhatWasTypedUnlessEscaped) {
    Type(grid_, "x");
    EXPECT_FALSE(grid_.EditorMode());
    Allow({goEditing});
    int exits = 0;
    grid_.OnExit = [&](TObject&) { ++exits; };

    Type(grid_, "lost");
    // Escape drops the text, the first Return opens the editor afresh and the second leaves the
    // text unchanged, so nothing is stored.
    PressKey(grid_, Qt::Key_Escape);
    PressKey(grid_, Qt::Key_Return);
    EXPECT_TRUE(grid_.EditorMode());
    PressKey(grid_, Qt::Key_Return);
    EXPECT_THAT(grid_.stored, IsEmpty());

    Type(grid_, "new");
    PressKey(grid_, Qt::Key_Down);
    // After F2, Home and Right move the caret inside the text; in an editor opened by typing,
    // Right goes on to the next cell.
    PressKey(grid_, Qt::Key_F2);
    PressKey(grid_, Qt::Key_Home);
    PressKey(grid_, Qt::Key_Right);
    Type(grid_, "-");
    PressKey(grid_, Qt::Key_Tab);
    Type(grid_, "a");
    PressKey(grid_, Qt::Key_Right);
    Type(grid_, "b");
    DoubleClick(cells_, MiddleOf(grid_, 5, 5));
    EXPECT_EQ(grid_.findChild<QLineEdit*>()->geometry(), QRect(326, 126, 63, 23));
    Type(grid_, "c");
    EXPECT_EQ(exits, 0);
    Click(other_, {5, 5});
    EXPECT_THAT(grid_.stored, ElementsAre("1,1=new", "1,2=o-ld", "2,2=a", "3,2=b", "5,5=c"));
    EXPECT_EQ(exits, 1);
}

TEST_F(Grid, TabLeavesAGridWithoutTabs) {
    PressKey(grid_, Qt::Key_Tab);
    EXPECT_TRUE(other_.hasFocus());
}

TEST_F(Grid, SurvivesAnySize) {
    Allow({goEditing});
    for (const int size : {0, 1, 3, 30, 70}) {
        for (const int cell : {INT_MIN, 0, 1, INT_MAX}) {
            grid_.SetBounds(0, 0, size, size);
            grid_.SetDefaultColWidth(cell);
            grid_.SetDefaultRowHeight(cell);
            grid_.SetTopRow(cell);
            for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_F2, Qt::Key_Tab}) PressKey(grid_, key);
            Drag(cells_, {2, 2}, {-9, 90});
            // Plain int sums of such sizes would overflow. Whatever the grid makes of them, the
            // current cell has to stay inside the selection.
            EXPECT_TRUE(grid_.Selection().Contains(Current()));
        }
    }
}

}  // namespace
}  // namespace orv
