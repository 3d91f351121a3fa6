// TGraphicControl, the base of the controls that draw themselves on a canvas.
//
// The canvas is a picture of the control's size that the widget shows. Whatever is drawn on it, at any
// time, appears on the screen and stays there until the next `Paint`. `Paint` runs when the control has
// been invalidated or resized, or when it is called; uncovering the window does not need it.
#pragma once

#include <orv/gui/bitmap.h>
#include <orv/gui/canvas.h>
#include <orv/gui/control.h>

#include <optional>
#include <utility>

namespace orv {

/// A control that is drawn by its `Paint` method. It takes no keyboard focus.
class TGraphicControl : public TControl {
    Q_OBJECT

public:
    /// A control that `owner` frees.
    explicit TGraphicControl(TOwner owner = {});

    /// The canvas of the control.
    TCanvas& Canvas();

    /// Draws the control on its canvas, at once.
    virtual void Paint() = 0;

    /// Has `Paint` called before the control is next shown.
    void Invalidate() override;

protected:
    /// Wipes the canvas so that what lies behind the control shows wherever nothing is drawn.
    /// A transparent control begins its `Paint` with this.
    void ClearToTransparent();

    /// Whether a `Paint` is due.
    bool NeedsPaint() const { return invalid_; }

    /// Cancels the `Paint` that is due. For a control whose `Paint` may be called before its time.
    void MarkPainted() { invalid_ = false; }

    /// Shows that a setting has changed. It calls `Paint`, unless the control knows a better time for that.
    virtual void Repaint() { Paint(); }

    /// Stores a setting and repaints.
    template <class Field, class Value = Field>
    void Store(Field& field, Value&& value) {
        field = std::forward<Value>(value);
        Repaint();
    }

    /// The same if the value is new.
    template <class Field, class Value = Field>
    void Change(Field& field, Value&& value) {
        if (field != value) Store(field, std::forward<Value>(value));
    }

    void paintEvent(QPaintEvent* event) override;

private:
    void FitPicture();
    void WatchPicture();

    TBitmap picture_;
    bool invalid_ = true;
    bool showing_ = false;            // within a paint event, which shows what is drawn anyway
    std::optional<QRgb> seeThrough_;  // the colour of the picture that is not shown
};

}  // namespace orv
