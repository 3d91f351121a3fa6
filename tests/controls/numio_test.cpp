/*
 * Drives a numeric input field with simulated keys, clipboard pastes and focus changes, then
 * compares its text, caret, value and change reports with what is expected. Many tests run a table
 * of cases: the shared fixture puts the field into a known state, plays a string of keys, and
 * shows the text with a bar at the caret. The fixture's handler records the value at each report,
 * so a test can tell numbers that were merely typed from numbers that were reported. Tests of a
 * fresh field, of assignment and of form loading build their own fields, because the fixture's
 * wide range would hide the starting state.
 */
#include <orv/controls/numio.h>
#include <orv/runtime/exceptions.h>

#include <gmock/gmock.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

#include <support/gui/forms.h>
#include <support/gui/input.h>
#include <support/gui/messages.h>

#include <limits>
#include <optional>
#include <tuple>
#include <vector>

namespace orv {
namespace {

class NumIO : public testing::Test {
protected:
    NumIO() {
        // A field made in code starts with the range 0 to 0, in which 0 is the one number it
        // takes, so the range is widened before any test types into it.
        field_.SetRangeLow(-1e300);
        field_.SetRangeHigh(1e300);
        // The value is read inside the handler, so reported_ keeps what the field held at that
        // moment and not its final value. A test that installs its own OnChange stops both the
        // count and the list.
        field_.OnChange = [this](TObject&) {
            ++changes_;
            reported_.push_back(field_.Value());
        };
        // Children of a window start at its top left corner, so without the move other_ would lie
        // over the field and could catch the click meant for it.
        other_.move(0, 2 * field_.Height());
        test::Show(field_);
        field_.SetFocus();
    }

    // The text with a bar at the caret.
    std::string Shown() const { return field_.Text().insert(field_.CaretPos(), "|"); }

    // The old text is removed first, under itExp, so that the separator and format change with no
    // number left over from the previous case. The new text comes after the format because it is
    // written in that format. The text must contain a bar: without one, find gives npos and erase
    // throws. "1e|5" becomes the text "1e5" with the caret at 2. The records are cleared last, so
    // changes made during the setup do not count.
    void Start(TInFormat format, TDecPSep separator, std::string shown) {
        field_.SetInputFormat(itExp);
        field_.SetText("");
        field_.SetDecPlaceSep(separator);
        field_.SetInputFormat(format);
        const std::size_t caret = shown.find('|');
        field_.SetText(shown.erase(caret, 1));
        field_.SetCaretPos(static_cast<int>(caret));
        changes_ = 0;
        reported_.clear();
    }

    // '<' stands for Backspace, '>' for Delete, '*' for Ctrl+A and '#' for Enter; what follows '^' is
    // pasted.
    void Enter(const QString& keys) {
        // Only the part before the first '^' is played as keys, and everything behind it is pasted
        // in one piece, so no key can follow a paste. "><^-4" on "1|23" deletes the 2, then the 1,
        // and pastes "-4" in front of the 3, giving "-4|3".
        for (const QChar key : keys.section('^', 0, 0)) {
            if (key == '<' || key == '>') {
                test::PressKey(field_, key == '<' ? Qt::Key_Backspace : Qt::Key_Delete);
            } else if (key == '*') {
                test::PressKey(field_, Qt::Key_A, Qt::ControlModifier);
            } else if (key == '#') {
                test::PressKey(field_, Qt::Key_Return);
            } else {
                test::Type(field_, key);
            }
        }
        if (!keys.contains('^')) return;
        QApplication::clipboard()->setText(keys.section('^', 1));
        test::PressKey(field_, Qt::Key_V, Qt::ControlModifier);
    }

    // The focus comes to the field by Tab, or by a click at its left end, and leaves it by Tab.
    void TabIn() {
        // The focus has to be elsewhere first; a field that already has it would not be entered
        // again, and the selection made on entry would not be tested.
        other_.setFocus();
        test::PressKey(field_, Qt::Key_Tab);
    }
    void ClickIn() {
        other_.setFocus();
        test::Click(field_, {3, field_.Height() / 2});
    }
    void TabOut() { test::PressKey(field_, Qt::Key_Tab); }

    // window_ has to stay declared before the two widgets, since members are built in this order
    // and both take its address as their parent. They are created with new and not deleted here
    // because a QWidget deletes its children.
    QWidget window_;
    TNumIO& field_ = *new TNumIO(&window_);
    QLineEdit& other_ = *new QLineEdit(&window_);
    int changes_ = 0;
    std::vector<double> reported_;
};

TEST_F(NumIO, ReadsOnlyWholeTextsOfItsFormat) {
    constexpr std::optional<double> refused;
    // An empty value means that the conversion must return false. Hex, octal and binary are read
    // as 32-bit patterns, so "$FFFFFFFF" is -1, while hex "100000000" and octal "40000000000",
    // both 2^32, are refused. Leading zeros do not count towards that limit. An exponent without
    // digits is ignored, so "1e-" reads as 1, but "1e2e" is refused.
    const struct {
        TInFormat format;
        TDecPSep separator;
        const char* text;
        std::optional<double> value;
    } cases[] = {{itDynamic, dsDot, "$1F", 31},
                 {itDynamic, dsDot, "%101", 5},
                 {itDynamic, dsDot, "&17", 15},
                 {itDynamic, dsDot, "1.5E3", 1500},
                 {itDynamic, dsDot, "1e-", 1},
                 {itDynamic, dsDot, "1e2e", refused},
                 {itDynamic, dsDot, "12 ", refused},
                 {itDynamic, dsDot, "  12", 12},
                 {itDynamic, dsDot, "", 0},
                 {itHex, dsDot, "$FFFFFFFF", -1},
                 {itHex, dsDot, "100000000", refused},
                 {itHex, dsDot, "-1", refused},
                 {itHex, dsDot, "0000000001", 1},
                 {itOct, dsDot, "40000000000", refused},
                 {itBin, dsDot, "$1", refused},
                 {itInt, dsDot, "-2147483648", -2147483648.0},
                 {itInt, dsDot, "2147483648", refused},
                 {itInt, dsDot, "4294967297", refused},
                 {itInt, dsDot, "+-1", refused},
                 {itFloat, dsDot, "3,5", refused},
                 {itFloat, dsComma, "3,5", 3.5},
                 {itFloat, dsComma, "3.5", refused},
                 {itFloat, dsBoth, "3,5", 3.5},
                 {itFloat, dsDot, "3.", 3},
                 {itFloat, dsDot, "1e3", refused}};
    for (const auto& [format, separator, text, expected] : cases) {
        Start(format, separator, "|");
        // 7 is the result of no case, so a conversion that leaves the variable alone is noticed; a
        // refused text has to set it to 0.
        double value = 7;
        EXPECT_EQ(field_.ConvertNumString(text, value), expected.has_value()) << text;
        EXPECT_EQ(value, expected.value_or(0)) << text;
    }
}

TEST_F(NumIO, TypingPastingAndDeletingLeaveANumber) {
    // A key that would leave something unreadable changes no character. Backspace in "-1|e5" would
    // leave "-e5", so the caret just moves to the front, and the same happens to the "$" of
    // "$|ff". In fixed point the number of decimals stays constant: a typed decimal pushes the
    // last one out, and Delete moves the rest up and adds a zero. So "3|.50" with "7.129" goes
    // through "37|.50", "37.|50" and "37.1|5" to "37.12|", and the 9 finds no room.
    const struct {
        TInFormat format;
        TDecPSep separator;
        const char *before, *keys, *after;
    } cases[] = {{itExp, dsDot, "|", "-1.x5e-3", "-1.5e-3|"},
                 {itExp, dsDot, "1e|5", "<^.5", "1.5|5"},
                 {itExp, dsDot, "-1|e5", "<", "|-1e5"},
                 {itFloat, dsComma, "|", "2.,5e,<7", "2,7|"},
                 {itFloat, dsBoth, "1|9", "^,25", "1,25|9"},
                 {itInt, dsDot, "|", "2147483648", "214748364|"},
                 {itInt, dsDot, "1|234", "^.5", "12|34"},
                 {itInt, dsDot, "1|23", "><^-4", "-4|3"},
                 {itHex, dsDot, "|", "$fgF<^0a", "$f0a|"},
                 {itHex, dsDot, "FFFF|FFFF", "1", "FFFF|FFFF"},
                 {itOct, dsDot, "|", "&1787<^55", "&1755|"},
                 {itBin, dsDot, "|", "%1021<^11", "%1011|"},
                 {itDynamic, dsDot, "$|ff", "<", "|$ff"},
                 {itDynamic, dsDot, "%|11", "<^&", "&|11"},
                 {itFixPoint, dsDot, "3|.50", "7.129", "37.12|"},
                 {itFixPoint, dsDot, "3.|50", "<", "3|.50"},
                 {itFixPoint, dsDot, "3|.50", ">", "3|.50"},
                 {itFixPoint, dsDot, "3.|57", ">", "3.|70"},
                 {itFixPoint, dsDot, "3.|50", "^1234", "3.12|"},
                 {itFixPoint, dsDot, "3|.50", "x", "3|.50"},
                 {itFixPoint, dsComma, "3|,50", ".1,2", "31,2|5"},
                 {itFixPoint, dsBoth, "3|.50", ",2", "3.2|5"},
                 // A spreadsheet, and the table editor, put a line break behind the cell they copy.
                 {itInt, dsDot, "|", "^42\r\n", "42|"},
                 {itExp, dsDot, "1|5", "^2.5e3\n", "12.5e3|5"},
                 {itFixPoint, dsDot, "3.|50", "^12\n", "3.12|"},
                 {itHex, dsDot, "|", "^FF\r\n00\r\n", "FF|"}};
    for (const auto& [format, separator, before, keys, after] : cases) {
        Start(format, separator, before);
        Enter(keys);
        EXPECT_EQ(Shown(), after) << before << " and " << keys;
    }
}

// A spreadsheet, and the table editor, put a line break behind a cell they copy.
TEST_F(NumIO, APasteTakesTheFirstLineAndCanBeUndone) {
    Start(itInt, dsDot, "15|");
    Enter("*^42\r\n");
    EXPECT_EQ(Shown(), "42|");
    test::PressKey(field_, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Shown(), "15|");
    // As the entry of the field's menu pastes.
    QLineEdit& line = *field_.findChild<QLineEdit*>();
    line.selectAll();
    QApplication::clipboard()->setText("7\n8\n");
    line.paste();
    EXPECT_EQ(Shown(), "7|");
    // The undo is reported like any other change. Replacing the selected 15 by 42 is a single
    // report, with none for an empty text in between.
    EXPECT_EQ(reported_, (std::vector<double>{42, 15, 7}));
}

TEST_F(NumIO, TypingReplacesASelectionAndTheFieldHoldsWhatWasTyped) {
    // Here typed is the text during the entry and left is the text after Tab. An emptied
    // fixed-point field stays empty until it is left and then becomes "0.00". A paste is taken or
    // refused as a whole in the case "1.5.", whose second separator leaves "5.00" unchanged. The 0
    // decimals given with the other formats have no bearing on their texts.
    const struct {
        TInFormat format;
        TDecPSep separator;
        int decimals;
        const char *before, *keys, *typed, *left;
    } cases[] = {{itFixPoint, dsDot, 2, "5.00", "7.25", "7.25|", "7.25"},
                 {itFixPoint, dsComma, 2, "9,55", "*12,5", "12,5|0", "12,50"},
                 {itFixPoint, dsDot, 2, "5.00", "*<", "|", "0.00"},
                 {itFixPoint, dsDot, 2, "5.00", ">", "|", "0.00"},
                 {itFixPoint, dsDot, 2, "5.00", "-3", "-3|.00", "-3.00"},
                 {itFixPoint, dsDot, 1, "5.0", "*<1", "1|.0", "1.0"},
                 {itFixPoint, dsDot, 2, "5.00", "x", "|5.00", "5.00"},
                 {itFixPoint, dsDot, 2, "5.00", "^1.5.", "5.|00", "5.00"},
                 {itInt, dsDot, 0, "42", "7", "7|", "7"},
                 {itExp, dsDot, 0, "42", "-1.5e3", "-1.5e3|", "-1.5e3"},
                 {itHex, dsDot, 0, "0000002A", "ff", "ff|", "ff"},
                 {itDynamic, dsDot, 0, "$2A", "&17", "&17|", "&17"}};
    for (const auto& [format, separator, decimals, before, keys, typed, left] : cases) {
        field_.SetFixPointDecPlaces(decimals);
        Start(format, separator, std::string(before) + "|");
        // The selection comes from entering the field by Tab; Start has only put the caret at the
        // end, where the keys would be added to the old text.
        TabIn();
        Enter(keys);
        EXPECT_EQ(Shown(), typed) << before << " and " << keys;
        TabOut();
        EXPECT_EQ(field_.Text(), left) << before << " and " << keys;
    }
}

TEST_F(NumIO, BackspaceEmptiesTheWholeNumberOfAFixedPointField) {
    field_.SetFixPointDecPlaces(1);
    Start(itFixPoint, dsDot, "5.0|");
    // Backspace steps over the separator without removing it, so three presses are needed to get
    // from "5.0|" to "|.0". Typing then fills the empty whole part, and the separator key moves
    // the caret past the one already there.
    Enter("<<<");
    EXPECT_EQ(Shown(), "|.0");
    Enter("12.5");
    EXPECT_EQ(Shown(), "12.5|");
    EXPECT_EQ(field_.Value(), 12.5);
}

TEST_F(NumIO, AClickPlacesTheCaretWithoutSelecting) {
    Start(itFixPoint, dsDot, "5.00|");
    ClickIn();
    Enter("1");
    EXPECT_EQ(Shown(), "1|5.00");
}

TEST_F(NumIO, ReportsOnlyTextsWithinTheRange) {
    field_.SetRangeHigh(100);
    Start(itInt, dsDot, "|");
    Enter("1000");
    EXPECT_EQ(Shown(), "1000|");
    // 1000 lies above the limit of 100, so it stays visible but is not reported.
    EXPECT_EQ(reported_, (std::vector<double>{1, 10, 100}));
    Enter("#");
    // The field was empty before the entry. An empty text reads as 0, which is within the range,
    // so Enter goes back to it and reports 0.
    EXPECT_EQ(field_.Text(), "");
    EXPECT_EQ(reported_, (std::vector<double>{1, 10, 100, 0}));

    field_.SetText("100");
    // A low end above the high end swaps the two: 200 against 100 gives 100 to 200, and the text
    // "100" is still inside. Raising the low end to 150 then leaves the text outside, and it is
    // cleared.
    field_.SetRangeLow(200);
    EXPECT_EQ(std::pair(field_.RangeLow(), field_.RangeHigh()), std::pair(100.0, 200.0));
    EXPECT_EQ(field_.Text(), "100");
    field_.SetRangeLow(150);
    EXPECT_EQ(field_.Text(), "");
}

TEST_F(NumIO, TheRangeIsEnforcedWhenTheFieldIsLeftOrEnterIsPressed) {
    // The count covers both typing and leaving. For "100" in 10 to 99 it is 2: the 1 is too small,
    // 10 is reported, 100 is too large, and leaving reports the restored 50. For "5" it is 0,
    // because nothing was reported before 50 came back.
    const struct {
        TInFormat format;
        double low, high;
        const char *before, *keys, *typed, *left;
        int changes;
    } cases[] = {{itInt, 10, 99, "50", "42", "42|", "42", 1},
                 {itInt, 10, 99, "50", "5", "5|", "50", 0},
                 {itInt, 10, 99, "50", "5#", "5|0", "50", 0},
                 {itInt, 10, 99, "50", "<", "|", "50", 0},
                 {itInt, 10, 99, "50", "100", "100|", "50", 2},
                 {itInt, -99, -10, "-50", "-42", "-42|", "-42", 1},
                 {itFixPoint, 10, 99, "50.00", "55.5", "55.5|0", "55.50", 3},
                 {itFixPoint, 10, 99, "50.00", "5", "5|.00", "50.00", 0},
                 {itExp, 1e-10, 1e-5, "1e-6", "2e-7", "2e-7|", "2e-7", 1},
                 {itExp, 1e-10, 1e-5, "1e-6", "-", "-|", "1e-6", 0},
                 {itHex, 16, 153, "20", "8f", "8f|", "8f", 1}};
    for (const auto& [format, low, high, before, keys, typed, left, changes] : cases) {
        // The range of the previous case has to go before Start, or it could clear the new text.
        // The new limits follow the text, low before high, so the low end is never above the high
        // end and the two are not swapped on the way.
        field_.SetRangeLow(-1e300);
        field_.SetRangeHigh(1e300);
        Start(format, dsDot, std::string(before) + "|");
        field_.SetRangeLow(low);
        field_.SetRangeHigh(high);
        changes_ = 0;
        TabIn();
        Enter(keys);
        EXPECT_EQ(Shown(), typed) << before << " and " << keys;
        TabOut();
        EXPECT_EQ(field_.Text(), left) << before << " and " << keys;
        EXPECT_EQ(changes_, changes) << before << " and " << keys;
    }
}

// What the person typed stands until the entry ends; then a number that is still outside the range, or a
// text that has not become a number, gives way to the number the field held before the entry.
TEST_F(NumIO, ANumberThatWasNotTypedIsNeverTaken) {
    using Reports = std::vector<double>;
    // The last entry of reported is the restored number, and it appears only if some other value
    // was reported during the typing. "250" in 0 to 100 gives 2 and 25, stays silent at 250, and
    // ends with 7; a lone "e" or "-" reports nothing at all. An open exponent such as "1e" counts
    // as unfinished here, although ConvertNumString would read it as 1.
    const struct {
        TInFormat format;
        double low, high;
        const char *before, *keys;
        bool enter;
        const char* left;
        Reports reported;
    } cases[] = {
        {itDynamic, -1e6, 1e6, "7", "5000000", true, "7", {5, 50, 500, 5000, 50000, 500000, 7}},
        {itExp, -1e6, 1e6, "7", "5000000", false, "7", {5, 50, 500, 5000, 50000, 500000, 7}},
        {itDynamic, -1e6, 1e6, "7", "-1234567", false, "7", {-1, -12, -123, -1234, -12345, -123456, 7}},
        {itDynamic, 0, 100, "7", "250", false, "7", {2, 25, 7}},
        {itDynamic, 0, 100, "7", "2e7", false, "7", {2, 7}},
        {itDynamic, 0, 100, "7", "2e1", false, "2e1", {2, 20}},
        {itFloat, 0, 100, "7", "250", true, "7", {2, 25, 7}},
        {itInt, 0, 100, "7", "250", false, "7", {2, 25, 7}},
        {itFixPoint, 0, 100, "7.00", "250", false, "7.00", {2, 25, 7}},
        {itHex, 0, 255, "7", "1FF", false, "7", {1, 31, 7}},
        {itInt, 10, 99, "50", "100", false, "50", {10, 50}},
        {itDynamic, 0, 100, "7", "e", false, "7", {}},
        {itDynamic, 0, 100, "7", "-", true, "7", {}},
        {itFloat, 0, 100, "7", ".", false, "7", {}},
        {itExp, 0, 100, "7", "1e", false, "7", {1, 7}},
        {itExp, 0, 100, "7", "1.5e-", false, "7", {1, 1, 1.5, 7}},
        {itDynamic, 0, 100, "7", "$", false, "7", {}},
        {itInt, -100, 100, "7", "-", false, "7", {}},
        {itInt, -100, 100, "7", "-5", false, "-5", {-5}},
        {itExp, 1e-10, 1e-5, "1e-6", "2e-7", false, "2e-7", {2e-7}},
    };
    for (const auto& [format, low, high, before, keys, enter, left, reported] : cases) {
        field_.SetRangeLow(-1e300);
        field_.SetRangeHigh(1e300);
        Start(format, dsDot, std::string(before) + "|");
        field_.SetRangeLow(low);
        field_.SetRangeHigh(high);
        reported_.clear();
        TabIn();
        Enter(keys);
        // Only the start is compared, since a fixed-point field shows its decimals behind the
        // typed digits: "250" stands there as "250.00".
        EXPECT_THAT(field_.Text(), testing::StartsWith(keys)) << "while it is typed";
        enter ? Enter("#") : TabOut();
        EXPECT_EQ(field_.Text(), left) << before << " and " << keys;
        EXPECT_EQ(reported_, reported) << before << " and " << keys;
    }
}

// With nothing in range before the entry, the number gives way to the nearer end of the range, as the
// format can write it.
TEST_F(NumIO, WithNothingInRangeBeforeANumberGivesWayToTheNearerEnd) {
    // An end that the format cannot write exactly is rounded into the range: 10.5 to 20.5 gives
    // the integers 11 and 20, and 0.125 with two decimals gives 0.13. An unfinished text is placed
    // by the number it begins with: "80e" is nearer to 99 than to 10.
    const struct {
        TInFormat format;
        double low, high;
        const char *keys, *left;
    } cases[] = {{itInt, 10, 99, "5", "10"},
                 {itInt, 10, 99, "500", "99"},
                 {itInt, 10, 99, "-", "10"},
                 {itDynamic, 10, 99, "1e3", "9.90000E+01"},
                 {itDynamic, 10, 99, "80e", "9.90000E+01"},
                 {itInt, 10.5, 20.5, "5", "11"},
                 {itInt, 10.5, 20.5, "25", "20"},
                 {itFixPoint, 0.125, 0.5, "9", "0.50"},
                 {itFixPoint, 0.125, 0.5, "-1", "0.13"},
                 {itHex, 10, 20, "FF", "00000014"}};
    for (const auto& [format, low, high, keys, left] : cases) {
        field_.SetRangeLow(-1e300);
        field_.SetRangeHigh(1e300);
        Start(format, dsDot, "|");
        field_.SetRangeLow(low);
        field_.SetRangeHigh(high);
        // An empty text survives the narrowing although it reads as 0, which lies outside every
        // range in the table.
        EXPECT_EQ(field_.Text(), "") << keys;
        reported_.clear();
        TabIn();
        Enter(keys);
        TabOut();
        EXPECT_EQ(field_.Text(), left) << keys;
        // This has to be an ASSERT, because calling back() on an empty vector is undefined.
        ASSERT_FALSE(reported_.empty()) << keys;
        EXPECT_EQ(reported_.back(), field_.Value()) << keys;
    }
}

TEST_F(NumIO, AValueThatIsSetReadsBack) {
    // The digits are padded to a minimum and grow when the value needs more: 42 in octal is
    // "00000052", while -1 takes all 32 bits and needs eleven digits. Reals work alike, with at
    // least five decimals before an exponent and eight in itFloat, so 299792458 keeps all its
    // digits as "2.99792458E+08".
    const struct {
        TInFormat format;
        TDecPSep separator;
        double value;
        const char* text;
    } cases[] = {{itHex, dsDot, 42, "0000002A"},
                 {itHex, dsDot, -1, "FFFFFFFF"},
                 {itOct, dsDot, 42, "00000052"},
                 {itOct, dsDot, -1, "37777777777"},
                 {itBin, dsDot, 42, "00101010"},
                 {itBin, dsDot, 300, "100101100"},
                 {itInt, dsDot, -42, "-42"},
                 {itFloat, dsComma, 42.5, "42,50000000"},
                 {itFixPoint, dsComma, 3.5, "3,50"},
                 {itExp, dsComma, -1250, "-1,25000E+03"},
                 {itExp, dsDot, 42, "4.20000E+01"},
                 {itDynamic, dsDot, 299792458, "2.99792458E+08"},
                 {itFloat, dsDot, -1.5e-10, "-0.00000000015"},
                 {itDynamic, dsBoth, 1e200, "1.00000E+200"}};
    for (const auto& [format, separator, value, text] : cases) {
        Start(format, separator, "|");
        field_.SetValue(value);
        EXPECT_EQ(field_.Text(), text);
        EXPECT_EQ(field_.Value(), value) << text;
        EXPECT_EQ(changes_, 1) << text;
    }
}

TEST_F(NumIO, ATextHasNoLeadingBlankAndAMinusTypedAtItsStartMakesItNegative) {
    const struct {
        TInFormat format;
        double value;
        const char* text;
    } cases[] = {{itExp, 0.1, "1.00000E-01"},
                 {itDynamic, 0.1, "1.00000E-01"},
                 {itDynamic, 2.5e-300, "2.50000E-300"},
                 {itFloat, 42.5, "42.50000000"},
                 {itFixPoint, 3.5, "3.50"},
                 {itInt, 42, "42"}};
    for (const auto& [format, value, text] : cases) {
        Start(format, dsDot, "|");
        field_.SetValue(value);
        EXPECT_EQ(field_.Text(), text);
        // Home leaves the caret before the first character, where the minus has to go. The Enter
        // that follows must not rewrite the text, as the negative number is within the fixture's
        // range.
        test::PressKey(field_, Qt::Key_End);
        test::PressKey(field_, Qt::Key_Home);
        Enter("-#");
        EXPECT_EQ(field_.Text(), "-" + std::string(text));
        EXPECT_EQ(field_.Value(), -value) << text;
    }
}

// Texts that a program stored, some of them written with a blank in front.
TEST_F(NumIO, ASignTypedInFrontOfLeadingBlanksJoinsTheDigits) {
    const struct {
        TInFormat format;
        const char *stored, *negative;
    } cases[] = {{itDynamic, " 1.00000E-01", "-1.00000E-01"},
                 {itExp, "  4.2e1", "-4.2e1"},
                 {itFloat, " 2.5", "-2.5"},
                 {itInt, "  42", "-42"}};
    for (const auto& [format, stored, negative] : cases) {
        Start(format, dsDot, "|");
        field_.SetText(stored);
        EXPECT_EQ(field_.Text(), stored);
        test::PressKey(field_, Qt::Key_End);
        test::PressKey(field_, Qt::Key_Home);
        Enter("-");
        // Adding 1 skips the sign of the expected text, so that the bar can be put behind it. The
        // stored blanks must be gone by now: "  42" has become "-|42".
        EXPECT_EQ(Shown(), "-|" + std::string(negative + 1));
        Enter(" ");
        EXPECT_EQ(Shown(), "-|" + std::string(negative + 1)) << "a blank behind the sign is refused";
        double value = 0;
        EXPECT_TRUE(field_.ConvertNumString(stored, value));
        EXPECT_EQ(field_.Value(), -value) << stored;
    }
}

TEST_F(NumIO, ARealReadsBackToTheLastBitEvenAtTheEndOfTheRange) {
    for (const TInFormat format : {itExp, itFloat, itDynamic}) {
        Start(format, dsComma, "|");
        for (const double value : {1234567.0, 2.0 / 3, 0.1 + 0.2, -1e23, 6.02214076e299, 5e-324, 0.0}) {
            // With the value itself as the upper limit, a text that rounded up even in the last
            // bit would fall outside the range. 0.1 + 0.2 needs 17 digits to read back exactly,
            // and 5e-324 is the smallest positive double.
            field_.SetRangeHigh(value);
            field_.SetValue(value);
            EXPECT_EQ(field_.Value(), value) << field_.Text();
        }
    }
}

TEST_F(NumIO, AValueThatHasNoTextIsRefused) {
    for (const TInFormat format : {itInt, itHex, itOct, itBin}) {
        Start(format, dsDot, "1|");
        // The fixture's range would admit the two numbers, so it is the 32-bit formats that refuse
        // them. 4294967297 is 2^32 + 1 and would turn into 1 if its upper bits were cut off.
        // 2147483648 is refused in hex, octal and binary too, since a value that is set has to fit
        // a signed integer.
        for (const double value : {4294967297.0, 2147483648.0, std::numeric_limits<double>::quiet_NaN()}) {
            field_.SetValue(value);
        }
        EXPECT_EQ(field_.Text(), "1") << format;
        EXPECT_EQ(changes_, 0) << format;
    }
}

TEST_F(NumIO, TakesTheSystemSeparatorFromTheLocale) {
    const QLocale usual;
    // The default locale belongs to the whole process, so it is put back at the end. The checks in
    // between are EXPECTs, which do not leave the function early. The German separator is the
    // comma, so the dot in "1.,5" is refused and the text reads as 1.5.
    QLocale::setDefault(QLocale::German);
    Start(itFloat, dsSystem, "|");
    Enter("1.,5");
    EXPECT_EQ(field_.Value(), 1.5);
    QLocale::setDefault(usual);
}

TEST_F(NumIO, AHandlerMaySetAnotherValueOrRaise) {
    test::MessageBoxes messages;
    Start(itInt, dsDot, "|");
    // This replaces the fixture's handler. Typing 7 raises, which must end in a message box and
    // leave the 7 standing, so that the 5 makes 75. The handler then sets 50 from within the
    // report; 50 is not above 50, so a nested report does not set it again.
    field_.OnChange = [this](TObject&) {
        if (field_.Value() > 50) field_.SetValue(50);
        if (field_.Value() == 7) throw Exception("seven");
    };
    Enter("75x");
    EXPECT_EQ(field_.Text(), "50");
    EXPECT_THAT(messages.Take(), testing::ElementsAre("seven"));
}

TEST_F(NumIO, SelectsOnEntryAndDeselectsOnExitUnlessToldOtherwise) {
    auto& other = *new TNumIO(&window_);
    other.show();
    const auto& line = *field_.findChild<QLineEdit*>();
    // With both settings off, entering must select nothing, and the selection made by Ctrl+A must
    // outlast leaving. With both on it is the other way round.
    for (const bool usual : {false, true}) {
        Start(itInt, dsDot, "12|");
        field_.SetAutoSelect(usual);
        field_.SetHideSelection(usual);
        other.SetFocus();
        test::PressKey(field_, Qt::Key_Tab);
        EXPECT_TRUE(field_.Focused());
        EXPECT_EQ(line.hasSelectedText(), usual);
        test::PressKey(field_, Qt::Key_A, Qt::ControlModifier);
        test::PressKey(field_, Qt::Key_Tab);
        EXPECT_EQ(line.hasSelectedText(), !usual);
    }
}

TEST_F(NumIO, FollowsTheColourOfItsParentIfToldSo) {
    field_.SetParentColor(true);
    // The second colour shows that the field follows later changes of the parent. The pixel that
    // is read has to lie on the background, clear of frame and text.
    for (const QColor color : {Qt::yellow, Qt::cyan}) {
        QPalette colors;
        colors.setColor(QPalette::Window, color);
        window_.setPalette(colors);
        EXPECT_EQ(field_.grab().toImage().pixelColor(60, 10), color);
    }
}

TEST(NumIOStart, AFieldMadeInCodeTakesOnlyZeroUntilItHasARange) {
    QWidget window;
    TNumIO& field = *new TNumIO(&window);
    EXPECT_EQ(std::tuple(field.InputFormat(), field.DecPlaceSep(), field.FixPointDecPlaces(), field.Beep()),
              std::tuple(itDynamic, dsDot, 2, false));
    EXPECT_EQ(std::pair(field.RangeLow(), field.RangeHigh()), std::pair(0.0, 0.0));
    test::Type(field, "50");
    test::PressKey(field, Qt::Key_Return);
    EXPECT_EQ(field.Text(), "");
    // Typing works as soon as the range includes the number. Changing an empty field to itFixPoint
    // fills in a zero with the default two decimals.
    field.SetRangeHigh(100);
    test::Type(field, "5");
    EXPECT_EQ(field.Text(), "5");
    field.SetText("");
    field.SetInputFormat(itFixPoint);
    EXPECT_EQ(field.Text(), "0.00");
}

TEST(NumIOStart, AssignTakesAllButTheDecimalsAndTheText) {
    QWidget window;
    TNumIO& source = *new TNumIO(&window);
    source.SetRangeHigh(50);
    source.SetRangeLow(-50);
    source.SetInputFormat(itFixPoint);
    source.SetDecPlaceSep(dsComma);
    source.SetBeep(true);
    // The number of decimals is held between 1 and 8, so 0 becomes 1 and 9 becomes 8.
    for (const auto& [given, kept] : {std::pair{0, 1}, {9, 8}, {3, 3}}) {
        source.SetFixPointDecPlaces(given);
        EXPECT_EQ(source.FixPointDecPlaces(), kept) << given;
    }
    // The zero was written when the format was set, with two decimals, and took the comma from the
    // new separator. Later changes to the number of decimals do not rewrite the text.
    EXPECT_EQ(source.Text(), "0,00");

    TNumIO& target = *new TNumIO(&window);
    target.SetText("");
    source.AssignTo(target);
    EXPECT_EQ(
        std::tuple(target.InputFormat(), target.DecPlaceSep(), target.FixPointDecPlaces(), target.Beep()),
        std::tuple(itFixPoint, dsComma, 2, true));
    EXPECT_EQ(std::pair(target.RangeLow(), target.RangeHigh()), std::pair(-50.0, 50.0));
    // Taking over itFixPoint by assignment does not fill in a zero, unlike setting that format on
    // an empty field.
    EXPECT_EQ(target.Text(), "");
}

TEST(NumIOForm, TheHeightFollowsTheFontOnlyWithAutoSize) {
    TNumIO field;
    field.SetHeight(25);
    field.Font().SetSize(30);
    EXPECT_GT(field.Height(), 40);
    field.BeginLoading();
    field.SetAutoSize(false);
    field.EndLoading();
    // The height of 25 is remembered while the font decides the size, and it applies again once
    // AutoSize is off after loading.
    EXPECT_EQ(field.Height(), 25);
}

TEST(NumIOForm, GivesBackRangeFormatAndText) {
    TComponent designer;
    designer.SetDesigning(true);
    TNumIO& designed = *new TNumIO(&designer);
    // A field placed in a designer starts with a range near the limits of a double and not with 0
    // to 0.
    EXPECT_EQ(designed.RangeLow(), -1.7e308);
    designed.SetRangeLow(10);
    designed.SetRangeHigh(99);
    designed.SetInputFormat(itFixPoint);
    designed.SetDecPlaceSep(dsComma);
    designed.SetText("42");

    const test::Reloaded loaded(designed);
    EXPECT_EQ(std::pair(loaded->RangeLow(), loaded->RangeHigh()), std::pair(10.0, 99.0));
    // 5 is below the loaded low end of 10, so it is refused and the stored 42 remains, now written
    // with its decimals.
    loaded->SetValue(5);
    EXPECT_EQ(loaded->Text(), "42,00");

    // A field from a form takes what is typed into it as one made in code does.
    TNumIO& field = loaded[0];
    std::vector<double> reported;
    field.OnChange = [&](TObject&) { reported.push_back(field.Value()); };
    test::Show(field);
    field.SetFocus();
    test::PressKey(field, Qt::Key_A, Qt::ControlModifier);
    test::Type(field, "250");
    test::PressKey(field, Qt::Key_Return);
    EXPECT_EQ(field.Text(), "42,00");
    EXPECT_EQ(field.Value(), 42);
    // 2 and 250 lie outside 10 to 99 and are not reported; 25 is, and so is the 42 that Enter
    // brings back.
    EXPECT_THAT(reported, testing::ElementsAre(25, 42));

    // "%101" is binary for 5, which is within -5 to 9, so the range does not clear the text.
    test::ExpectPropertiesSurviveAForm<TNumIO>(
        {{"RangeLow", QByteArray("-5")}, {"RangeHigh", QByteArray("9")}, {"Text", QByteArray("%101")}});
}

}  // namespace
}  // namespace orv
