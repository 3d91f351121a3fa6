/*
 * Keeps an array of colour slots and mirrors the first `numColors_` of them as the items of a
 * combo box. The slots are the source: items are filled from their names, and each row is painted
 * from its slot. Public indexes count from 1, while `selected_`, the slots and the items count
 * from 0. Mouse moves record whether the pointer is over the colour bar, and opening the list uses
 * that to decide whether to offer the colour dialog first.
 */
#include <orv/controls/colsel.h>
#include <orv/gui/dialogs.h>
#include <orv/runtime/registry.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orv {
namespace {

constexpr std::size_t kBasicColors = 16;
constexpr std::size_t kPlainColors = 20;
constexpr int kGap = 3;  // on either side of the bar
constexpr int kNarrowestMarkedBar = 12;

// The green channel counts twice, as the eye weighs it.
bool IsLight(TColor color) {
    constexpr double kLightFrom = 180;
    const TColor rgb = ColorToRGB(color);
    // White gives 255 after the root and the halving, pure red 127.5. Pure green gives about 180.3
    // and so just counts as light.
    const int squares = RedOf(rgb) * RedOf(rgb) + 2 * GreenOf(rgb) * GreenOf(rgb) + BlueOf(rgb) * BlueOf(rgb);
    return std::sqrt(squares) / 2 > kLightFrom;
}

// A system colour is compared as it is shown now, while "none" and "default" keep their own values:
// read as plain RGB they would pass for white and black.
TColor Compared(TColor color) {
    return color & kSystemColor ? ColorToRGB(color) : color;
}

void DrawEditMark(TCanvas& canvas, const TRect& item, TColor bar) {
    const int left = item.Left + 5;
    const int top = item.Top + 4;
    const int bottom = item.Bottom - 5;
    canvas.Pen().SetColor(IsLight(bar) ? clBlack : clWhite);
    canvas.Polyline({{left, top},
                     {left, bottom},
                     {left + 3, bottom},
                     {left + 6, bottom - 3},
                     {left + 6, top + 3},
                     {left + 3, top},
                     {left, top}});
    // The pen is left black whatever the mark was drawn in, so a white mark does not colour what
    // is drawn next.
    canvas.Pen().SetColor(clBlack);
}

}  // namespace

TColSel::TColSel(TOwner owner) : TCustomComboBox(owner) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        // The palette is shorter than the slot array; the slots beyond it keep their default black
        // and are named after it.
        if (i < ColSelPalette.size()) slots_[i].color = ColSelPalette[i];
        slots_[i].name = ColorToString(slots_[i].color);
    }
}

void TColSel::SetColorBarWidth(int width) {
    if (width < 0 || width == barWidth_) return;
    barWidth_ = width;
    Refresh();
}

void TColSel::SetNumColors(int count) {
    if (count < 1 || count > kSlots) return;
    numColors_ = count;
    // The selection must be reset before the list is filled, because filling it selects
    // `selected_`, which could lie beyond a shorter list.
    selected_ = 0;
    LoadColorsIntoComboList();
}

void TColSel::SetSelColor(TColor color) {
    const auto listed = std::span(slots_).first(numColors_);
    // Both sides are compared as they are shown, so the first of several slots that look alike
    // wins. If windows are shown white, asking for `clWindow` in the standard palette selects the
    // earlier `clWhite` slot.
    const auto match =
        std::ranges::find(listed, Compared(color), [](const Slot& slot) { return Compared(slot.color); });
    // Without a match the selection stays where it is and its slot takes the new colour, so the
    // colour that was there is lost.
    if (match == listed.end()) return RecolorSelected(color);
    selected_ = static_cast<int>(match - listed.begin());
    SetItemIndex(selected_);
    Rename(selected_, ColorToString(match->color));
}

std::string TColSel::GetSelColorID() const {
    // `selected_` is a valid index even while no item is selected, so the item index has to tell
    // whether there is a selection to name.
    return ItemIndex() >= 0 ? slots_[selected_].name : "";
}

TColor TColSel::GetArrayColor(int index) const {
    return IsListed(index) ? slots_[index - 1].color : clBlack;
}

void TColSel::SetArrayColor(int index, TColor color) {
    if (!IsListed(index)) return;
    slots_[index - 1].color = color;
    Rename(index - 1, ColorToString(color));
}

std::string TColSel::GetArrayColorName(int index) const {
    return IsListed(index) ? slots_[index - 1].name : "";
}

void TColSel::SetArrayColorName(int index, std::string_view name) {
    if (IsListed(index)) Rename(index - 1, name);
}

bool TColSel::GetArrayAllowEdit(int index) const {
    return IsListed(index) && slots_[index - 1].editable;
}

void TColSel::SetArrayAllowEdit(int index, bool allowed) {
    if (!IsListed(index)) return;
    slots_[index - 1].editable = allowed;
    Refresh();
}

void TColSel::AllowEditingAll(bool allowed) {
    for (Slot& slot : slots_) slot.editable = allowed;
    Refresh();
}

void TColSel::LoadBasicVGAPalette() {
    LoadPalette(std::span(ColSelPalette).first(kBasicColors));
}

void TColSel::LoadExtendedPalette() {
    LoadPalette(std::span(ColSelPalette).first(kPlainColors));
}

void TColSel::LoadStandardPalette() {
    LoadPalette(ColSelPalette);
}

void TColSel::LoadWindowsSystemPalette() {
    // Skips the 20 plain colours, so the 27 system colours land in slots 1 to 27.
    LoadPalette(std::span(ColSelPalette).subspan(kPlainColors));
}

// Overwrites colours and names from slot 1 on. Slots beyond the palette keep their contents but
// are no longer listed, and a later `SetNumColors` with a larger count brings them back.
void TColSel::LoadPalette(std::span<const TColor> colors) {
    for (std::size_t i = 0; i < colors.size(); ++i) {
        slots_[i].color = colors[i];
        slots_[i].name = ColorToString(colors[i]);
    }
    SetNumColors(static_cast<int>(colors.size()));
}

void TColSel::LoadColorsIntoComboList() {
    std::vector<std::string> names;
    for (const Slot& slot : std::span(slots_).first(numColors_)) names.push_back(slot.name);
    // Takes the names from the slots as they are now. The selection is set after the items, as it
    // refers to one of them.
    SetItems(names);
    SetItemIndex(selected_);
}

void TColSel::Rename(int item, std::string_view name) {
    // Slot and item hold separate copies of the name, so both are written. Changing only the slot
    // would leave the old text in the list.
    slots_[item].name = name;
    SetItemText(item, name);
    Refresh();
}

void TColSel::RecolorSelected(TColor color) {
    slots_[selected_].color = color;
    Rename(selected_, ColorToString(Compared(color)));
}

void TColSel::Loaded() {
    TCustomComboBox::Loaded();
    LoadColorsIntoComboList();
}

void TColSel::DrawItem(int index, const TRect& rect, bool) {
    // `at` throws for an index outside the slots instead of reading past them.
    const Slot& slot = slots_.at(index);
    TCanvas& canvas = Canvas();
    // With a row starting at 0, 100 wide, and a bar of 30, the bar runs from 3 to 33 and the name
    // starts at 36. With a bar of 0 the name starts at 6.
    const int barEnd = rect.Left + kGap + std::min(barWidth_, rect.Width());
    if (barWidth_ > 0) {
        const TBrush background = canvas.Brush();
        canvas.Brush().SetColor(slot.color);
        canvas.Rectangle(rect.Left + kGap, rect.Top + 2, barEnd, rect.Bottom - 2);
        // The mark reaches 11 pixels into the row and a bar of 12 ends at 15, so the mark stays
        // within the bar.
        if (slot.editable && barWidth_ >= kNarrowestMarkedBar) DrawEditMark(canvas, rect, slot.color);
        // The row's own brush has to be back before the name is written, or the bar's colour would
        // still be set.
        canvas.SetBrush(background);
    }
    const int top = rect.Top + (rect.Height() - canvas.TextHeight()) / 2;
    canvas.TextRect({barEnd, rect.Top, rect.Right, rect.Bottom}, barEnd + kGap, top, slot.name);
}

void TColSel::Click() {
    // An item index of -1 is not taken over, since `selected_` is used to index the slots
    // unchecked.
    if (ItemIndex() >= 0) selected_ = ItemIndex();
    TCustomComboBox::Click();
}

void TColSel::DropDown() {
    if (overBar_ && ItemIndex() >= 0 && slots_[selected_].editable) {
        // The selector may be destroyed while the dialog is open. The pointer is then null, and
        // the method must leave without touching a member or the base class.
        const QPointer<TColSel> alive(this);
        const std::optional<TColor> color = ColorDlg(GetSelColor());
        if (!alive) return;
        // A cancelled dialog yields no colour and leaves the slot alone; the list opens in either
        // case.
        if (color) RecolorSelected(*color);
    }
    TCustomComboBox::DropDown();
}

void TColSel::MouseMove(TShiftState shift, int x, int y) {
    // Kept for `DropDown`, which is not given a mouse position.
    overBar_ = barWidth_ > 0 && x < barWidth_;
    TCustomComboBox::MouseMove(shift, x, y);
}

void colsel::Register() {
    RegisterComponents<TColSel>(kPalettePage, "TColSel", "orv/controls/colsel.h");
}

}  // namespace orv
