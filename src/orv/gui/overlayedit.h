// A text field that a control lays over itself for a moment, to ask for a name or a remark.
#pragma once

#include <orv/gui/controltypes.h>
#include <orv/runtime/color.h>
#include <orv/runtime/geometry.h>

#include <memory>
#include <string>
#include <string_view>

class QWidget;

namespace orv {

/// Hidden until it is opened. Its keys and clicks do not reach the control below.
class TOverlayEdit : public TObject {
public:
    /// One line, or several with word wrap.
    enum Kind { SingleLine, MultiLine };

    /// A field on `surface`, which must outlive it.
    TOverlayEdit(QWidget& surface, Kind kind);
    ~TOverlayEdit() override;

    /// The colours of the field and of its text.
    void SetColors(TColor background, TColor text);

    /// Shows the field with the focus, moved as far as needed to lie on the surface.
    void Open(const TRect& bounds, std::string_view text);

    /// Hides the field and returns the focus to the surface.
    void Close();

    /// Whether the field is shown.
    bool IsOpen() const;

    /// Gives the field the keyboard focus.
    void SetFocus();

    /// The text in the field.
    std::string Text() const;

    /// A character was typed. Setting it to 0 keeps it from the field.
    TKeyPressEvent OnKeyPress;

private:
    std::unique_ptr<QWidget> field_;
};

}  // namespace orv
