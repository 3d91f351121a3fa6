/*
 * Shows and removes the band by drawing the same exclusive-or rectangle twice, so `Erase` must run
 * while the corners are still those last drawn, before any new corner is stored.
 */
#include <orv/charts/common/rubberband.h>

namespace orv {

void RubberBand::Begin(TCanvas& canvas, TPoint corner) {
    Erase(canvas);
    first_ = second_ = corner;
    shown_ = true;
}

void RubberBand::StretchTo(TCanvas& canvas, TPoint corner) {
    Erase(canvas);
    second_ = corner;
    shown_ = true;
    Invert(canvas);
}

void RubberBand::Erase(TCanvas& canvas) {
    Invert(canvas);
    shown_ = false;
}

void RubberBand::Invert(TCanvas& canvas) const {
    if (!shown_) return;
    TPen pen;
    pen.SetColor(clWhite);
    pen.SetMode(pmXor);
    canvas.SetPen(pen);
    canvas.Brush().SetStyle(bsClear);
    canvas.Rectangle(first_.X, first_.Y, second_.X, second_.Y);
    // Without this, whatever is drawn next on the canvas would still be inverted and unfilled.
    canvas.Pen().SetMode(pmCopy);
    canvas.Brush().SetStyle(bsSolid);
}

}  // namespace orv
