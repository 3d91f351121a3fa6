// The Cartesian chart's life, size, settings and items.
#include <orv/charts/common/listqueries.h>
#include <orv/charts/zezave.h>
#include <orv/charts/zezave/axes/labeltext.h>
#include <orv/charts/zezave/caption.h>
#include <orv/charts/zezave/cursors.h>
#include <orv/gui/bitmap.h>
#include <orv/gui/dialogs.h>

#include <algorithm>
#include <utility>

namespace orv {
namespace {

// The least plot area counts twice: `MakeRoom` stops there when labels need space, and
// `minimumSizeHint` adds it to the rims.
constexpr int kLeastPlotWidth = 50;
constexpr int kLeastPlotHeight = 10;
constexpr int kTimeDecPlaces = 4;
constexpr double kLeastGridSpacing = -3;
constexpr int kStraightAngle = 180;

// A rim may have any value; held like this, no sum of them overflows.
int Usable(int rim) {
    return std::clamp(rim, -kItemPixelLimit, kItemPixelLimit);
}

// Moves two opposite edges of the plot area inward until `first` lies `firstRoom` pixels from the start
// of the control and `second` lies `secondRoom` pixels before `end`. They stop where `least` pixels of
// plot are left; rims that leave less to begin with stay as they are.
void MakeRoom(int& first, int& second, int firstRoom, int secondRoom, int end, int least) {
    // The first edge is served first and the second gets what is left. With edges at 10 and 70 and
    // `least` 50, 10 pixels are spare; a `firstRoom` of 30 asks for 20, gets 10, and the second
    // edge stays at 70.
    int spare = std::max(second - first - least, 0);
    const int forFirst = std::min(std::max(firstRoom - first, 0), spare);
    first += forFirst;
    spare -= forFirst;
    second -= std::min(std::max(second - (end - secondRoom), 0), spare);
}

zezave::PlotGeometry WidenedFor(zezave::PlotGeometry area, const TRect& reach) {
    // The shadow is taken off the end, so labels on the right and at the bottom get their room
    // before it and not on top of it.
    MakeRoom(area.left, area.right, reach.Left, reach.Right, area.width - area.shadowWidth, kLeastPlotWidth);
    MakeRoom(area.top, area.bottom, reach.Top, reach.Bottom, area.height - area.shadowWidth,
             kLeastPlotHeight);
    return area;
}

}  // namespace

TZEzave::TZEzave(TOwner owner) : BasicChart(owner, {.outlinedShadow = true}) {
    const auto repaint = [this](TObject& sender) { StyleChanged(sender); };
    x_.dateLabel.OnChange = repaint;
    y_.dateLabel.OnChange = repaint;
    background_.OnChange = repaint;
    if (IsDesigning()) ForceRange(defBndLoX, defBndLoY, defBndHiX, defBndHiY, false, false);
    // Follows the design-time range, so that the history starts with the view just set;
    // `ForceRange` was told not to push it.
    ClearZoomHistory();
    zezave::InstallCursors();
    TZEzave::AdjustScaling();
}

TZEzave::~TZEzave() {
    // Has to happen here, while the members of this class still exist; in a base destructor they
    // would be gone.
    if (underMouse()) TZEzave::MouseLeave();
}

void TZEzave::Loaded() {
    for (Axis* axis : {&x_, &y_}) {
        axis->bounds.Settle();
        // While a form loads, `SetLogScale` stores its flag without looking at the label type, so
        // a date axis may arrive here marked logarithmic.
        if (axis->scale.labelType == ftDateTime) axis->bounds.SetLogarithmic(false);
        // The flag matters only during loading. Once it is cleared, choosing `ftTime` sets the
        // decimal places again.
        axis->formHasDecPlaces = false;
    }
    KeepIsometric(false);
    // Taking the name out also empties the field, so a later call does not put an old name back.
    const std::optional<std::string> imageName = std::exchange(formImageName_, std::nullopt);
    if (imageName && background_.IncludePath()) background_.Settings().name = *imageName;
    BasicChart::Loaded();
    ClearZoomHistory();  // The first view is that of the form.
}

// ---- Size

zezave::PlotGeometry TZEzave::Geometry() const {
    // `labelReach_` is a stored measurement. After a change of font, range, labels or rims, this
    // area is right only once `AdjustScaling` or `KeepIsometric` has measured again.
    return WidenedFor(RimGeometry(), labelReach_);
}

zezave::PlotGeometry TZEzave::RimGeometry() const {
    return {.width = Width(),
            .height = Height(),
            .left = Usable(LRim()),
            .top = Usable(TRim()),
            .right = Width() - Usable(RRim()) - ShadowWidth(),
            .bottom = Height() - Usable(BRim()) - ShadowWidth(),
            .shadowWidth = ShadowWidth()};
}

TRect TZEzave::LabelReach() const {
    // The bitmap is never shown. It only lends a canvas on which texts can be measured outside
    // painting, so one pixel is enough.
    TBitmap sheet(1, 1);
    TCanvas& canvas = sheet.Canvas();
    canvas.SetFont(Font());
    const zezave::AxisSettings x = x_.Settings();
    const zezave::AxisSettings y = y_.Settings();
    const zezave::CaptionLayout layout{xAxisPos_, classicLayout_};
    const auto reach = [&](const zezave::PlotGeometry& area) {
        return zezave::AxisPainter(canvas, zezave::PlotMap(area, x.range, y.range))
            .Reach(xAxisPos_, x, yAxisPos_, y, layout);
    };
    const auto makeRoomForTitle = [&](const zezave::PlotGeometry& area, TRect& rows) {
        if (caption_.empty()) return;
        const int height = canvas.TextHeight(caption_);
        const TPoint title =
            zezave::TitlePosition(area, TitleLayoutOn(canvas), canvas.TextWidth(caption_), height);
        // Counted from the edge of the control. With the plot's top at 10 and the title at -8, 18
        // rows are needed: at 18 the plot leaves a title that keeps its distance starting at 0. A
        // title below the plot's top gives a negative number, which the maximum ignores.
        rows.Top = std::max(rows.Top, area.top - title.Y);
        rows.Bottom = std::max(rows.Bottom, title.Y + height - area.bottom);
    };
    // Rows first: the X axes need as many at any width, and the height of the plot area decides which
    // labels of a Y axis are written.
    const zezave::PlotGeometry rims = RimGeometry();
    TRect rows = reach(rims);
    makeRoomForTitle(rims, rows);
    const TRect columns = reach(WidenedFor(rims, {0, rows.Top, 0, rows.Bottom}));
    // Narrowed for the Y labels, the plot area may leave the title no room beside a caption.
    makeRoomForTitle(WidenedFor(rims, {columns.Left, rows.Top, columns.Right, rows.Bottom}), rows);
    return {columns.Left, rows.Top, columns.Right, rows.Bottom};
}

zezave::TitleLayout TZEzave::TitleLayoutOn(const TCanvas& canvas) const {
    // The width is measured with the font that `canvas` has at the moment, so the chart's font
    // must be set before the call, as `LabelReach` does.
    const bool hasCaption = y_.scale.labelType != ftNoScales && !y_.scale.caption.empty();
    return {.xAxisPos = xAxisPos_,
            .yAxisPos = yAxisPos_,
            .classic = classicLayout_,
            .captionWidth = hasCaption ? canvas.TextWidth(y_.scale.caption) : 0};
}

PixelArea TZEzave::PlotArea() const {
    const zezave::PlotGeometry area = Geometry();
    return {area.left, area.top, area.right, area.bottom};
}

QSize TZEzave::minimumSizeHint() const {
    return {Usable(LRim()) + Usable(RRim()) + kLeastPlotWidth,
            Usable(TRim()) + Usable(BRim()) + kLeastPlotHeight};
}

void TZEzave::SetBounds(int left, int top, int width, int height) {
    // A form gives the size before the rims.
    const QSize least = IsLoading() ? QSize() : minimumSizeHint();
    // A size that is too small is raised, not refused. A default `QSize` is -1 by -1, so during
    // loading the given size passes unchanged.
    BasicChart::SetBounds(left, top, std::max(width, least.width()), std::max(height, least.height()));
}

void TZEzave::Resize() {
    // Dragging the edge of a window resizes the chart many times; none of them is a view to go back to.
    KeepIsometric(false);
    // After `KeepIsometric`, because the mapping is built from the Y range which that call may
    // have changed.
    AdjustScaling();
    BasicChart::Resize();
}

void TZEzave::FrameChanged() {
    KeepIsometric();
    AdjustScaling();
}

void TZEzave::SetRim(int& rim, int value) {
    // Kept as given, even if extreme; `Usable` limits it at each use. `updateGeometry` then tells
    // the surrounding layout that the least size has changed.
    rim = value;
    updateGeometry();
    KeepIsometric();
    Rescale();
}

// ---- Settings

void TZEzave::SetLayout(bool value) {
    classicLayout_ = value;
    Paint();
}

void TZEzave::SetLabelType(Axis& axis, FigType value) {
    // A date axis is never logarithmic. `SetLogScale` keeps the same rule from its side, so the
    // two settings may come in either order.
    if (value == ftDateTime) axis.bounds.SetLogarithmic(false);
    // Decimal places read from the form win over the default for times, provided that they were
    // read before the label type.
    if (value == ftTime && !axis.formHasDecPlaces) axis.scale.decPlaces = kTimeDecPlaces;
    axis.scale.labelType = value;
    Rescale();
}

void TZEzave::SetDecPlaces(Axis& axis, int value) {
    axis.formHasDecPlaces = IsLoading();
    Store(axis.scale.decPlaces, std::clamp(value, -3, 12));
}

void TZEzave::SetMinTicks(Axis& axis, int value) {
    Store(axis.scale.minTicks, std::clamp(value, 2, 10));
}

void TZEzave::SetShortTicks(Axis& axis, bool value) {
    if (value != axis.scale.shortTicks) Store(axis.scale.shortTicks, value);
}

void TZEzave::SetGridSpacing(Axis& axis, double value) {
    // A value below the limit is ignored and the old spacing stays, whereas `SetDecPlaces` and
    // `SetMinTicks` pull theirs into range. The limit itself is accepted, and NaN fails the
    // comparison.
    if (value >= kLeastGridSpacing) Store(axis.gridSpacing, value);
}

void TZEzave::SetImageName(std::string_view value) {
    // Remembered as the form wrote it, because `Loaded` may have to put exactly this text back
    // into the settings.
    if (IsLoading()) formImageName_ = std::string(value);
    background_.SetName(value);
}

std::string TZEzave::AddScaleInscription(std::string_view number, std::string_view inscription) {
    return zezave::AddScaleInscription(number, inscription);
}

// ---- Items

void TZEzave::Ellipse(double x, double y, double halfAxisX, double halfAxisY) {
    // The second pair holds half axes, that is lengths, where bars and arrows pass a second point.
    Record(zezave::tkEllipse, x, y, halfAxisX, halfAxisY);
}

void TZEzave::Bar3D(double x1, double y1, double x2, double y2, int depth, int angle) {
    TDrawCan& bar = Record(zezave::tk3DBar, x1, y1, x2, y2);
    bar.BarDepth = depth;
    // Only the angle is limited, to 0 to 180 degrees; an angle of 200 is stored as 180. The depth
    // is stored as given.
    bar.BarAngle = std::clamp(angle, 0, kStraightAngle);
}

void TZEzave::Arrow(double x1, double y1, double x2, double y2, int headSize) {
    Record(zezave::tkArrow, x1, y1, x2, y2).HeadSize = headSize;
}

TDrawCan* TZEzave::FindNearestItemReal(double x, double y, ItemType kind, std::uint8_t classNumber,
                                       double& dist) const {
    return LLFindNearestItemReal(GetFirstItemLL(), x, y, kind, classNumber, dist);
}

TDrawCan* TZEzave::FindNearestItemScreen(double x, double y, ItemType kind, std::uint8_t classNumber,
                                         double& dist) const {
    // Distances are taken in pixels, so the present zoom decides. At 1 pixel per X unit and 100
    // per Y unit, an item 10 units away in X is nearer than one 1 unit away in Y, though world
    // units would say the opposite.
    const double column = map_.x.ToPixel(x);
    const double row = map_.y.ToPixel(y);
    return FindNearestItem(GetFirstItemLL(), kind, classNumber, dist, [&](const TDrawCan& item) {
        const double dx = map_.x.ToPixel(item.X) - column;
        const double dy = map_.y.ToPixel(item.Y) - row;
        // The square is enough for comparing, as it puts distances in the same order as the root
        // would.
        return dx * dx + dy * dy;
    });
}

void TZEzave::ScaleItem(TDrawCan* item, double kx, double dx, double ky, double dy) {
    // A null item is passed over, so the result of a search can be handed on directly. None of the
    // three scaling methods calls `ShowGraf` or `StyleChanged`.
    if (item) LLScaleItem(*item, {kx, dx, ky, dy});
}

void TZEzave::ScaleAllItems(double kx, double dx, double ky, double dy) {
    LLScaleAllItems(GetFirstItemLL(), {kx, dx, ky, dy});
}

void TZEzave::ScaleSelectedItems(double kx, double dx, double ky, double dy, std::uint8_t classNumber) {
    LLScaleSelectedItems(GetFirstItemLL(), {kx, dx, ky, dy}, classNumber);
}

// ---- Sharing

void TZEzave::SetUseDataOf(TZEzave* other) {
    zezave::ShareLink* link = other ? &other->sharing_ : nullptr;
    // Asked before anything changes, so a refusal leaves both the group and the items as they
    // were.
    if (const std::string_view objection = sharing_.Objection(link); !objection.empty()) {
        return MessageDlg(objection, mtInformation);
    }
    if (other == UseDataOf()) return;
    sharing_.Join(link);
    if (other) {
        // `other` may itself be a sharer. `Join` then goes to its owner, while the items are taken
        // from `other`, which shows the owner's.
        ShareItemsOf(*other);
    } else {
        UseOwnItems();
    }
    StyleChanged(*this);
}

void TZEzave::ShowGraf() {
    BasicChart::ShowGraf();
    // The others get `StyleChanged`, not `ShowGraf`, which would notify the group again and never
    // come to an end. A sharer is in its owner's list, so it is notified here too.
    for (TZEzave* chart : sharing_.Audience()) chart->StyleChanged(*this);
}

}  // namespace orv
