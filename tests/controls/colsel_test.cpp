/*
 * Drives a colour drop-down list with simulated mouse and key input and with direct calls, then
 * compares its selection, slot contents, drawn pixels and events. The fixture loads the standard
 * palette before it hooks the events, and its handlers append words to one string, so a test sees
 * both which events came and in what order. Slots are numbered from 1, while the list's model and
 * ItemIndex count from 0; mixing the two shifts a result by one colour.
 */
#include <orv/controls/colsel.h>
#include <orv/gui/qtconvert.h>

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QTimer>

#include <support/gui/forms.h>
#include <support/gui/input.h>
#include <support/gui/picture.h>

namespace orv {
namespace {

class ColSel : public testing::Test {
protected:
    ColSel() {
        selector_.LoadStandardPalette();
        selector_.OnClick = [this](TObject&) { events_ += "click "; };
        selector_.OnChange = [this](TObject&) { events_ += "change "; };
        selector_.OnDropDown = [this](TObject&) { events_ += "drop "; };
    }

    QAbstractItemView& List() const { return *selector_.findChild<QComboBox*>()->view(); }

    // Clicks on the closed list, answers a colour dialog with `answer` and `key`, and closes the list.
    // Returns the colour that a dialog opened on.
    std::optional<TColor> ClickAt(int x, TColor answer, Qt::Key key) {
        test::MoveMouse(selector_, {x, 10});
        std::optional<TColor> offered;
        // A modal dialog holds up Click until it is answered, so code after Click would come too
        // late. A timer with interval 0 fires inside the dialog's own event loop and plays the
        // user.
        QTimer user;
        user.callOnTimeout([&] {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            // The timer keeps firing, also while no dialog is open. Once offered holds a colour,
            // the answer has been given and is not repeated.
            if (!dialog || offered) return;
            offered = FromQColor(dialog->currentColor());
            dialog->setCurrentColor(ToQColor(answer));
            test::PressKey(*dialog, key);
        });
        user.start(0);
        test::Click(selector_, {x, 10});
        // The list drops down whether or not a dialog came first. It is closed again so that the
        // next call starts from a closed list.
        EXPECT_TRUE(List().isVisible());
        test::PressKey(selector_, Qt::Key_Escape);
        return offered;
    }

    TColSel selector_;
    std::string events_;
};

TEST_F(ColSel, ChoosesFromTheListByMouseAndKey) {
    test::Click(selector_, {100, 10});
    ASSERT_TRUE(List().isVisible());
    EXPECT_EQ(List().viewport()->height() / List().sizeHintForRow(0), 8);
    // Row 4 of the model is slot 5, clNavy.
    const QPoint navy = List().visualRect(List().model()->index(4, 0)).center();
    test::MoveMouse(*List().viewport(), navy);
    test::Click(*List().viewport(), navy);
    EXPECT_FALSE(List().isVisible());
    EXPECT_EQ(selector_.SelColor(), clNavy);
    EXPECT_EQ(std::exchange(events_, ""), "drop click change ");

    // With the list closed, the key steps from slot 5 to slot 6 and reports no drop.
    test::PressKey(selector_, Qt::Key_Down);
    EXPECT_EQ(selector_.GetSelColorID(), "clPurple");
    EXPECT_EQ(events_, "click change ");
}

TEST_F(ColSel, TheBarOfAnEditableSlotOpensTheColourDialog) {
    selector_.SetSelColor(clGreen);
    // Slot 3 is not editable yet, so a click inside its bar brings no dialog.
    EXPECT_FALSE(ClickAt(10, clRed, Qt::Key_Return));
    selector_.SetArrayAllowEdit(3, true);
    // The bar is 30 pixels wide and covers x = 0 to 29, so 30 just misses it and 29 hits.
    EXPECT_FALSE(ClickAt(30, clRed, Qt::Key_Return));
    EXPECT_EQ(ClickAt(29, clRed, Qt::Key_Escape), clGreen);
    // Escape left the slot green, since this dialog opens on green again. Return stores the new
    // colour, but that reports no click or change: four calls leave four drops.
    EXPECT_EQ(ClickAt(10, 0x123456, Qt::Key_Return), clGreen);
    EXPECT_EQ(selector_.GetArrayColor(3), 0x123456U);
    EXPECT_EQ(selector_.GetSelColorID(), "$00123456");
    EXPECT_EQ(events_, "drop drop drop drop ");
}

TEST_F(ColSel, SelColorSelectsAMatchOrRecoloursTheSelectedSlot) {
    selector_.SetArrayColorName(13, "sea");
    // The rows share one control, so a row starts from the selection the previous one left.
    // 0xFF0000 is blue and finds slot 13; 0x123456 matches no slot and overwrites slot 13.
    // clWindow ends on slot 16, white, although slot 45 holds clWindow itself.
    const struct {
        TColor given;
        int slot;
        TColor color;
        const char* name;
    } cases[] = {{0xFF0000, 13, clBlue, "clBlue"},
                 {0x123456, 13, 0x123456, "$00123456"},
                 {clWindow, 16, clWhite, "clWhite"},
                 {clNone, 41, clNone, "clNone"},
                 {clDefault, 30, clDefault, "clDefault"}};
    for (const auto& [given, slot, color, name] : cases) {
        selector_.SetSelColor(given);
        EXPECT_EQ(selector_.ItemIndex() + 1, slot) << name;
        EXPECT_EQ(selector_.SelColor(), color) << name;
        EXPECT_EQ(selector_.GetSelColorID(), name);
    }
    EXPECT_EQ(events_, "");
}

TEST_F(ColSel, ListsThePartOfTheSlotsThatIsAskedFor) {
    EXPECT_EQ(TColSel().GetSelColorID(), "");
    selector_.SetArrayAllowEdit(27, true);
    selector_.SetSelColor(clRed);
    // The shorter palette moves the selection from red to slot 1, but slot 27 keeps its edit flag.
    selector_.LoadWindowsSystemPalette();
    for (const int ignored : {0, 65}) selector_.SetNumColors(ignored);
    EXPECT_EQ(selector_.ItemCount(), 27);
    EXPECT_EQ(selector_.GetSelColorID(), "clActiveBorder");
    EXPECT_EQ(selector_.GetArrayColorName(27), "clWindowText");
    EXPECT_TRUE(selector_.GetArrayAllowEdit(27));

    // With 27 slots listed, 0 and 28 are out of range and ignored. Slot 28 still holds clBtnText
    // from the standard palette, which shows once 64 slots are listed.
    for (const int slot : {0, 3, 28}) selector_.SetArrayColor(slot, 0x00FF00);
    EXPECT_EQ(selector_.GetArrayColorName(3), "clLime");
    EXPECT_EQ(selector_.GetArrayColorName(28), "");
    selector_.SetNumColors(64);
    EXPECT_EQ(selector_.GetArrayColor(28), clBtnText);
}

TEST_F(ColSel, TheStandardPaletteIsNamedAfterItsColours) {
    const std::string_view expected =
        "clBlack clMaroon clGreen clOlive clNavy clPurple clTeal clGray clSilver clRed clLime clYellow "
        "clBlue clFuchsia clAqua clWhite $00C0DCC0 $00F0CAA6 $00F0FBFF $00A4A0A0 clActiveBorder "
        "clActiveCaption clAppWorkSpace clBackground clBtnFace clBtnHighlight clBtnShadow clBtnText "
        "clCaptionText clDefault clGrayText clHighlight clHighlightText clInactiveBorder clInactiveCaption "
        "clInactiveCaptionText clInfoBk clInfoText clMenu clMenuText clNone clScrollBar cl3DDkShadow "
        "cl3DLight clWindow clWindowFrame clWindowText";
    ASSERT_EQ(selector_.ItemCount(), 47);
    std::string names = selector_.GetArrayColorName(1);
    for (int slot = 2; slot <= 47; ++slot) names += ' ' + selector_.GetArrayColorName(slot);
    EXPECT_EQ(names, expected);
    EXPECT_EQ(selector_.GetArrayColor(17), 0xC0DCC0U);
    EXPECT_EQ(selector_.GetArrayColor(21), 0x8000000AU);
    EXPECT_EQ(selector_.GetArrayColor(30), 0x20000000U);
    EXPECT_EQ(selector_.GetArrayColor(41), 0x1FFFFFFFU);
    EXPECT_EQ(selector_.GetArrayColor(43), 0x80000015U);

    // No palette is loaded here, yet the slots behind the empty list are already filled: 47 is
    // clWindowText, and 48, past the standard colours, is black.
    TColSel fresh;
    fresh.SetNumColors(64);
    EXPECT_EQ(std::pair(fresh.ColorBarWidth(), fresh.GetArrayColorName(48)),
              std::pair(30, std::string("clBlack")));
    EXPECT_EQ(fresh.GetArrayColorName(47), "clWindowText");
}

TEST_F(ColSel, MarksAnEditableBarInAColourThatShows) {
    // Column 7 shows the bare bar and column 8 the mark, black on white and white on navy. At a
    // width of 12 the mark is drawn; at 11 it is left out, so column 8 keeps the bar's colour.
    const struct {
        TColor bar;
        int width;
        TColor mark;
    } cases[] = {{clWhite, 30, clBlack}, {clNavy, 12, clWhite}, {clNavy, 11, clNavy}};
    selector_.SetAllColorEditFlags();
    for (const auto& [bar, width, mark] : cases) {
        selector_.SetSelColor(bar);
        selector_.SetColorBarWidth(width);
        const TBitmap picture = test::PictureOf(selector_);
        EXPECT_EQ(picture.Canvas().Pixels(7, 10), bar) << width;
        EXPECT_EQ(picture.Canvas().Pixels(8, 10), mark) << width;
    }
}

TEST_F(ColSel, ACustomColourSurvivesAForm) {
    selector_.SetSelColor(clRed);
    selector_.SetSelColor(0x123456);
    const test::Reloaded loaded(selector_);
    EXPECT_EQ(loaded->ItemCount(), 47);
    EXPECT_EQ(loaded->GetSelColorID(), "$00123456");
    selector_.SetSelColor(clNone);
    EXPECT_EQ(test::Reloaded(selector_)->ItemIndex() + 1, 41);
    test::ExpectPropertiesSurviveAForm<TColSel>();
}

}  // namespace
}  // namespace orv
