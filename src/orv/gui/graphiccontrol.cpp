/*
 * Keeps a picture of the control's size and copies it to the widget in `paintEvent`, after running
 * `Paint` if one is due. Drawing at other times requests an update through a notice that
 * `WatchPicture` sets and each paint event renews.
 */
#include <orv/gui/application.h>
#include <orv/gui/graphiccontrol.h>
#include <orv/gui/qtconvert.h>
#include <orv/runtime/scopeguard.h>

#include <QPainter>

#include <algorithm>
#include <utility>

namespace orv {

TGraphicControl::TGraphicControl(TOwner owner) : TControl(owner) {
    WatchPicture();
}

TCanvas& TGraphicControl::Canvas() {
    FitPicture();
    return picture_.Canvas();
}

void TGraphicControl::Invalidate() {
    invalid_ = true;
    update();
}

// Flipping two low bits gives the marker colour: a window colour of 240, 240, 240 becomes 240,
// 241, 242.
void TGraphicControl::ClearToTransparent() {
    // Next to the window's colour, so that smoothed text has no halo, but not a colour anyone draws in.
    seeThrough_ = palette().color(QPalette::Window).rgb() ^ qRgba(0, 1, 2, 0);
    FitPicture();
    std::ranges::fill(picture_.Bits(), *seeThrough_);
    if (!showing_) update();
}

void TGraphicControl::paintEvent(QPaintEvent*) {
    // While this is set, drawing requests no update; otherwise each `Paint` would cause the next
    // paint event.
    const ScopedValue showing(showing_, true);
    detail::Guarded([this] {
        FitPicture();
        // The flag is cleared before the call, so an `Invalidate` made within `Paint` stays due.
        if (std::exchange(invalid_, false)) Paint();
    });
    WatchPicture();

    QImage shown = ImageView(picture_);
    if (seeThrough_) {
        shown = shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        auto* pixels = reinterpret_cast<QRgb*>(shown.bits());
        std::replace(pixels, pixels + picture_.Bits().size(), *seeThrough_, QRgb{0});
    }
    QPainter(this).drawImage(0, 0, shown);
}

void TGraphicControl::FitPicture() {
    if (picture_.Width() != Width() || picture_.Height() != Height()) picture_.SetSize(Width(), Height());
}

void TGraphicControl::WatchPicture() {
    picture_.Canvas().NotifyOnNextDraw([this] {
        if (!showing_) update();
    });
}

}  // namespace orv
