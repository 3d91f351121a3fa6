// TCustomComboBox, the base of the drop-down lists that draw their own items.
//
// It has the keys and the look of a `QComboBox`. Items count from 0, keep the order in which they are
// given, and all have the same height. A derived control overrides `DrawItem`.
#pragma once

#include <orv/gui/bitmap.h>
#include <orv/gui/boxcontrol.h>

#include <span>

namespace orv {

/// A drop-down list, 145 pixels wide at first and as high as its font needs. `OnClick` reports that the
/// user has chosen an item, by mouse or by key.
class TCustomComboBox : public TBoxControl {
    Q_OBJECT

public:
    /// A list that `owner` frees.
    explicit TCustomComboBox(TOwner owner = {});
    ~TCustomComboBox() override;

    /// The number of items.
    int ItemCount() const;

    /// The selected item, or -1.
    int ItemIndex() const;

    /// The most items that the open list shows at once; 8 at first, and at least 1.
    int DropDownCount() const;
    void SetDropDownCount(int count);

    void Invalidate() override;

    TNotifyEvent OnChange;    ///< The user has chosen an item; follows `OnClick`.
    TNotifyEvent OnDropDown;  ///< The list is about to open.

protected:
    /// Replaces the items, leaving none selected. Typing the start of a text chooses its item.
    void SetItems(std::span<const std::string> texts);
    /// Changes the text of one item.
    void SetItemText(int index, std::string_view text);
    /// Selects an item without an event; none if there is no such item.
    void SetItemIndex(int index);

    /// Draws an item in `rect` of `Canvas()`. The rectangle is already filled, and brush and font have the
    /// colours of a plain or of a `selected` item.
    virtual void DrawItem(int index, const TRect& rect, bool selected) = 0;
    /// The canvas of `DrawItem`.
    TCanvas& Canvas() { return item_.Canvas(); }

    /// Raises `OnDropDown`.
    virtual void DropDown();
    void Click() override;
    void BoxChanged() override { Invalidate(); }
    void FontChanged() override;

private:
    class Box;
    class ItemPainter;

    void Chosen();

    Box* box_;
    TBitmap item_;
    bool chosen_ = false;  // tells the click of a choice from one of the mouse on the closed list
};

}  // namespace orv
