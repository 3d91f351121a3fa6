// TZEzave, the Cartesian chart.
//
// The chart records what it is asked to draw, in the units of the data, and paints that list through
// its current ranges. Zooming, resizing, export and printing therefore need no help from the host.
//
//     auto* chart = new orv::TZEzave(&window);
//     chart->SetDataColor(orv::clBlue);
//     chart->MoveTo(0, 0);
//     for (int i = 1; i <= 100; ++i) chart->DrawTo(i, std::sqrt(i));
//     chart->AutoRange(5);
//     chart->SetMouseAction(orv::zezave::maZoomWindPos);
//
// What may surprise:
//
//   - A drawing command shows nothing until `ShowGraf`, `ShowGrafNewOnly` or the next repaint.
//   - Most setters repaint at once. Clear `AutoRedraw` while changing many settings of a large chart.
//   - Setters raise no error: they limit a value, or ignore one that cannot be used.
//   - A low bound above its high bound mirrors the axis.
//   - The rims are the least ones. Where the labels, the captions or the title need more room, the plot
//     area gives way just enough, as far as 50 by 10 pixels of it are left; `LRim` and the others keep
//     their values. An X label that the edge of the control would cut, or that would meet the date above
//     the last time of a Y axis, moves along the axis, and where neighbouring labels would touch, only
//     every second (or fourth...) tick is labelled; every tick is still drawn. On a date-time axis the dates beside the times count too, and a day's date goes with
//     the first of its times that is labelled.
//   - Labels have one decimal place, or more where neighbours would read the same. `SetDecPlaceX(-2)` lets
//     the range choose.
//   - A range narrower than `MinRangeX` (1e-10), or below one that share of its values, is refused, also
//     by `AutoRange`; so is a bound that is not finite, or below 1e-100 on a logarithmic axis. An
//     axis keeps its range where the new one is refused: read `RangeLoX()`...`RangeHiY()` back to know.
//   - A grid that follows the ticks has lines at the minor ones too, unless `ShortTicksX` is cleared.
//
// The drawing commands, item queries, files, cross-hairs and text labels are described in
// <orv/charts/common/basicchart.h>; colours, shadow, export and printing in
// <orv/charts/common/customchart.h>.
#pragma once

#include <orv/charts/common/basicchart.h>
#include <orv/charts/zezave/axes/axispainter.h>
#include <orv/charts/zezave/axes/dtlabel.h>
#include <orv/charts/zezave/background.h>
#include <orv/charts/zezave/caption.h>
#include <orv/charts/zezave/gestures.h>
#include <orv/charts/zezave/ranges.h>
#include <orv/charts/zezave/sharelink.h>
#include <orv/foundation/orvbase.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#define ORV_PUBLISH_DATE_LABEL(Format)                             \
    ORV_PUBLISH_SUB(orv::axes::TimeFormatType, Format, TimeFormat) \
    ORV_PUBLISH_SUB(QByteArray, Format, DateSeparator)             \
    ORV_PUBLISH_SUB(QByteArray, Format, TimeSeparator)             \
    ORV_PUBLISH_SUB(orv::axes::YearLengthType, Format, YearLength) \
    ORV_PUBLISH_SUB(bool, Format, MonthName)                       \
    ORV_PUBLISH_SUB(orv::axes::DateOrderType, Format, DateOrder)   \
    ORV_PUBLISH_SUB(orv::axes::DateForTimeType, Format, DateForTime)

#define ORV_PUBLISH_CROSS_HAIR(CrossHair)                                 \
    ORV_PUBLISH_SUB(orv::zezave::crosshair::TCrossHMode, CrossHair, Mode) \
    ORV_PUBLISH_SUB(QByteArray, CrossHair, PosX)                          \
    ORV_PUBLISH_SUB(QByteArray, CrossHair, PosY)                          \
    ORV_PUBLISH_SUB(QColor, CrossHair, Color)                             \
    ORV_PUBLISH_SUB(orv::pentypes::TPenStyle, CrossHair, LineType)        \
    ORV_PUBLISH_SUB(int, CrossHair, LineWid)

namespace orv {

/// The ranges of a chart that is dropped on a form in the designer. Any other starts at 0..1.
inline constexpr double defBndLoX = 0;
inline constexpr double defBndHiX = 10;
inline constexpr double defBndLoY = 0;
inline constexpr double defBndHiY = 10;

/// Lets the host add to a layer of the picture. Subtract `left` and `top` from a pixel of the control,
/// as `R2M` gives it, to get its place on `canvas`.
using TRenderEvent = std::function<void(TObject& sender, TCanvas& canvas, int top, int left)>;

/// Reports a tick: its side, its value, and the pixel at which it meets the axis.
using TScaleTickDrawnEvent = std::function<void(TObject& sender, TCanvas& canvas, TScaleType scaleType,
                                                double currentTickPos, int chartX, int chartY)>;

/// Reports that the user has moved a cross-hair.
using TCrossHairMoveEvent = std::function<void(TObject& sender, TCrossHair& whichCrossHair)>;

/// Reports that the user has moved a text label.
using TTextLabelMoveEvent = std::function<void(TObject& sender, TTextLabel& whichTextLabel)>;

/// A chart with linear, logarithmic, time or date axes.
class TZEzave : public BasicChart<zezave::ItemType> {
    Q_OBJECT

public:
    using ItemType = zezave::ItemType;
    using MouseActMode = zezave::MouseActMode;

    /// An empty chart of 240 by 160 pixels that `owner` frees.
    explicit TZEzave(TOwner owner = {});
    ~TZEzave() override;

    /// Called after the axes are drawn, on the screen and in every export.
    TRenderEvent OnScalesRendered;
    /// Called after the items and text labels are drawn, likewise.
    TRenderEvent OnDataRendered;
    /// Called for every tick of every axis.
    TScaleTickDrawnEvent OnScaleTickDrawn;

    // ---- Items that only this chart has

    /// A filled ellipse around (x, y), with its half axes in the units of the data.
    void Ellipse(double x, double y, double halfAxisX, double halfAxisY);
    /// A bar between two corners of its front face, `depth` pixels deep in the direction of `angle`
    /// (0 to 180 degrees, counterclockwise from the right).
    void Bar3D(double x1, double y1, double x2, double y2, int depth, int angle);
    /// An arrow with its tip at (x2, y2) and a head `headSize` pixels long.
    void Arrow(double x1, double y1, double x2, double y2, int headSize);

    /// The item of a kind and class (255: any) whose first point is nearest to (x, y), or null. `dist`
    /// receives the distance in the units of the data.
    TDrawCan* FindNearestItemReal(double x, double y, ItemType kind, std::uint8_t classNumber,
                                  double& dist) const;
    /// The same, measured on the screen: (x, y) is a point of the data, `dist` is in pixels.
    TDrawCan* FindNearestItemScreen(double x, double y, ItemType kind, std::uint8_t classNumber,
                                    double& dist) const;

    /// Moves an item to (kx * x + dx, ky * y + dy), without a repaint. Half axes are scaled but not
    /// shifted, and sizes in pixels stay.
    void ScaleItem(TDrawCan* item, double kx, double dx, double ky, double dy);
    /// The same for all items.
    void ScaleAllItems(double kx, double dx, double ky, double dy);
    /// The same for the items of one class.
    void ScaleSelectedItems(double kx, double dx, double ky, double dy, std::uint8_t classNumber);

    /// The chart whose items this one shows in place of its own, or null. Up to four charts can name the
    /// same owner, each with its own ranges and looks, and any of them can add or remove items. A chart
    /// whose items others use cannot be given an owner; a refusal is shown in a message box.
    TZEzave* UseDataOf() const { return sharing_.Owner(); }
    void SetUseDataOf(TZEzave* other);

    /// Shows all items, here and in the charts that share them.
    void ShowGraf() override;

    // ---- Ranges and zoom. A bound must be finite, and at least 1e-100 on a logarithmic axis.

    /// The values at the left, right, bottom and top edge of the plot area. A bound that comes closer to
    /// its partner than the minimum range pushes the partner away.
    long double RangeLoX() const { return x_.bounds.Low(); }
    long double RangeHiX() const { return x_.bounds.High(); }
    long double RangeLoY() const { return y_.bounds.Low(); }
    long double RangeHiY() const { return y_.bounds.High(); }
    void SetBndLoX(long double value) { SetBound(x_, &zezave::AxisRange::low, value); }
    void SetBndHiX(long double value) { SetBound(x_, &zezave::AxisRange::high, value); }
    void SetBndLoY(long double value) { SetBound(y_, &zezave::AxisRange::low, value); }
    void SetBndHiY(long double value) { SetBound(y_, &zezave::AxisRange::high, value); }

    /// Sets all four bounds with one repaint and one entry in the zoom history. An axis whose new bounds
    /// cannot be used (see `MinRangeX`) keeps its range; compare the bounds read back to learn of it.
    void SetRange(long double lowX, long double lowY, long double highX, long double highY);
    /// Fits the ranges to the items, leaving `margin` percent of their span free on every side. On an
    /// isometric chart the Y range keeps the middle of the items, and may end inside them.
    void AutoRange(double margin);
    /// Sets all four bounds without a repaint and regardless of `Isometric`. An axis whose bounds are too
    /// close stays as it is. `push` enters the result in the history; `confine` applies `ConfineZoomRange`.
    void ForceRange(long double lowX, long double lowY, long double highX, long double highY, bool push,
                    bool confine);

    /// The narrowest range of an axis; 1e-10 at first. Values up to 1e-100 are ignored. For bounds of size
    /// m below one the least span is this much of m, or of 1e-100 where m is smaller still: data of 1 to
    /// 5 pA autorange as those of 1 to 5 A do, while a linear axis cannot show -1e-300 to 1e-300.
    double MinRangeX() const { return x_.bounds.MinSpan(); }
    double MinRangeY() const { return y_.bounds.MinSpan(); }
    void SetMinRngX(double value) { SetMinRange(x_, value); }
    void SetMinRngY(double value) { SetMinRange(y_, value); }

    /// Whether an axis is logarithmic. **Set a range above zero first**: otherwise, and on a date axis, the
    /// request is ignored.
    bool LogScaleX() const { return x_.bounds.Logarithmic(); }
    bool LogScaleY() const { return y_.bounds.Logarithmic(); }
    void SetRcXLog(bool value) { SetLogScale(x_, value); }
    void SetRcYLog(bool value) { SetLogScale(y_, value); }

    /// Whether the Y range follows the X range so that a unit is equally long on both axes. The Y range
    /// keeps its middle and its direction as the X range or the plot area changes; a Y bound that is set
    /// keeps its value.
    /// Where `MinRangeY` is more than equal units allow, the Y range keeps that least span.
    bool Isometric() const { return isometric_; }
    void SetIsoMetric(bool value);

    /// Keeps panning and drag zooming inside a region. Four zeros lift the limit. A panned axis that meets
    /// a limit slides back with its span, or on a logarithmic axis with its ratio, so that panning never
    /// zooms; in drag zooming each bound stops by itself. The ends of what an axis can show are such
    /// limits too, for instance 1e-100 on a logarithmic axis.
    void ConfineZoomRange(double lowX, double lowY, double highX, double highY);

    /// Returns to one of the last sixteen views: 0 is the latest, -1 the one before, down to -15. The
    /// history itself does not change, so going back two steps takes -2.
    void ZoomHistory(int steps);
    /// That view, as (`RangeLoX`, `RangeHiY`, `RangeHiX`, `RangeLoY`); zeros if there is none.
    TRectDouble GetZoomStackEntry(int steps) const;
    /// Enters the current view in the history. The range setters and the mouse do so by themselves.
    void ZoomStateOnStack();
    /// Forgets all views but the current one.
    void ClearZoomHistory();

    /// The mapping between the data and the pixels of the control. It follows every setter, and a resize
    /// as soon as Qt has announced it.
    void AdjustScaling() override;
    void R2M(double x, double y, int& pixelX, int& pixelY) const override;
    void M2R(int pixelX, int pixelY, double& x, double& y) const override;

    // ---- Layout

    /// The pixels left of, right of, above and below the plot area; 50, 10, 16 and 32 at first.
    int LRim() const { return rims_.Left; }
    int RRim() const { return rims_.Right; }
    int TRim() const { return rims_.Top; }
    int BRim() const { return rims_.Bottom; }
    void SetLRim(int value) { SetRim(rims_.Left, value); }
    void SetRRim(int value) { SetRim(rims_.Right, value); }
    void SetTRim(int value) { SetRim(rims_.Top, value); }
    void SetBRim(int value) { SetRim(rims_.Bottom, value); }

    /// The same as `SetShadowWidth`.
    void SetRc3DRim(int value) { SetShadowWidth(value); }

    /// Moves and sizes the chart, leaving at least 50 by 10 pixels between the rims.
    void SetBounds(int left, int top, int width, int height) override;
    /// That least size, for layouts.
    QSize minimumSizeHint() const override;

    /// The title.
    const std::string& Caption() const { return caption_; }
    void SetTitStr(std::string_view value) { Store(caption_, std::string(value)); }

    /// Whether the title and the caption of the Y axis stand in the corners of the plot area, as at
    /// first, or centred above it and over the axis's labels.
    bool ClassicLayout() const { return classicLayout_; }
    void SetLayout(bool value);

    /// The image behind the items. The setter copies the settings of the given one.
    TBakGndImg& BackGroundImg() { return background_; }
    const TBakGndImg& BackGroundImg() const { return background_; }
    void SetBakGndFile(const TBakGndImg& value) { background_.Assign(value); }
    void SetBackGroundImg(const TBakGndImg& value) { SetBakGndFile(value); }

    /// The grid; `gsNone` at first.
    GridStyleType GridStyle() const { return gridStyle_; }
    void SetGridStyle(GridStyleType value) { Store(gridStyle_, value); }

    /// The distance of the grid's lines, or 0 (as at first) for a line at every tick. On a logarithmic
    /// axis -1 puts them at the decades, -2 at 1, 2 and 5, and -3 at 1 to 9. Less than -3 is ignored.
    double GridDx() const { return x_.gridSpacing; }
    double GridDy() const { return y_.gridSpacing; }
    void SetGridDx(double value) { SetGridSpacing(x_, value); }
    void SetGridDy(double value) { SetGridSpacing(y_, value); }

    // ---- Axes

    /// Where the axes stand; at the bottom and on the left at first.
    TXaxPos XAxisPos() const { return xAxisPos_; }
    TYaxPos YAxisPos() const { return yAxisPos_; }
    void SetXAxPos(TXaxPos value) { Store(xAxisPos_, value); }
    void SetYAxPos(TYaxPos value) { Store(yAxisPos_, value); }

    /// The captions of the X and of the Y axis.
    const std::string& IdAbscissa() const { return GetXUnits(); }
    const std::string& IdOrdinate() const { return GetYUnits(); }
    const std::string& GetXUnits() const { return x_.scale.caption; }
    const std::string& GetYUnits() const { return y_.scale.caption; }
    void SetXUnits(std::string_view value) { Store(x_.scale.caption, std::string(value)); }
    void SetYUnits(std::string_view value) { Store(y_.scale.caption, std::string(value)); }

    /// What the labels say; `ftNum` at first. `ftTime` also sets four decimal places, and `ftDateTime`
    /// makes the axis linear.
    FigType XLabelType() const { return x_.scale.labelType; }
    FigType YLabelType() const { return y_.scale.labelType; }
    void SetXLabType(FigType value) { SetLabelType(x_, value); }
    void SetYLabType(FigType value) { SetLabelType(y_, value); }

    /// The decimal places of the labels, up to 12; 1 at first. -1 writes an exponent, -2 chooses by the
    /// range, and -3 does too but labels a logarithmic axis with the powers of ten. Where neighbouring
    /// labels would read the same, or a label of a logarithmic axis would read zero, the axis takes the
    /// fewest more places that tell them apart; the setting keeps its value.
    int DecPlaceX() const { return x_.scale.decPlaces; }
    int DecPlaceY() const { return y_.scale.decPlaces; }
    void SetDecPlcX(int value) { SetDecPlaces(x_, value); }
    void SetDecPlcY(int value) { SetDecPlaces(y_, value); }

    /// The least number of intervals between labelled ticks, 2 to 10; 3 at first.
    int MinTickX() const { return GetXNTick(); }
    int MinTickY() const { return GetYNTick(); }
    int GetXNTick() const { return x_.scale.minTicks; }
    int GetYNTick() const { return y_.scale.minTicks; }
    void SetXNTick(int value) { SetMinTicks(x_, value); }
    void SetYNTick(int value) { SetMinTicks(y_, value); }

    /// Whether there are minor ticks, as at first. A linear Y axis has none.
    bool ShortTicksX() const { return x_.scale.shortTicks; }
    bool ShortTicksY() const { return y_.scale.shortTicks; }
    void SetShortTicksX(bool value) { SetShortTicks(x_, value); }
    void SetShortTicksY(bool value) { SetShortTicks(y_, value); }

    /// A text around every number of an axis; see `AddScaleInscription`.
    const std::string& ScaleInscriptX() const { return x_.scale.inscription; }
    const std::string& ScaleInscriptY() const { return y_.scale.inscription; }
    void SetScaleInscrX(std::string_view value) { Store(x_.scale.inscription, std::string(value)); }
    void SetScaleInscrY(std::string_view value) { Store(y_.scale.inscription, std::string(value)); }

    /// The labels of an `ftUserText` axis, one for each tick: "Jan|Feb|Mar".
    const std::string& UserTickTextX() const { return x_.scale.userTexts; }
    const std::string& UserTickTextY() const { return y_.scale.userTexts; }
    void SetUserTickTextX(std::string_view value) { Store(x_.scale.userTexts, std::string(value)); }
    void SetUserTickTextY(std::string_view value) { Store(y_.scale.userTexts, std::string(value)); }

    /// The format of an `ftDateTime` axis. The setters copy the settings of the given one.
    TDTLabel& DTXFormat() { return x_.dateLabel; }
    TDTLabel& DTYFormat() { return y_.dateLabel; }
    const TDTLabel& DTXFormat() const { return x_.dateLabel; }
    const TDTLabel& DTYFormat() const { return y_.dateLabel; }
    void SetDTXFormat(const TDTLabel& value) { x_.dateLabel.Assign(value); }
    void SetDTYFormat(const TDTLabel& value) { y_.dateLabel.Assign(value); }

    /// The number of ticks that the last repaint drew on an axis, each counted once where an axis is
    /// drawn on both sides.
    int TickCountX() const { return x_.ticks.Count(); }
    int TickCountY() const { return y_.ticks.Count(); }
    /// The value of one of them, counted from 1 and from the end on a mirrored axis; 0 if there is none.
    double GetTickPosX(int index) const { return x_.ticks.At(index, RangeHiX() < RangeLoX()); }
    double GetTickPosY(int index) const { return y_.ticks.At(index, RangeHiY() < RangeLoY()); }

    /// `number` in the place of the first "&" of `inscription`, or after it: "& V" gives "2.5 V".
    static std::string AddScaleInscription(std::string_view number, std::string_view inscription);

    // ---- Mouse and cross-hairs

    /// What dragging with the left button does; nothing at first. The right button gives up a zoom window.
    MouseActMode MouseAction() const { return mouseAction_; }
    void SetMouseAction(MouseActMode value) { mouseAction_ = value; }

    /// Whether the cursor stays as it is instead of showing the mouse action.
    bool MouseCursorFixed() const { return mouseCursorFixed_; }
    void SetMouseCursorFixed(bool value) { mouseCursorFixed_ = value; }

    /// Where in the data the mouse last was inside the plot area.
    double GetMousePosX() const { return MousePos().x; }
    double GetMousePosY() const { return MousePos().y; }

    /// Waits until the user has drawn a rectangle, and gives its corners in the units of the data with
    /// x1 <= x2 and y1 <= y2. Meanwhile the program runs on and `MouseAction` rests. Returns false, and
    /// writes nothing, after the right button or `MouseBoxAbort`, when the application quits, or when
    /// the chart has been destroyed.
    bool MouseBox(double& x1, double& y1, double& x2, double& y2);

    /// The position of cross-hair 1 to 4, or 0. Setting it draws no item again.
    double GetCHPosX(int index) const { return CrossHairPos(index).x; }
    double GetCHPosY(int index) const { return CrossHairPos(index).y; }
    void SetCHPosX(int index, double x) { CrossHairSetPos(index, x, GetCHPosY(index)); }
    void SetCHPosY(int index, double y) { CrossHairSetPos(index, GetCHPosX(index), y); }

    // ---- Drawing on a canvas of the host's

    /// Draws all that lies around the plot area: background, shadow, title and axes.
    void ConstructChartBmp(TCanvas& canvas) override;
    /// Draws the empty plot area, with its background image, at (left, top).
    void InitGraf(TCanvas& canvas, int left, int top) override;

    /// Draws a further Y axis at the pixel column `axisPos`, for instance from `OnScalesRendered`. Its
    /// ticks are chosen for `rangeLo`..`rangeHi` and placed by the chart's own Y range.
    void ShowYaxInternal(TCanvas& canvas, int axisPos, long double rangeLo, long double rangeHi, int minTick,
                         int decPlace, FigType labelType, bool logScale, std::string_view scaleInscript,
                         std::string_view userTickText, std::string_view axisCaption, bool recordTicks,
                         bool leftAxis, int captionX, int captionY);

protected:
    void Loaded() override;
    void Resize() override;
    /// Keeps an isometric chart so when the shadow narrows or widens the plot area.
    void FrameChanged() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseLeave() override;

private:
    // What the chart has once for X and once for Y.
    struct Axis {
        zezave::AxisBounds bounds;
        zezave::AxisSettings scale;  // but for its range and date format, which `Settings` adds
        TDTLabel dateLabel;
        zezave::TickRecord ticks;
        double gridSpacing = 0;
        bool formHasDecPlaces = false;

        zezave::AxisSettings Settings() const;
    };

    PixelArea PlotArea() const override;
    TCanvas& DrawGrid(TCanvas& canvas, TPoint shift) override;
    void DrawItems(ItemPainter& painter, const TDrawCan* start) override;
    void FinishData(TCanvas& canvas, TPoint origin) override;
    void FollowMouse(TShiftState shift, int x, int y) override;

    /// The plot area: inside the rims, and further in where the labels, captions and title need room.
    zezave::PlotGeometry Geometry() const;
    zezave::PlotGeometry RimGeometry() const;
    /// How far the axes and the title reach beyond each edge of the plot area.
    TRect LabelReach() const;
    zezave::Bounds View() const { return {RangeLoX(), RangeLoY(), RangeHiX(), RangeHiY()}; }
    zezave::AxisPainter AxisPainterOn(TCanvas& canvas);
    /// Where the title goes, for the font of `canvas`.
    zezave::TitleLayout TitleLayoutOn(const TCanvas& canvas) const;

    void SetBound(Axis& axis, long double zezave::AxisRange::*bound, long double value);
    void SetMinRange(Axis& axis, double value);
    void SetLogScale(Axis& axis, bool value);
    void SetLabelType(Axis& axis, FigType value);
    void SetDecPlaces(Axis& axis, int value);
    void SetMinTicks(Axis& axis, int value);
    void SetShortTicks(Axis& axis, bool value);
    void SetGridSpacing(Axis& axis, double value);
    void SetRim(int& rim, int value);
    const std::string& ImageName() const { return background_.Name(); }
    void SetImageName(std::string_view value);
    void TakeHighY(long double value, bool push = true);
    long double IsometricSpanY(long double spanX, long double direction) const;
    void KeepIsometric(bool push = true, bool fromLow = false);
    void Rescale();

    void ContinueDrag(TPoint pointer);
    void MoveView(const zezave::Bounds& view, bool push, bool confine);

    Axis x_;
    Axis y_;
    zezave::PlotMap map_;
    zezave::ZoomRing history_;
    zezave::Confinement confinement_;
    bool isometric_ = false;

    TRect rims_{50, 16, 10, 32};
    TRect labelReach_{};  // as last measured by AdjustScaling
    std::string caption_;
    bool classicLayout_ = true;
    TXaxPos xAxisPos_ = xapBottom;
    TYaxPos yAxisPos_ = yapLeft;
    GridStyleType gridStyle_ = gsNone;
    TBakGndImg background_;
    std::optional<std::string> formImageName_;  // with its folder, until `IncludePath` is known

    MouseActMode mouseAction_ = zezave::maNone;
    bool mouseCursorFixed_ = false;
    zezave::ZoomStateType zoomState_ = zezave::zsNormal;
    std::optional<zezave::Drag> drag_;

    zezave::ShareLink sharing_{*this};

    // A setting that limits or overwrites another comes before it.
    ORV_PUBLISH(bool, AutoRedraw)
    ORV_PUBLISH_VIA(QByteArray, Caption, SetTitStr)
    ORV_PUBLISH_VIA(bool, ClassicLayout, SetLayout)
    ORV_PUBLISH(int, LRim)
    ORV_PUBLISH(int, RRim)
    ORV_PUBLISH(int, TRim)
    ORV_PUBLISH(int, BRim)
    ORV_PUBLISH_VIA(QByteArray, MinRangeX, SetMinRngX)
    ORV_PUBLISH_VIA(QByteArray, MinRangeY, SetMinRngY)
    ORV_PUBLISH_VIA(QByteArray, RangeLoX, SetBndLoX)
    ORV_PUBLISH_VIA(QByteArray, RangeHiX, SetBndHiX)
    ORV_PUBLISH_VIA(QByteArray, RangeLoY, SetBndLoY)
    ORV_PUBLISH_VIA(QByteArray, RangeHiY, SetBndHiY)
    ORV_PUBLISH_VIA(bool, LogScaleX, SetRcXLog)
    ORV_PUBLISH_VIA(bool, LogScaleY, SetRcYLog)
    ORV_PUBLISH_VIA(bool, Isometric, SetIsoMetric)
    ORV_PUBLISH_VIA(orv::axes::TXaxPos, XAxisPos, SetXAxPos)
    ORV_PUBLISH_VIA(orv::axes::TYaxPos, YAxisPos, SetYAxPos)
    ORV_PUBLISH_VIA(QByteArray, IdAbscissa, SetXUnits)
    ORV_PUBLISH_VIA(QByteArray, IdOrdinate, SetYUnits)
    ORV_PUBLISH_VIA(orv::axes::FigType, XLabelType, SetXLabType)
    ORV_PUBLISH_VIA(orv::axes::FigType, YLabelType, SetYLabType)
    ORV_PUBLISH_VIA(int, DecPlaceX, SetDecPlcX)
    ORV_PUBLISH_VIA(int, DecPlaceY, SetDecPlcY)
    ORV_PUBLISH_VIA(int, MinTickX, SetXNTick)
    ORV_PUBLISH_VIA(int, MinTickY, SetYNTick)
    ORV_PUBLISH(bool, ShortTicksX)
    ORV_PUBLISH(bool, ShortTicksY)
    ORV_PUBLISH_VIA(QByteArray, ScaleInscriptX, SetScaleInscrX)
    ORV_PUBLISH_VIA(QByteArray, ScaleInscriptY, SetScaleInscrY)
    ORV_PUBLISH(QByteArray, UserTickTextX)
    ORV_PUBLISH(QByteArray, UserTickTextY)
    ORV_PUBLISH_DATE_LABEL(DTXFormat)
    ORV_PUBLISH_DATE_LABEL(DTYFormat)
    ORV_PUBLISH(orv::zezave::styles::GridStyleType, GridStyle)
    ORV_PUBLISH(QByteArray, GridDx)
    ORV_PUBLISH(QByteArray, GridDy)
    ORV_PUBLISH_SUB(bool, BackGroundImg, IncludePath)
    ORV_PUBLISH_AS(QByteArray, BackGroundImg_Name, (*this), ImageName)
    ORV_PUBLISH_SUB(orv::zezave::styles::TBkgFill, BackGroundImg, FillMode)
    ORV_PUBLISH_VIA(QColor, WindColor, SetWindCol)
    ORV_PUBLISH_CHART_STYLE
    ORV_PUBLISH_CROSS_HAIR(CrossHair1)
    ORV_PUBLISH_CROSS_HAIR(CrossHair2)
    ORV_PUBLISH_CROSS_HAIR(CrossHair3)
    ORV_PUBLISH_CROSS_HAIR(CrossHair4)
    ORV_PUBLISH(orv::zezave::styles::MouseActMode, MouseAction)
    ORV_PUBLISH(bool, MouseCursorFixed)
    ORV_PUBLISH_REFERENCE(UseDataOf)
    ORV_PUBLISHED_END
};

}  // namespace orv

#undef ORV_PUBLISH_DATE_LABEL
#undef ORV_PUBLISH_CROSS_HAIR
