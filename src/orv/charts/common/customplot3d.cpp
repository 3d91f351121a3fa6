/*
 * Keeps the centre of a 3D view, paints and exports its picture, and turns mouse events into
 * drags. A derived class supplies DrawPicture, which the exports run on a new bitmap or metafile
 * of the control's size, and BeginDrag and DragView. Pointer movement without a button keeps
 * renewing the anchor of a drag; with a button held, the distance from that anchor goes to
 * DragView, which can pass it to Pan.
 */
#include <orv/charts/common/customplot3d.h>
#include <orv/charts/common/export.h>
#include <orv/charts/common/pixels.h>
#include <orv/gui/clipboard.h>
#include <orv/runtime/arithmetic.h>
#include <orv/runtime/scopeguard.h>

#include <algorithm>

namespace orv {

TCustomPlot3D::TCustomPlot3D(TOwner owner, TImageSize size, int centreSlack)
    : TGraphicControl(owner), centre_{size.Width / 2, size.Height / 2}, centreSlack_(centreSlack) {
    placed_ = fitted_ = {centre_, size};
    SetBounds(0, 0, size.Width, size.Height);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TCustomPlot3D::SetCentX(int x) {
    SetCentre(centre_.X, x, Width());
}

void TCustomPlot3D::SetCentY(int y) {
    SetCentre(centre_.Y, y, Height());
}

// `coordinate` is a member of centre_, so storing it moves the view. With a width of 400, a slack
// of 0 allows 0 to 400 and a slack of 1 allows -400 to 800.
void TCustomPlot3D::SetCentre(int& coordinate, int value, int extent) {
    if (value == coordinate) return;
    // Panning or shrinking may have left the centre of a saved plot beyond the limits.
    const int slack = centreSlack_ * extent;
    Store(coordinate, IsLoading() ? value : std::clamp(value, -slack, extent + slack));
}

void TCustomPlot3D::SetColorScheme(TColorScheme scheme) {
    if (scheme == colorScheme_) return;
    // The frame colours must be in place before Store, which repaints at once.
    frameColors_ = FrameColors::Of(scheme);
    Store(colorScheme_, scheme);
}

void TCustomPlot3D::Resize() {
    const TImageSize size{Width(), Height()};
    if (IsDesigning() && !IsLoading()) {
        // A centre that was set since the last change of size belongs to the size before it.
        if (centre_ != fitted_.centre) placed_ = {centre_, fitted_.size};
        const auto along = [](int coordinate, int from, int to) {
            return from > 0 ? Round(1.0 * coordinate * to / from) : coordinate;
        };
        // Scaling starts from placed_, not from the last result, so rounding does not add up. A
        // centre at 33 of 100 becomes 3 at a width of 10, and 33 again at 100; scaling the 3 back
        // would give 30.
        centre_ = {along(placed_.centre.X, placed_.size.Width, size.Width),
                   along(placed_.centre.Y, placed_.size.Height, size.Height)};
    }
    fitted_ = {centre_, size};
    TGraphicControl::Resize();
}

void TCustomPlot3D::Loaded() {
    TGraphicControl::Loaded();
    // Repaint does nothing during loading, so the properties read from the form become visible
    // only through this call.
    Invalidate();
}

// ---- Drawing

void TCustomPlot3D::Repaint() {
    if (!IsLoading()) Paint();
}

void TCustomPlot3D::ShowPicture(const std::function<void(TCanvas&)>& draw) {
    if (drawing_) return;
    // The flag is reset on leaving the scope, also by an exception; otherwise one failed drawing
    // would block all later ones.
    const ScopedValue drawing(drawing_, true);
    offScreen_.SetSize(Width(), Height());
    draw(offScreen_.Canvas());
    Canvas().Draw(0, 0, offScreen_);
}

void TCustomPlot3D::ClearPicture(TCanvas& canvas, TColor background) const {
    // Unlike a bitmap, paper and metafiles do not end at the frame.
    canvas.SetClipRect(ClientRect());
    canvas.SetPen({});
    canvas.SetBrush({});
    canvas.SetFont({});
    canvas.Brush().SetColor(background);
    canvas.FillRect(ClientRect());
}

void TCustomPlot3D::ConstructFrame(TCanvas& canvas) const {
    DrawFrame(canvas, ClientRect(), frameStyle_, frameColors_, colorFrame_);
}

// ---- Export

TBitmap TCustomPlot3D::AsBitmap() {
    TBitmap picture(Width(), Height());
    DrawPicture(picture.Canvas());
    return picture;
}

void TCustomPlot3D::CopyToClipboard() {
    Clipboard().Assign(AsBitmap());
}

void TCustomPlot3D::CopyToBMP(std::string_view fileName) {
    ExportPicture(AsBitmap(), fileName);
}

void TCustomPlot3D::CopyToClipboardWMF() {
    TMetafile picture(Width(), Height());
    DrawPicture(picture.Canvas());
    Clipboard().Assign(picture);
}

void TCustomPlot3D::CopyToWMF(std::string_view fileName) {
    TMetafile picture(Width(), Height());
    DrawPicture(picture.Canvas());
    ExportPicture(picture, fileName);
}

// ---- Mouse

void TCustomPlot3D::AnchorDrag(TPoint at) {
    // Both anchors stay fixed during a drag. Each move is measured from them, so skipped mouse
    // events cost no accuracy.
    dragOrigin_ = FarPixel(at);
    dragCentre_ = FarPixel(centre_);
    BeginDrag();
}

void TCustomPlot3D::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // Pressing a second button while the first is held must not move the anchor. The pressed
    // button's own flag in `shift` does not count as a drag.
    const bool dragging =
        (button != mbLeft && shift.Contains(ssLeft)) || (button != mbRight && shift.Contains(ssRight));
    if (!dragging) AnchorDrag({x, y});
    TGraphicControl::MouseDown(button, shift, x, y);
}

void TCustomPlot3D::MouseMove(TShiftState shift, int x, int y) {
    TGraphicControl::MouseMove(shift, x, y);
    if (!shift.Contains(ssLeft) && !shift.Contains(ssRight)) {
        AnchorDrag({x, y});
    } else if (!ClientRect().IsEmpty() && PixelArea{0, 0, Width(), Height()}.Contains(x, y)) {
        // From a start at x = 50 to x = 40 this gives 10, and Pan then puts the centre 10 pixels
        // left of where it was.
        DragView(shift, dragOrigin_ - TPoint{x, y});
    }
}

}  // namespace orv
