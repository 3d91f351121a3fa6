// What the cells of a report list show of their texts, how much of a text they keep, and in what order
// they sort.
#include <orv/controls/replist.h>
#include <orv/gui/clipboard.h>
#include <orv/runtime/scopeguard.h>
#include <orv/runtime/utf8.h>

#include <gmock/gmock.h>

#include <QLineEdit>
#include <QLocale>

#include <support/gui/grids.h>
#include <support/gui/input.h>
#include <support/gui/picture.h>
#include <support/tempfolder.h>

namespace orv {
namespace {

using namespace test;

// The background that InkBounds is given for header cells; with another value it would take the
// header's own ground for ink.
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

    // Columns count from 1 in SetElem but from 0 in CellRect, hence col - 1; rows agree, as the
    // header is row 0. The result is measured from the cell's own corner, so tops in different
    // rows compare directly.
    TRect CellInk(int col, int row, TColor background = clWhite) {
        return InkBounds(Crop(PictureOf(cells_), list_.CellRect(col - 1, row)), background);
    }

    void SetFontSize(int points) {
        TFont font = list_.Font();
        font.SetSize(points);
        list_.SetFont(font);
    }

    TReportListView list_;
    // Must stay behind list_: members are built in the order of their declaration, and this one is
    // found inside the list.
    QWidget& cells_ = CellsOf(list_);
};

// Compares the height of the ink in a cell with that of the same text drawn freely; a cut accent
// or descender makes the cell's ink shorter. Texts 0 to 4 stand in rows 2 to 6, so row 5 holds
// "Apfel" and row 6 "gy".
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

    // The height now set by hand is less than the text needs, and the descenders of row 6 must
    // still be drawn whole.
    list_.SetDefRowHeight(12);
    EXPECT_EQ(FreeInkHeight("gy", list_.ColorText()), CellInk(1, 6).Height()) << "a height too low";
}

// A text too long for its cell is cut before it reaches the cell's edge and ends in "...", however wide
// its first letters are: the last ink of the cell is a dot, not a letter cut through.
TEST_F(ReportListText, ATextTooLongEndsInDotsWithinItsCell) {
    list_.SetColWidths(2, 100);
    const std::string texts[] = {"WWWWWWWWWWiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii", "MMMMMMMMMM.txt",
                                 "ÄÖÜÄÖÜÄÖÜÄÖÜ ist zu lang", "iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiWWWWWWWWWW"};
    // Row 0 checks the name in the header, another row the text of a cell; CellRect's column 1 is
    // the list's column 2.
    const auto expectDots = [&](int row, TColor background, const std::string& text) {
        const TRect cell = list_.CellRect(1, row);
        const TBitmap picture = Crop(PictureOf(cells_), cell);
        const TRect ink = InkBounds(picture, background);
        constexpr int kTextInset = 3;  // a cell's text stops this far inside its right edge
        EXPECT_LE(ink.Right, cell.Width() - kTextInset) << text;
        // Counts the ink in the last column that has some. A dot is at most three pixels high at
        // these sizes, while a letter cut through would leave a longer run.
        int inkInLastColumn = 0;
        for (int y = 0; y < picture.Height(); ++y) {
            inkInLastColumn += picture.Canvas().Pixels(ink.Right - 1, y) != background;
        }
        EXPECT_LE(inkInLastColumn, 3) << text;
    };
    for (const std::string& text : texts) {
        for (const int points : {9, 14}) {
            SetFontSize(points);
            list_.SetElem(2, 2, text);
            list_.SetColName(2, text);
            expectDots(2, clWhite, text + " at " + std::to_string(points) + " pt");
            expectDots(0, kHeaderColor, "the name " + text + " at " + std::to_string(points) + " pt");
        }
    }
}

TEST_F(ReportListText, KeepsWholeCharactersAndWritesUtf8) {
    const TempFolder folder;
    const auto savedIsUtf8 = [&] {
        list_.SaveAsXMLFile(folder.Path("list.xml"), "");
        return detail::IsUtf8(folder.Read("list.xml"));
    };
    // A box takes one byte of the cell.
    const struct {
        std::string text;
        // Bytes that remain of 255, or of 254 behind a box, when the cut falls back to a
        // character's start. 254 letters and the two bytes of "ä" make 256, so 254 remain; 251 and
        // the four of the emoji make 255, which fits a plain cell, but behind a box 251 remain.
        std::size_t kept, keptBehindBox;
    } cases[] = {{std::string(254, 'a') + "ä", 254, 254},
                 {std::string(253, 'a') + "€", 253, 253},
                 {std::string(252, 'a') + "😀", 252, 252},
                 {std::string(251, 'a') + "😀", 255, 251},
                 {std::string(256, 'a'), 255, 254}};
    for (const auto& [text, kept, keptBehindBox] : cases) {
        list_.SetElem(1, 2, text);
        EXPECT_EQ(list_.GetElem(1, 2), text.substr(0, kept));
        list_.SetCheckedCol(2, true);
        list_.SetElem(2, 2, text);
        EXPECT_EQ(list_.GetElem(2, 2), text.substr(0, keptBehindBox)) << "behind the state of the box";
        list_.SetCheckedCol(2, false);
        EXPECT_TRUE(savedIsUtf8()) << kept;
    }

    list_.SetColumnEditable(3, true);
    ClickCell(list_, 2, 3);
    PressKey(list_, Qt::Key_F2);
    // "ä" takes two bytes: 127 of them are 254, and one more would need 256 of the 255.
    Type(list_, QString(140, u'ä'));
    // The reference is used again after the editor has closed and reopened, which needs the list
    // to keep one QLineEdit for its edits.
    auto& editor = *list_.findChild<QLineEdit*>();
    EXPECT_EQ(editor.text(), QString(127, u'ä')) << "the editor takes no more than the cell keeps";
    PressKey(list_, Qt::Key_Return);
    EXPECT_EQ(list_.GetElem(3, 3).size(), 254);
    EXPECT_TRUE(savedIsUtf8());

    // The cell holds 254 bytes, so one is free. Pasted before the last "ä", 300 letters shrink to
    // a single x: 252 + 1 + 2 = 255.
    Clipboard().SetAsText(std::string(300, 'x'));
    PressKey(list_, Qt::Key_F2);
    PressKey(list_, Qt::Key_End);
    PressKey(list_, Qt::Key_Left);
    PressKey(list_, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(editor.text(), QString(126, u'ä') + 'x' + u'ä') << "a paste gives way, not the text behind it";
    PressKey(list_, Qt::Key_Return);
    EXPECT_EQ(list_.GetElem(3, 3), QString(126, u'ä').toStdString() + "xä");
}

// The box of a cell takes its first character, and typing over it keeps the text behind it whole.
TEST_F(ReportListText, TheStateOfABoxIsAWholeCharacter) {
    list_.SetCheckedCol(2, true);
    list_.SetColumnEditable(2, true);
    list_.SetElem(2, 2, "tea");
    ClickCell(list_, 1, 2);
    PressKey(list_, Qt::Key_F2);
    PressKey(list_, Qt::Key_Home);
    // Delete takes the character that holds the state, and the two bytes of "ä" come in its place.
    // Dropping just one byte on entry would leave the other in front of "tea".
    PressKey(list_, Qt::Key_Delete);
    Type(list_, "ä");
    PressKey(list_, Qt::Key_Return);
    EXPECT_EQ(list_.GetElem(2, 2), "tea");
    EXPECT_TRUE(list_.GetElemChecked(2, 2));
    list_.CopyToClipBoard(2, 2, 2, 2, false, true);
    EXPECT_EQ(Clipboard().AsText(), "tea\n");
    list_.SetCheckedCol(2, false);
    EXPECT_EQ(list_.GetElem(2, 2), "tea");
}

// The first column from top to bottom.
std::string Shown(const TReportListView& list) {
    std::string text;
    // A space follows each text, so an empty cell shows as one space more: an empty text before
    // "2" gives " 2 ".
    for (int row = 1; row <= list.NrOfRows(); ++row) text += list.GetElem(1, row) + " ";
    return text;
}

class ReportListSort : public testing::Test {
protected:
    // Starts from no rows, so a second Fill leaves nothing of the first; AddRow gives the number
    // of the row that the text goes into.
    void Fill(std::initializer_list<std::string_view> texts) {
        list_.SetNrRows(0);
        for (const std::string_view text : texts) list_.SetElem(1, list_.AddRow(), text);
    }

    TReportListView list_;
};

TEST_F(ReportListSort, AColumnOfNumbersSortsByValue) {
    // Sorted as text "1000" would come before "2". The empty cell ranks below -15, and the blank
    // before the 3 does not stop it from being a number.
    Fill({"100", "1000", "2", "", "20", " 3", "9", "-1.5e1"});
    list_.Sort(1, true);
    EXPECT_EQ(Shown(list_), " -1.5e1 2  3 9 20 100 1000 ");
    list_.Sort(1, false);
    EXPECT_EQ(Shown(list_), "1000 100 20 9  3 2 -1.5e1  ");

    Fill({"100", "n/a", "20", "3"});
    list_.Sort(1, true);
    EXPECT_EQ(Shown(list_), "100 20 3 n/a ") << "a column that is not all numbers sorts as text";

    // The box is the first key and the value the second: the 9 in row 2 is checked and goes behind
    // 1 and 10.
    Fill({"10", "9", "1"});
    list_.SetCheckedCol(1, true);
    list_.SetElemChecked(1, 2, true);
    list_.Sort(1, true);
    EXPECT_EQ(Shown(list_), "1 10 9 ") << "the unchecked first";
}

TEST_F(ReportListSort, TextsSortAsTheLocaleOrdersThem) {
    // A default-constructed QLocale copies the default in force, so it is taken before the loop
    // changes that default and put back on leaving, for the tests that follow.
    const QLocale before;
    const ScopeGuard restore([&] { QLocale::setDefault(before); });
    const struct {
        QLocale locale;
        std::string ascending;
    } cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "Apfel äpfel Äpfel Birne zebra Zebra "},
        {QLocale(QLocale::English, QLocale::UnitedStates), "Apfel äpfel Äpfel Birne zebra Zebra "},
        {QLocale(QLocale::Swedish, QLocale::Sweden), "Apfel Birne zebra Zebra äpfel Äpfel "},
    };
    for (const auto& [locale, ascending] : cases) {
        // Must come before Sort, which orders by the default locale of that moment: Swedish puts
        // "ä" behind "z", German and English beside "a".
        QLocale::setDefault(locale);
        Fill({"zebra", "äpfel", "Birne", "Äpfel", "Zebra", "Apfel"});
        list_.Sort(1, true);
        EXPECT_EQ(Shown(list_), ascending) << locale.name().toStdString();
    }
}

TEST_F(ReportListSort, AHeaderClickSortsNumbersByValue) {
    list_.SetBounds(0, 0, 400, 240);
    Fill({"100", "1000", "2", "20", "3", "9"});
    Show(list_);
    // Row 0 is the header. The first click sorts downwards, and the second on the same header
    // turns the order round.
    ClickCell(list_, 0, 0);
    EXPECT_EQ(Shown(list_), "1000 100 20 9 3 2 ");
    ClickCell(list_, 0, 0);
    EXPECT_EQ(Shown(list_), "2 3 9 20 100 1000 ");
}

}  // namespace
}  // namespace orv
