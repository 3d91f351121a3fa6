#include <orv/gui/application.h>
#include <orv/gui/menus.h>
#include <orv/gui/qtconvert.h>
#include <orv/gui/resources.h>

#include <QMenu>

namespace orv {
namespace {

// A popup is a window of its own, and takes no palette from the menu that opens it.
void SelectInSystemColors(QMenu& menu) {
    QPalette colors = menu.palette();
    UseSelectionColors(colors);
    menu.setPalette(colors);
}

}  // namespace

TMenuItem& TMenuItem::Add(std::string_view name, std::string_view caption, TNotifyEvent onClick) {
    if (!menu_) {
        menu_ = new QMenu(&parent_);
        SelectInSystemColors(*menu_);
        action_->setMenu(menu_);
    }
    QAction* action = menu_->addAction(ToQString(caption));
    action->setObjectName(ToQString(name));
    TMenuItem& item = *items_.emplace_back(new TMenuItem(*menu_, action));
    QObject::connect(action, &QAction::triggered, action, [&item, onClick = std::move(onClick)] {
        detail::Guarded([&] { Fire(onClick, item); });
    });
    return item;
}

void TMenuItem::SetCaption(std::string_view caption) {
    if (action_) action_->setText(ToQString(caption));
}

void TMenuItem::SetEnabled(bool enabled) {
    if (action_) action_->setEnabled(enabled);
}

void TMenuItem::SetBitmap(std::string_view name) {
    if (action_) action_->setIcon(QPixmap::fromImage(ResourceImage("menus/" + std::string(name))));
}

TPopupMenu::TPopupMenu(QWidget& owner, std::string_view name)
    : menu_(std::make_unique<QMenu>(&owner)), root_(*menu_, nullptr) {
    root_.menu_ = menu_.get();
    menu_->setObjectName(ToQString(name));
    SelectInSystemColors(*menu_);
    QObject::connect(menu_.get(), &QMenu::aboutToHide, menu_.get(),
                     [this] { detail::Guarded([this] { Fire(OnClose, *this); }); });
}

TPopupMenu::~TPopupMenu() {
    // A menu that is still open closes as it goes, when its owner can no longer be told.
    menu_->blockSignals(true);
}

void TPopupMenu::Popup(const QWidget& widget, TPoint point) {
    Fire(OnPopup, *this);
    menu_->popup(widget.mapToGlobal(QPoint(point.X, point.Y)));
}

bool TPopupMenu::IsOpen() const {
    return menu_->isVisible();
}

}  // namespace orv
