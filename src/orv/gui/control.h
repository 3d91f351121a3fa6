// TControl, the base of every visible component: a QWidget and a TComponent in one.
//
// A control goes on a form like any widget, by hand, in a Qt layout or in Qt Designer:
//
//     auto* fill = new orv::TGradFill(&window);
//     fill->SetBounds(8, 8, 200, 100);
//     fill->OnClick = [](orv::TObject&) { ... };
//
// Where Qt has a property of the same meaning, the two are one: `Font` is `font`, `Hint` is `toolTip`,
// `Enabled` is `enabled`, and `Constraints` are `minimumSize` and `maximumSize`. Tab order, cursor, drag
// and drop, docking and text direction are Qt's alone. `Align` and `Anchors` act on a control that no
// layout manages.
//
// An exception that leaves an event handler is shown in a message box, and the program goes on.
#pragma once

#include <orv/gui/controltypes.h>
#include <orv/gui/font.h>
#include <orv/gui/published.h>
#include <orv/runtime/component.h>
#include <orv/runtime/geometry.h>

#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

namespace orv {

namespace detail {
class InputRouter;
class Placement;
}  // namespace detail

/// Who frees a control: a widget, which also becomes its parent, a component, or nobody.
class TOwner {
public:
    /// Nobody.
    TOwner() = default;
    /// Nobody.
    TOwner(std::nullptr_t) {}
    /// A widget, a component, or a control, which is both.
    template <class T>
    requires std::derived_from<T, QWidget> || std::derived_from<T, TComponent> TOwner(T* owner) {
        if constexpr (std::derived_from<T, QWidget>) widget_ = owner;
        if constexpr (std::derived_from<T, TComponent>) component_ = owner;
    }

private:
    friend class TControl;

    QWidget* widget_ = nullptr;
    TComponent* component_ = nullptr;
};

/// The base of all controls: bounds, font, hint, popup menu, and the mouse, key and focus events.
class TControl : public QWidget, public TComponent {
    Q_OBJECT

public:
    /// A control that `owner` frees.
    explicit TControl(TOwner owner = {});
    ~TControl() override;

    /// The position within the parent and the size, in pixels.
    int Left() const { return geometry().x(); }
    int Top() const { return geometry().y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
    void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
    void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
    void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }

    /// Moves and sizes the control at once, also while it is hidden; layouts take the size as its
    /// preferred one. A change of size made through Qt arrives here too, when Qt announces it.
    virtual void SetBounds(int left, int top, int width, int height);

    /// The rectangle (0, 0, Width, Height).
    TRect ClientRect() const { return {0, 0, Width(), Height()}; }

    /// The edge of the parent that the control clings to; `alNone` at first.
    TAlign Align() const;
    void SetAlign(TAlign align);

    /// The edges that follow the parent's when that is resized; left and top at first.
    TAnchors Anchors() const;
    void SetAnchors(TAnchors anchors);

    /// The limits of the size.
    TSizeConstraints Constraints() const;
    void SetConstraints(const TSizeConstraints& constraints);

    /// Whether the control is shown whenever its parent is. In the form designer it always is.
    bool Visible() const;
    void SetVisible(bool visible);

    /// Whether the control takes mouse and keyboard input.
    bool Enabled() const { return !testAttribute(Qt::WA_ForceDisabled); }
    void SetEnabled(bool enabled) { setEnabled(enabled); }

    /// The font of the control's texts. Changing it in place takes effect at once.
    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);

    /// Whether the font is the default `TFont` as modified by the fonts set on the parent widgets.
    /// True at first; changing the font clears it.
    bool ParentFont() const { return !testAttribute(Qt::WA_SetFont); }
    void SetParentFont(bool parentFont);

    /// The text shown while the mouse rests on the control.
    std::string Hint() const;
    void SetHint(std::string_view hint);

    /// Whether the hint is shown. Changing it clears `ParentShowHint`.
    bool ShowHint() const;
    void SetShowHint(bool showHint);

    /// Whether `ShowHint` is that of the parent, as it is at first. Plain widgets show their hints.
    bool ParentShowHint() const { return parentShowHint_; }
    void SetParentShowHint(bool parentShowHint);

    /// The menu that the right mouse button opens, or none. The control does not own it.
    QMenu* PopupMenu() const;
    void SetPopupMenu(QMenu* menu);

    /// Whether the control has the keyboard focus.
    bool Focused() const { return hasFocus(); }
    /// Gives the control the keyboard focus.
    void SetFocus() { setFocus(); }

    /// Has the control painted anew when the event loop next runs; many calls cost one paint.
    virtual void Invalidate();
    /// Paints the control anew at once, if it is on the screen.
    void Refresh();

    /// The size last given by `SetBounds`.
    QSize sizeHint() const override;
    /// What an embedded widget needs to stay usable, but no more than `sizeHint`.
    QSize minimumSizeHint() const override;

    TNotifyEvent OnClick;         ///< The left button was pressed and released on the control.
    TNotifyEvent OnDblClick;      ///< A double click with the left button.
    TMouseEvent OnMouseDown;      ///< A button went down.
    TMouseMoveEvent OnMouseMove;  ///< The mouse moved, with or without a button held.
    TMouseEvent OnMouseUp;        ///< A button went up; follows `OnClick`.
    TKeyEvent OnKeyDown;          ///< A key went down while the control had the focus.
    TKeyPressEvent OnKeyPress;    ///< A character was typed; follows `OnKeyDown`.
    TKeyEvent OnKeyUp;            ///< A key went up.
    TNotifyEvent OnEnter;         ///< The control gained the focus.
    TNotifyEvent OnExit;          ///< The control lost the focus.
    TCanResizeEvent OnCanResize;  ///< The size is about to change.
    TNotifyEvent OnResize;        ///< The size has changed.

protected:
    /// Each of these raises the event of its name. An override calls the base.
    virtual void Click();
    virtual void DblClick();
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void KeyDown(int& key, TShiftState shift);
    virtual void KeyPress(char32_t& key);
    virtual void KeyUp(int& key, TShiftState shift);
    virtual void DoEnter();
    virtual void DoExit();
    virtual void Resize();

    /// The mouse has left the control.
    virtual void MouseLeave() {}
    /// The font has changed. The base invalidates the control.
    virtual void FontChanged();

    /// Builds the control on a Qt widget, which then fills it, takes its focus and wears its font.
    /// The input of `inner`, or of its viewport if it scrolls, passes through the methods above before
    /// the widget sees it; a key set to 0 never reaches it. The control frees `inner`.
    void Embed(QWidget* inner);

    /// Finds the widgets that a form refers to by name, and tracks the loading of a form.
    detail::FormLoader& Loader() const { return *loader_; }

    /// Dispatches to the methods above and catches their exceptions.
    bool event(QEvent* event) override;

private:
    friend class detail::FormLoader;
    friend class detail::InputRouter;
    friend class detail::Placement;

    bool Dispatch(QEvent& event);
    void TakeWidgetFont();
    void GiveWidgetFont();

    TFont font_;
    bool syncingFont_ = false;
    bool showHint_ = true;
    bool parentShowHint_ = true;
    bool visibleAtRunTime_ = true;
    QPointer<QMenu> popupMenu_;
    QPointer<QWidget> inner_;
    std::unique_ptr<detail::FormLoader> loader_;
    std::unique_ptr<detail::Placement> placement_;
    std::unique_ptr<detail::InputRouter> input_;

    ORV_PUBLISHED_BEGIN
    ORV_PUBLISH(orv::controltypes::TAlign, Align)
    ORV_PUBLISH(orv::controltypes::TAnchorKind, Anchors)
    ORV_PUBLISH_SUB(QColor, Font, Color)
    ORV_PUBLISH_REFERENCE(PopupMenu)
    ORV_PUBLISH(bool, ShowHint)
    ORV_PUBLISH(bool, ParentShowHint)
    ORV_PUBLISH(bool, Visible)
};

}  // namespace orv
