// TColSel, a drop-down list of colours.
//
//     auto* colors = new orv::TColSel(&window);
//     colors->LoadExtendedPalette();
//     colors->SetArrayAllowEdit(20, true);
//     colors->OnChange = [=](orv::TObject&) { fill->SetColorFirst(colors->SelColor()); };
//
// It has 64 slots, counted from 1, each with a colour and a name, and lists the first `NumColors`. One
// that is made in code lists nothing until `NumColors` is set or a palette is loaded.
//
// A slot that may be edited carries a mark in its colour bar. While it is selected, a click on the bar
// opens the colour dialog before the list; the new colour is there when `OnDropDown` fires.
//
// A form stores `SelColor`, but not the slots.
#pragma once

#include <orv/gui/combobox.h>

#include <array>

namespace orv {

/// The 16 basic colours, four soft ones, and 27 system colours. The slots start with these.
inline constexpr std::array<TColor, 47> ColSelPalette{clBlack,
                                                      clMaroon,
                                                      clGreen,
                                                      clOlive,
                                                      clNavy,
                                                      clPurple,
                                                      clTeal,
                                                      clGray,
                                                      clSilver,
                                                      clRed,
                                                      clLime,
                                                      clYellow,
                                                      clBlue,
                                                      clFuchsia,
                                                      clAqua,
                                                      clWhite,
                                                      0xC0DCC0,
                                                      0xF0CAA6,
                                                      0xF0FBFF,
                                                      0xA4A0A0,
                                                      clActiveBorder,
                                                      clActiveCaption,
                                                      clAppWorkSpace,
                                                      clBackground,
                                                      clBtnFace,
                                                      clBtnHighlight,
                                                      clBtnShadow,
                                                      clBtnText,
                                                      clCaptionText,
                                                      clDefault,
                                                      clGrayText,
                                                      clHighlight,
                                                      clHighlightText,
                                                      clInactiveBorder,
                                                      clInactiveCaption,
                                                      clInactiveCaptionText,
                                                      clInfoBk,
                                                      clInfoText,
                                                      clMenu,
                                                      clMenuText,
                                                      clNone,
                                                      clScrollBar,
                                                      cl3DDkShadow,
                                                      cl3DLight,
                                                      clWindow,
                                                      clWindowFrame,
                                                      clWindowText};

/// A colour selector. It starts with `NumColors` 20 and slot 1 selected.
class TColSel : public TCustomComboBox {
    Q_OBJECT

public:
    /// The number of slots.
    static constexpr int kSlots = 64;

    /// A selector that `owner` frees.
    explicit TColSel(TOwner owner = {});

    /// The width of the colour bars in pixels; 30 at first. A negative one is ignored.
    int ColorBarWidth() const { return barWidth_; }
    void SetColorBarWidth(int width);

    /// The number of slots listed. Setting it selects slot 1; a number outside 1..64 is ignored.
    int NumColors() const { return numColors_; }
    void SetNumColors(int count);

    /// The colour of the selected slot.
    TColor GetSelColor() const { return slots_[selected_].color; }
    TColor SelColor() const { return GetSelColor(); }
    /// Selects the first listed slot that looks like `color`, or else gives the selected slot that colour.
    /// Either way the slot is then named after its colour. A system colour looks like the colour it is
    /// shown in; `clNone` and `clDefault` look only like themselves.
    void SetSelColor(TColor color);

    /// The name of the selected slot; empty while nothing is listed.
    std::string GetSelColorID() const;

    /// The colour of a slot; setting it names the slot after it. Here and below, a slot that is not
    /// listed reads black, empty or false and is not written.
    TColor GetArrayColor(int index) const;
    void SetArrayColor(int index, TColor color);

    /// The name of a slot.
    std::string GetArrayColorName(int index) const;
    void SetArrayColorName(int index, std::string_view name);

    /// Whether the user may change the colour of a slot; at first none.
    bool GetArrayAllowEdit(int index) const;
    void SetArrayAllowEdit(int index, bool allowed);

    /// Allows, or forbids, editing all 64 slots.
    void SetAllColorEditFlags() { AllowEditingAll(true); }
    void ResetAllColorEditFlags() { AllowEditingAll(false); }

    /// Each lists a part of `ColSelPalette` and selects slot 1: the first 16, the first 20, all 47, or the
    /// 27 system colours. Which slots may be edited stays as it is.
    void LoadBasicVGAPalette();
    void LoadExtendedPalette();
    void LoadStandardPalette();
    void LoadWindowsSystemPalette();

    /// Fills the list anew from the slots.
    void LoadColorsIntoComboList();

protected:
    void Loaded() override;
    void DrawItem(int index, const TRect& rect, bool selected) override;
    void Click() override;
    void DropDown() override;
    void MouseMove(TShiftState shift, int x, int y) override;

private:
    struct Slot {
        TColor color = clBlack;
        std::string name;
        bool editable = false;
    };

    bool IsListed(int index) const { return index >= 1 && index <= numColors_; }
    void AllowEditingAll(bool allowed);
    void LoadPalette(std::span<const TColor> colors);
    void Rename(int item, std::string_view name);
    void RecolorSelected(TColor color);

    std::array<Slot, kSlots> slots_;
    int numColors_ = 20;
    int selected_ = 0;  // from 0, like the items
    int barWidth_ = 30;
    bool overBar_ = false;

    ORV_PUBLISH(QColor, Color)
    ORV_PUBLISH(bool, ParentColor)
    ORV_PUBLISH(int, DropDownCount)
    ORV_PUBLISH(int, ColorBarWidth)
    ORV_PUBLISH(int, NumColors)
    ORV_PUBLISH(QColor, SelColor)
    ORV_PUBLISHED_END
};

namespace colsel {

/// Puts `TColSel` on the palette.
void Register();

}  // namespace colsel
}  // namespace orv
