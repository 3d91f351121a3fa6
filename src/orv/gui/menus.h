// Popup menus that a control builds for itself. A host's menus are plain `QMenu`s.
//
//     TPopupMenu menu(*this, "Actions");
//     menu.Items().Add("Copy", "Copy", [this](TObject&) { Copy(); });
//     menu.Popup(*this, {x, y});
#pragma once

#include <orv/runtime/geometry.h>
#include <orv/runtime/object.h>

#include <memory>
#include <string_view>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace orv {

/// An entry of a menu. It opens a submenu once it has entries of its own.
class TMenuItem : public TObject {
public:
    TMenuItem(const TMenuItem&) = delete;
    TMenuItem& operator=(const TMenuItem&) = delete;

    /// Appends an entry. `name` is the object name of its `QAction`.
    TMenuItem& Add(std::string_view name, std::string_view caption, TNotifyEvent onClick = {});

    /// The number of entries.
    int Count() const { return static_cast<int>(items_.size()); }

    /// An entry, counted from 0.
    TMenuItem& operator[](int index) { return *items_.at(index); }

    /// The text of the entry.
    void SetCaption(std::string_view caption);

    /// Whether the entry can be chosen.
    void SetEnabled(bool enabled);

    /// Shows `resources/menus/<name>.png` in front of the caption.
    void SetBitmap(std::string_view name);

private:
    friend class TPopupMenu;

    TMenuItem(QMenu& parent, QAction* action) : parent_(parent), action_(action) {}

    QMenu& parent_;
    QAction* action_;        // none for the root
    QMenu* menu_ = nullptr;  // holds the entries
    std::vector<std::unique_ptr<TMenuItem>> items_;
};

/// A menu that opens at a point. The handler of an entry runs after the menu has closed.
class TPopupMenu : public TObject {
public:
    /// An empty menu that is a child of `owner`, which must outlive it. `name` is its object name.
    TPopupMenu(QWidget& owner, std::string_view name);
    ~TPopupMenu() override;

    /// The root, to which the entries are added.
    TMenuItem& Items() { return root_; }

    /// Opens the menu at a point of `widget` and returns at once.
    void Popup(const QWidget& widget, TPoint point);

    /// Whether the menu is on the screen.
    bool IsOpen() const;

    TNotifyEvent OnPopup;  ///< The menu is about to open.
    TNotifyEvent OnClose;  ///< The menu is closing, with or without a choice.

private:
    std::unique_ptr<QMenu> menu_;
    TMenuItem root_;
};

}  // namespace orv
