/*
 * Connects the host's calls and the mouse to a list of items in data coordinates, a model of
 * scaled points built from it, and the view that projects the model. Drawing calls only extend the
 * list; MakeVisible fits and rebuilds the model, so new or replaced items are not drawn before it
 * runs. The model's points hold the addresses of their items, so a removal drops the points first.
 */
#include <orv/charts/rot3d.h>
#include <orv/runtime/arithmetic.h>
#include <orv/runtime/registry.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace orv {
namespace {

constexpr double kMinMagnification = 0.1;
constexpr double kMaxMagnification = 5;

// The divisor of the projection at a magnification of 1.
constexpr double kUnitDivisor = 2000;

// The limit of the box and of the axes, in units of the model.
constexpr int kLargestSize = 2000;

}  // namespace

TRot3D::TRot3D(TOwner owner) : TCustomPlot3D(owner, {450, 300}, /*centreSlack=*/0) {}

// ---- Items

void TRot3D::Append(TDrawCan item) {
    item.Color = dataColor_;
    item.DataTag = dataTag_;
    items_.Append(item);
}

void TRot3D::MarkAt(double x, double y, double z, std::uint8_t mark) {
    Append({.X = x, .Y = y, .Z = z, .Kind = rot3d::tkMarkAt, .Mark = mark});
}

void TRot3D::Moveto(double x, double y, double z) {
    Append({.X = x, .Y = y, .Z = z, .Kind = rot3d::tkMoveto});
}

void TRot3D::Drawto(double x, double y, double z) {
    Append({.X = x, .Y = y, .Z = z, .Kind = rot3d::tkLineto});
}

void TRot3D::Line(double x1, double y1, double z1, double x2, double y2, double z2) {
    Append({.X = x1, .Y = y1, .Z = z1, .Kind = rot3d::tkLine, .X2 = x2, .Y2 = y2, .Z2 = z2});
}

void TRot3D::SetItemParams(TDrawCan* item, const TDrawCan& params) {
    if (item) rot3d::ItemList::Replace(*item, params);
}

void TRot3D::RemoveFirstItem() {
    // An empty list gives its end record here, to which no point refers, so nothing is dropped.
    model_.Forget(items_.First());
    items_.RemoveFirst();
}

void TRot3D::RemoveLastItem() {
    model_.Forget(items_.Last());
    items_.RemoveLast();
}

void TRot3D::Clear() {
    model_.Clear();
    items_.Clear();
}

rot3d::TDrawCan* TRot3D::FindNearestItemReal(double x, double y, double z, ItemType kind, double& dist) {
    return items_.FindNearest({x, y, z}, kind).Result(dist);
}

rot3d::TDrawCan* TRot3D::FindNearestItemScreen(int x, int y, ItemType kind, double& dist) {
    // Searches the built model, so items appended since the last MakeVisible are not found, unlike
    // in FindNearestItemReal.
    return model_.FindNearest({x, y}, kind, CurrentProjection()).Result(dist);
}

void TRot3D::MakeVisible() {
    fit_.AdjustTo(items_, halfBox_);
    model_.Build(items_, fit_);
    if (!items_.Empty()) Repaint();
}

void TRot3D::Refit(bool& option, bool value) {
    if (std::exchange(option, value) != value) MakeVisible();
}

// ---- View

void TRot3D::CalcRotMatrix() {
    rotation_ = rot3d::RotationBy(angles_, axDir_);
}

void TRot3D::Rotated() {
    CalcRotMatrix();
    Repaint();
}

void TRot3D::SetViewAngle(std::size_t axis, double angle) {
    if (angle == angles_[axis]) return;
    // Moves the base of a drag in progress along, or its next step would count from the old angle.
    angles_[axis] = dragAngles_[axis] = angle;
    Rotated();
}

void TRot3D::SetViewAngles(double x, double y, double z) {
    if (angles_ == cube::Triple{x, y, z}) return;
    angles_ = dragAngles_ = {x, y, z};
    Rotated();
}

void TRot3D::SetAxDir(TAxDir handedness) {
    if (std::exchange(axDir_, handedness) != handedness) Rotated();
}

double TRot3D::GetMagnify() const {
    return kUnitDivisor / divisor_;
}

void TRot3D::SetMagnify(double magnification) {
    // std::clamp lets a NaN through, and no divisor can be made of it.
    if (std::isnan(magnification)) return;
    // The divisor is whole, so the value read back can differ a little: 3 gives 2000 / 3, rounded
    // to 667, and GetMagnify returns about 2.9985.
    Store(divisor_, Round(kUnitDivisor / std::clamp(magnification, kMinMagnification, kMaxMagnification)));
}

void TRot3D::SetBoundBoxSize(int size) {
    // Halving drops the remainder, so going from 1000 to 1001 changes nothing and does not
    // repaint.
    const int halfBox = std::clamp(size, 0, kLargestSize) / 2;
    if (std::exchange(halfBox_, halfBox) == halfBox) return;
    // Data scaled to the box follow it.
    if (fit_.autoScale && !items_.Empty()) {
        MakeVisible();
    } else {
        // Also taken for an empty list, where MakeVisible would not repaint the resized box.
        Repaint();
    }
}

void TRot3D::SetAxSize(int size) {
    Change(axSize_, std::clamp(size, 0, kLargestSize));
}

// ---- Mouse

void TRot3D::BeginDrag() {
    dragAngles_ = angles_;
    dragMagnification_ = Magnification();
}

void TRot3D::DragView(TShiftState shift, TPoint back) {
    using namespace rot3d;
    const bool left = shift.Contains(ssLeft);
    if (left && (mouseAction_ == maRotate || mouseAction_ == maRotAndZoom)) {
        // Writes angles_ directly because SetViewAngles would move the base as well, and the whole
        // offset would then be added again at every step.
        angles_[0] = dragAngles_[0] + back.X * cube::kFullTurn / Width();
        // The full turn that Height() adds changes no picture: at a height of 300, a back.Y of 30
        // gives nine tenths of a turn, which looks like one tenth backwards.
        angles_[1] = dragAngles_[1] + (Height() - back.Y) * cube::kFullTurn / Height();
        Rotated();
    }
    if ((left && mouseAction_ == maZoom) || (shift.Contains(ssRight) && mouseAction_ == maRotAndZoom)) {
        // The full height covers the whole range of 4.9, so a tenth of it adds 0.49 to the
        // magnification at the start of the drag.
        SetMagnify(dragMagnification_ + (kMaxMagnification - kMinMagnification) * back.Y / Height());
    }
    if (left && mouseAction_ == maPan) {
        Pan(back);
        Repaint();
    }
}

void rot3d::Register() {
    RegisterComponents<TRot3D>(kPalettePage, "TRot3D", "orv/charts/rot3d.h");
}

}  // namespace orv
