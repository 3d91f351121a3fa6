// TCustomEdit, the base of the controls in which one line of text is typed.
//
// It has the keys, the context menu and the look of a `QLineEdit`. A derived control overrides `Change` to
// examine each new text, whether typed, pasted or set by the program. A paste takes only the first line of
// the clipboard's text, so that a cell copied from a spreadsheet or a table pastes as its number.
// Its place in the tab order, whether it is a tab stop, and its help are set through Qt: `setTabOrder`,
// `focusPolicy` and `whatsThis`.
#pragma once

#include <orv/gui/boxcontrol.h>

namespace orv {

/// A one-line text field, 121 pixels wide at first.
class TCustomEdit : public TBoxControl {
    Q_OBJECT

public:
    /// A field that `owner` frees.
    explicit TCustomEdit(TOwner owner = {});
    ~TCustomEdit() override;

    /// The text. Setting another one puts the caret at its start and counts as a change.
    std::string Text() const;
    void SetText(std::string_view text);

    /// The number of characters in front of the caret. Setting it ends a selection.
    int CaretPos() const;
    void SetCaretPos(int position);

    /// Whether the whole text is selected when the keyboard brings the focus; true at first.
    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool autoSelect) { autoSelect_ = autoSelect; }

    /// Whether a selection ends when the focus leaves; true at first.
    bool HideSelection() const { return hideSelection_; }
    void SetHideSelection(bool hide) { hideSelection_ = hide; }

    /// Whether the height follows the font; true at first.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    /// Fired after the text has changed.
    TNotifyEvent OnChange;

protected:
    /// Called after every change of the text. Raises `OnChange`.
    virtual void Change();

    /// Shows another text without calling `Change`. The caret keeps its position as far as it can.
    void ReplaceText(std::string_view text);

    /// Whether the text that `Change` is examining is the user's edit: typed, pasted, cut or undone.
    bool EditedByUser() const { return editedByUser_; }

    void BoxChanged() override;
    void FontChanged() override;

private:
    class Line;

    void FitHeight();

    Line* line_;
    bool autoSelect_ = true;
    bool hideSelection_ = true;
    bool autoSize_ = true;
    bool editedByUser_ = false;
    int givenHeight_ = 0;
    int fittedHeight_ = -1;
};

}  // namespace orv

/// Publishes the properties of `TCustomEdit`.
#define ORV_PUBLISH_EDIT             \
    ORV_PUBLISH_BOX                  \
    ORV_PUBLISH(bool, AutoSelect)    \
    ORV_PUBLISH(bool, AutoSize)      \
    ORV_PUBLISH(bool, HideSelection) \
    ORV_PUBLISH(QByteArray, Text)
