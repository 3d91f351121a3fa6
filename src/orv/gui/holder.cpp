/*
 * Draws a component's palette icon on a raised square panel while designing, and stays hidden in a
 * running program.
 */
#include <orv/gui/holder.h>
#include <orv/gui/resources.h>

#include <QPainter>
#include <qdrawutil.h>

namespace orv {
namespace {

constexpr int kSize = 36;

}  // namespace

THolder::THolder(TOwner owner, std::string_view componentClass)
    : TControl(owner), componentClass_(componentClass) {
    SetBounds(0, 0, kSize, kSize);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // An explicit hide keeps Qt from showing the holder along with its parent.
    if (!IsDesigning()) hide();
}

void THolder::setVisible(bool visible) {
    TControl::setVisible(visible && IsDesigning());
}

void THolder::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    qDrawShadePanel(&painter, rect(), palette(), false, 1, &palette().button());
    PaletteIcon(componentClass_).paint(&painter, rect());
}

}  // namespace orv
