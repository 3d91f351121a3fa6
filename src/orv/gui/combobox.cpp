/*
 * Builds a drop-down list on a `QComboBox` whose rows and closed field are drawn by the derived
 * control. `Box` paints the frame and hands the field to `ItemPainter`, which also serves as the
 * list's delegate; both routes end in `DrawItem` on one shared bitmap. A choice travels from Qt's
 * `activated` signal through `Chosen` to `OnClick` and then `OnChange`, while opening the list
 * raises `OnDropDown` first. The box must go before the bitmap, since its painter draws on it.
 */
#include <orv/gui/application.h>
#include <orv/gui/combobox.h>
#include <orv/gui/qtconvert.h>

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QComboBox>
#include <QProxyStyle>
#include <QStylePainter>

#include <algorithm>
#include <utility>

namespace orv {
namespace {

constexpr int kStartWidth = 145;
constexpr int kStartDropDownCount = 8;
constexpr int kMinItemHeight = 16;
constexpr int kBorder = 3;

// Styles that open the list as a menu would ignore `DropDownCount`.
class DropDownStyle : public QProxyStyle {
public:
    // `setStyle` does not take ownership of a style, so the box becomes its parent and frees it.
    explicit DropDownStyle(QObject* owner) { setParent(owner); }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* result) const override {
        return hint == SH_ComboBox_Popup ? 0 : QProxyStyle::styleHint(hint, option, widget, result);
    }
};

int ItemHeight(const QWidget& box) {
    return std::max(kMinItemHeight, box.fontMetrics().height() + 2);
}

}  // namespace

class TCustomComboBox::ItemPainter : public QAbstractItemDelegate {
public:
    ItemPainter(TCustomComboBox& combo, QWidget& box)
        : QAbstractItemDelegate(&box), combo_(combo), box_(box) {}

    void Paint(QPainter& painter, const QRect& place, int index, bool selected) const {
        if (place.isEmpty()) return;
        detail::Guarded([&] {
            const TRect rect{0, 0, place.width(), place.height()};
            // The bitmap takes the size of the item, so `DrawItem` works from (0, 0) wherever the
            // item stands in the list.
            combo_.item_.SetSize(rect.Right, rect.Bottom);
            TCanvas& canvas = combo_.Canvas();
            canvas.SetPen({});
            canvas.SetFont(combo_.Font());
            if (selected) canvas.Font().SetColor(clHighlightText);
            // After the highlight colour, so that a disabled control shows grey text even for a
            // selected item.
            if (!combo_.isEnabled()) canvas.Font().SetColor(clGrayText);
            canvas.Brush().SetColor(selected ? clHighlight : combo_.Color());
            canvas.FillRect(rect);
            if (index >= 0) combo_.DrawItem(index, rect, selected);
            painter.drawImage(place.topLeft(), ImageView(combo_.item_));
        });
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        Paint(*painter, option.rect, index.row(), option.state.testFlag(QStyle::State_Selected));
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {1, ItemHeight(box_)};
    }

private:
    TCustomComboBox& combo_;
    const QWidget& box_;
};

class TCustomComboBox::Box : public QComboBox {
public:
    explicit Box(TCustomComboBox& combo) : combo_(combo), items_(new ItemPainter(combo, *this)) {
        setStyle(new DropDownStyle(this));
        setItemDelegate(items_);
        setMaxVisibleItems(kStartDropDownCount);
    }

    void showPopup() override {
        // A handler of `OnDropDown` may free the control and this box with it.
        const QPointer<Box> alive(this);
        detail::Guarded([this] { combo_.DropDown(); });
        if (alive) QComboBox::showPopup();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        QStylePainter painter(this);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        const QRect arrow =
            style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
        QRect field = rect().adjusted(kBorder, kBorder, -kBorder, -kBorder);
        isRightToLeft() ? field.setLeft(arrow.right() + 1) : field.setRight(arrow.left() - 1);
        items_->Paint(painter, field, currentIndex(), hasFocus());
    }

private:
    TCustomComboBox& combo_;
    ItemPainter* items_;
};

TCustomComboBox::TCustomComboBox(TOwner owner) : TBoxControl(owner), box_(new Box(*this)) {
    Embed(box_);
    SetBounds(0, 0, kStartWidth, ItemHeight(*box_) + 2 * kBorder);
    // `activated` comes only from the user, also when the current item is chosen again;
    // `SetItemIndex` does not emit it.
    connect(box_, &QComboBox::activated, this, [this] { detail::Guarded([this] { Chosen(); }); });
}

TCustomComboBox::~TCustomComboBox() {
    // Now, while the canvas of its items stands.
    OnExit = nullptr;
    box_->disconnect(this);
    delete box_;
}

int TCustomComboBox::ItemCount() const {
    return box_->count();
}

int TCustomComboBox::ItemIndex() const {
    return box_->currentIndex();
}

void TCustomComboBox::SetItemIndex(int index) {
    box_->setCurrentIndex(index);
}

int TCustomComboBox::DropDownCount() const {
    return box_->maxVisibleItems();
}

void TCustomComboBox::SetDropDownCount(int count) {
    box_->setMaxVisibleItems(std::max(count, 1));
}

void TCustomComboBox::SetItems(std::span<const std::string> texts) {
    box_->clear();
    for (const std::string& text : texts) box_->addItem(ToQString(text));
    // Adding to an empty `QComboBox` selects its first item, so the selection is cleared
    // afterwards.
    box_->setCurrentIndex(-1);
}

void TCustomComboBox::SetItemText(int index, std::string_view text) {
    box_->setItemText(index, ToQString(text));
}

void TCustomComboBox::Invalidate() {
    box_->update();
    // The open list is a widget of its own, which an update of the box does not reach.
    box_->view()->viewport()->update();
}

void TCustomComboBox::DropDown() {
    Fire(OnDropDown, *this);
}

void TCustomComboBox::Chosen() {
    const QPointer<TCustomComboBox> alive(this);
    chosen_ = true;
    Click();
    if (alive) Fire(OnChange, *this);
}

void TCustomComboBox::Click() {
    // Takes the flag back, so one choice gives one click; a mouse click that arrives without it is
    // dropped.
    if (std::exchange(chosen_, false)) TBoxControl::Click();
}

void TCustomComboBox::FontChanged() {
    TBoxControl::FontChanged();
    // The box already has the new font here, as `TControl` passes it on before calling this. A
    // font 20 pixels high gives 22 for the item and 28 for the control.
    SetHeight(ItemHeight(*box_) + 2 * kBorder);
}

}  // namespace orv
