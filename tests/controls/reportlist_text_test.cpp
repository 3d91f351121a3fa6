// What the cells of a report list show of their texts.
#include <orv/controls/replist.h>

#include <gmock/gmock.h>

#include <support/gui/grids.h>
#include <support/gui/input.h>
#include <support/gui/picture.h>

namespace orv {
namespace {

using namespace test;

constexpr TColor kHeaderColor = 0xD4D4D4;

// A list with white rows, whose first row, which has the focus frame, is left empty.
class ReportListText : public testing::Test {
protected:
    ReportListText() {
        list_.SetBounds(0, 0, 600, 300);
        list_.SetNrCols(3);
        list_.SetNrRows(6);
        list_.SetColPattern(0);
        list_.SetColWidths(1, 300);
        Show(list_);
    }

    // The height of the ink of a text drawn where nothing cuts it.
    int FreeInkHeight(std::string_view text, TColor color) {
        TBitmap free;
        free.SetSize(600, 200);
        TCanvas& canvas = free.Canvas();
        canvas.Brush().SetColor(clWhite);
        canvas.FillRect({0, 0, 600, 200});
        canvas.SetFont(list_.Font());
        canvas.Font().SetColor(color);
        canvas.TextOut(10, 10, text);
        return InkBounds(free).Height();
    }

    TRect CellInk(int col, int row, TColor background = clWhite) {
        return InkBounds(Crop(PictureOf(cells_), list_.CellRect(col - 1, row)), background);
    }

    void SetFontSize(int points) {
        TFont font = list_.Font();
        font.SetSize(points);
        list_.SetFont(font);
    }

    TReportListView list_;
    QWidget& cells_ = CellsOf(list_);
};

TEST_F(ReportListText, ShowsAccentsAndDescendersWholeAtEverySize) {
    const std::string texts[] = {"Äpfel", "Öl", "ÅÉÎ", "Apfel", "gy"};
    for (int row = 2; row <= 6; ++row) list_.SetElem(1, row, texts[row - 2]);
    const int startHeight = list_.DefaultRowHeight();
    const int startSize = list_.Font().Size();
    for (const int points : {startSize, 9, 20}) {
        SetFontSize(points);
        for (int row = 2; row <= 6; ++row) {
            EXPECT_EQ(CellInk(1, row).Height(), FreeInkHeight(texts[row - 2], list_.ColorText()))
                << texts[row - 2] << " at " << points << " pt";
        }
        EXPECT_LT(CellInk(1, 2).Top, CellInk(1, 5).Top) << "the dots of Ä, at " << points << " pt";
        for (const std::string name : {"Äpfel gy", "ÅÉÎ"}) {
            list_.SetColName(1, name);
            const TRect ink = InkBounds(Crop(PictureOf(cells_), list_.CellRect(0, 0)), kHeaderColor);
            EXPECT_EQ(ink.Height(), FreeInkHeight(name, clBlack)) << name << " at " << points << " pt";
        }
    }
    EXPECT_GT(list_.DefaultRowHeight(), startHeight);
    SetFontSize(startSize);
    EXPECT_EQ(list_.DefaultRowHeight(), startHeight) << "the rows shrink back to the height that was set";

    list_.SetDefRowHeight(12);
    EXPECT_EQ(FreeInkHeight("gy", list_.ColorText()), CellInk(1, 6).Height()) << "a height too low";
}

}  // namespace
}  // namespace orv
