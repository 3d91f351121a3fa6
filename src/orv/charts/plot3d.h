// TPlot3D shows a matrix as a surface whose colours stand for its heights, in a cube with three scales.
//
//     auto* plot = new orv::TPlot3D(&window);
//     plot->GridMat().Resize(40, 40);
//     for (int row = 1; row <= 40; ++row)
//         for (int column = 1; column <= 40; ++column)
//             plot->GridMat().SetVal(column, row, std::sin(column / 6.0) * std::cos(row / 6.0));
//     plot->SetColorScaleLow(-1);
//     plot->SetColorScaleHigh(1);
//     plot->SetRange(0, 10, 0, 10, -1, 1);
//
// Columns run along X and rows along Y, and always fill the cube: the X and Y ranges only label the axes.
// The Z range says which heights lie at its bottom and its top; greater ones stick out. A height that is NaN
// or infinite leaves a hole.
//
// Setting a property repaints at once, unless `SuppressPaint` is set. A change of the matrix shows at the
// next `Paint`. The centre, the box, the frame and the export are those of `TCustomPlot3D`.
#pragma once

#include <orv/charts/common/customplot3d.h>
#include <orv/charts/plot3d/axes.h>
#include <orv/charts/plot3d/surface.h>
#include <orv/numerics/matrix.h>

#include <memory>

namespace orv {

/// A surface plot. It starts at 650 x 500 pixels, with a grid of one node and ranges of -1..1.
class TPlot3D : public TCustomPlot3D {
    Q_OBJECT

public:
    using MouseActMode = plot3d::MouseActMode;

    /// A plot that `owner` frees.
    explicit TPlot3D(TOwner owner = {});

    // ---- Data

    /// The heights. The plot has set the matrix's `OnChange`.
    TMatrix& GridMat() { return grid_; }
    const TMatrix& GridMat() const { return grid_; }

    /// Sets every height to 0 and repaints.
    void Clear();

    /// Holds all painting while it is set; clearing it paints once.
    bool SuppressPaint() const { return suppressPaint_; }
    void SetSuppressPaint(bool suppress) { Change(suppressPaint_, suppress); }

    /// Draws the plot, in the form designer as at run time.
    void Paint() override;

    // ---- Ranges. A low bound may be the greater one.

    /// Sets all six bounds. Two equal ones are moved apart by 0.5 each.
    void SetRange(double xLow, double xHigh, double yLow, double yHigh, double zLow, double zHigh);

    /// The values at the first column, the first row and the bottom. One that equals the high bound is
    /// lowered by 1.
    double RangeXLow() const { return axes_[p3skX].low; }
    double RangeYLow() const { return axes_[p3skY].low; }
    double RangeZLow() const { return axes_[p3skZ].low; }
    void SetRangeLowX(double low) { SetLow(p3skX, low); }
    void SetRangeLowY(double low) { SetLow(p3skY, low); }
    void SetRangeLowZ(double low) { SetLow(p3skZ, low); }

    /// The values at the last column, the last row and the top. One that equals the low bound is raised by 1.
    double RangeXHigh() const { return axes_[p3skX].high; }
    double RangeYHigh() const { return axes_[p3skY].high; }
    double RangeZHigh() const { return axes_[p3skZ].high; }
    void SetRangeHighX(double high) { SetHigh(p3skX, high); }
    void SetRangeHighY(double high) { SetHigh(p3skY, high); }
    void SetRangeHighZ(double high) { SetHigh(p3skZ, high); }

    // ---- View

    /// The tilt: 0 looks from above, 90 from the side, 180 from below; 60 at first. Angles are in degrees and
    /// are brought into 0..360; one that is not finite is ignored.
    double ViewAngleX() const { return view_.tilt; }
    void SetViewAngleX(double angle) { SetViewAngles(angle, view_.turn); }

    /// The turn about the upright axis; 15 at first.
    double ViewAngleZ() const { return view_.turn; }
    void SetViewAngleZ(double angle) { SetViewAngles(view_.tilt, angle); }

    /// Sets both angles with one repaint.
    void SetViewAngles(double angleX, double angleZ);

    /// The size of the cube, limited to 0.001..3; at 1 an edge is 300 pixels long.
    double Magnification() const { return GetMagnify(); }
    double GetMagnify() const { return view_.magnification; }
    void SetMagnify(double magnification);

    /// Stretch the cube, with all that is in it, along one axis; 1 at first.
    double ScaleFactX() const { return view_.stretch[p3skX]; }
    double ScaleFactY() const { return view_.stretch[p3skY]; }
    double ScaleFactZ() const { return view_.stretch[p3skZ]; }
    void SetSclX(double factor) { Store(view_.stretch[p3skX], factor); }
    void SetSclY(double factor) { Store(view_.stretch[p3skY], factor); }
    void SetSclZ(double factor) { Store(view_.stretch[p3skZ], factor); }

    /// Sets the scale factors for a picture that can be read at once. Columns and rows are spaced alike, the
    /// longer side of the grid along a whole edge of the box. Heights beyond the Z range press the box down
    /// with them, until box and surface together stand no higher than the box alone. Then all three factors
    /// shrink alike, where need be, until box, surface and labels lie inside the control, about the present
    /// centre and at the present magnification; none grows beyond 1. In a control too small for the labels
    /// the box alone is fitted; about a centre too near the edge nothing fits, and the factors keep their
    /// proportion at full size. It leaves the ranges alone.
    void AutoScale();

    /// Centres the plot, sets magnification and scale factors to 1, the tilt to 66 and the turn to 135.
    void Reset();

    /// What a drag does; `maRotate` at first.
    MouseActMode MouseAction() const { return mouseAction_; }
    void SetMouseAction(MouseActMode action) { mouseAction_ = action; }

    // ---- Colours

    /// The colour of a cell of this height.
    TColor CalcColorCoding(double value) const { return style_.colors.ColorOf(value); }

    /// The heights that have `ColorLow` and `ColorHigh`; 0 and 100 at first. A value that would not leave
    /// the low one below the high one is ignored, so the order of setting them matters.
    double ColorScaleLow() const { return GetColorScaleLow(); }
    double ColorScaleHigh() const { return GetColorScaleHigh(); }
    double GetColorScaleLow() const { return style_.colors.low; }
    double GetColorScaleHigh() const { return style_.colors.high; }
    void SetColorScaleLow(double height);
    void SetColorScaleHigh(double height);

    /// The colours at the low end, the middle and the high end of that scale; black, blue and yellow at
    /// first.
    TColor ColorLow() const { return style_.colors.lowColor; }
    TColor ColorMid() const { return style_.colors.midColor; }
    TColor ColorHigh() const { return style_.colors.highColor; }
    void SetColorFillLow(TColor color) { Store(style_.colors.lowColor, color); }
    void SetColorFillMid(TColor color) { Store(style_.colors.midColor, color); }
    void SetColorFillHigh(TColor color) { Store(style_.colors.highColor, color); }

    /// Whether `ColorMid` takes part; at first it does not.
    TColorCodingMode ColorCodingMode() const { return style_.colors.mode; }
    void SetColorCodingMode(TColorCodingMode mode) { Change(style_.colors.mode, mode); }

    /// Whether a cell is coloured by the mean of its corners; at first the highest one counts.
    bool ColorCodeAvg() const { return style_.byMean; }
    void SetColorCodeAvg(bool byMean) { Change(style_.byMean, byMean); }

    /// Whether the cells are outlined, as they are at first.
    bool MeshVisible() const { return style_.meshVisible; }
    void SetMeshVisible(bool visible) { Change(style_.meshVisible, visible); }

    /// The colour of those outlines.
    TColor ColorMesh() const { return style_.meshColor; }
    void SetColorMesh(TColor color) { Store(style_.meshColor, color); }

    /// The colour of the background.
    TColor ColorBakGnd() const { return background_; }
    void SetColorBakGnd(TColor color) { Store(background_, color); }

    // ---- Scales

    /// Whether an axis has ticks and labels.
    bool VisibleXCoords() const { return axes_[p3skX].visible; }
    bool VisibleYCoords() const { return axes_[p3skY].visible; }
    bool VisibleZCoords() const { return axes_[p3skZ].visible; }
    void SetVisibleXAx(bool visible) { Store(axes_[p3skX].visible, visible); }
    void SetVisibleYAx(bool visible) { Store(axes_[p3skY].visible, visible); }
    void SetVisibleZAx(bool visible) { Store(axes_[p3skZ].visible, visible); }

    /// Their colour; red, blue and black at first.
    TColor ColorXCoords() const { return axes_[p3skX].color; }
    TColor ColorYCoords() const { return axes_[p3skY].color; }
    TColor ColorZCoords() const { return axes_[p3skZ].color; }
    void SetColorXax(TColor color) { Store(axes_[p3skX].color, color); }
    void SetColorYax(TColor color) { Store(axes_[p3skY].color, color); }
    void SetColorZax(TColor color) { Store(axes_[p3skZ].color, color); }

    /// The least number of ticks, limited to 2..20; 3 at first.
    int MinTickX() const { return axes_[p3skX].minTicks; }
    int MinTickY() const { return axes_[p3skY].minTicks; }
    int MinTickZ() const { return axes_[p3skZ].minTicks; }
    void SetNTicksX(int count) { SetMinTicks(p3skX, count); }
    void SetNTicksY(int count) { SetMinTicks(p3skY, count); }
    void SetNTicksZ(int count) { SetMinTicks(p3skZ, count); }

    /// The decimals of the labels, up to 12; -1 for the exponent form, -2 to suit the range. At first 1, 1
    /// and 2. A label has up to 14 characters: it loses decimals, and if that is not enough, or would leave
    /// no digit of its value, it takes the exponent form. Where neighbouring labels would read the same, the
    /// axis takes the fewest more places that tell them apart; the setting keeps its value.
    int DecPlaceX() const { return axes_[p3skX].decimals; }
    int DecPlaceY() const { return axes_[p3skY].decimals; }
    int DecPlaceZ() const { return axes_[p3skZ].decimals; }
    void SetDecPlaceX(int decimals) { SetDecimals(p3skX, decimals); }
    void SetDecPlaceY(int decimals) { SetDecimals(p3skY, decimals); }
    void SetDecPlaceZ(int decimals) { SetDecimals(p3skZ, decimals); }

    // ---- Events. The first three also fire for an export.

    /// Before each cell, from the far ones to the near ones.
    plot3d::TBeforeRenderPolygonEvent OnBeforeRenderPolygon;
    /// Before each label. Where two labels would overlap, the one nearer the corner at which the X and Y
    /// axes meet is then left out.
    plot3d::Tp3BeforeDrawScaleLabelEvent OnBeforeDrawScaleLabel;
    /// After surface, box and axes, before the frame.
    plot3d::TRenderEvent OnDataRendered;
    /// At each step of a drag.
    plot3d::TMouseActionEvent OnMouseAction;
    /// At each move of the mouse, with a node that lies within 17 pixels of it at a magnification of 1.
    plot3d::TMouseMoveOverPlotEvent OnMouseMoveOverPlot;

protected:
    void DrawPicture(TCanvas& canvas) override;
    void BeginDrag() override { dragView_ = view_; }
    void DragView(TShiftState shift, TPoint back) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void Loaded() override;

private:
    void SetLow(TP3ScaleKind kind, double low);
    void SetHigh(TP3ScaleKind kind, double high);
    void SetMinTicks(TP3ScaleKind kind, int count);
    void SetDecimals(TP3ScaleKind kind, int decimals);

    // The common factor by which `stretch` must shrink for box, surface and labels to fit in the control,
    // when together they reach from `bottom` to `top` in z, already stretched.
    double ShrinkToFit(const cube::Triple& stretch, double bottom, double top) const;
    void GridMatChanged() { surface_.reset(); }
    void ProjectGrid();
    void InitGraf(TCanvas& canvas) const;
    void ConstructDataBmp(TCanvas& canvas);
    plot3d::Surface::CellHook CellHook();
    plot3d::LabelHook LabelHook();
    void MouseActionMove(TShiftState shift);
    void MouseMoveOverPlot(TShiftState shift, TPoint mouse);

    TMatrix grid_{1, 1};
    // As last drawn, or none since the grid has changed. A drawing holds a share, since its handlers may
    // change the grid.
    std::shared_ptr<const plot3d::Surface> surface_;
    plot3d::View view_;
    plot3d::View dragView_;
    plot3d::SurfaceStyle style_;
    std::array<plot3d::Axis, 3> axes_{{{.color = clRed}, {.color = clBlue}, {.decimals = 2}}};
    TColor background_ = clWhite;
    MouseActMode mouseAction_ = plot3d::maRotate;
    bool suppressPaint_ = false;

    ORV_PUBLISH(QColor, ColorBakGnd)
    ORV_PUBLISH(bool, ColorCodeAvg)
    ORV_PUBLISH_VIA(QColor, ColorXCoords, SetColorXax)
    ORV_PUBLISH_VIA(QColor, ColorYCoords, SetColorYax)
    ORV_PUBLISH_VIA(QColor, ColorZCoords, SetColorZax)
    ORV_PUBLISH(QColor, ColorMesh)
    ORV_PUBLISH_VIA(QColor, ColorHigh, SetColorFillHigh)
    ORV_PUBLISH_VIA(QColor, ColorMid, SetColorFillMid)
    ORV_PUBLISH_VIA(QColor, ColorLow, SetColorFillLow)
    ORV_PUBLISH(QByteArray, ColorScaleHigh)
    ORV_PUBLISH(QByteArray, ColorScaleLow)
    ORV_PUBLISH(orv::plot3d::TColorCodingMode, ColorCodingMode)
    ORV_PUBLISH(int, DecPlaceX)
    ORV_PUBLISH(int, DecPlaceY)
    ORV_PUBLISH(int, DecPlaceZ)
    ORV_PUBLISH(bool, MeshVisible)
    ORV_PUBLISH_VIA(QByteArray, Magnification, SetMagnify)
    ORV_PUBLISH(orv::plot3d::MouseActMode, MouseAction)
    ORV_PUBLISH_VIA(int, MinTickX, SetNTicksX)
    ORV_PUBLISH_VIA(int, MinTickY, SetNTicksY)
    ORV_PUBLISH_VIA(int, MinTickZ, SetNTicksZ)
    ORV_PUBLISH_VIA(QByteArray, RangeXLow, SetRangeLowX)
    ORV_PUBLISH_VIA(QByteArray, RangeYLow, SetRangeLowY)
    ORV_PUBLISH_VIA(QByteArray, RangeZLow, SetRangeLowZ)
    ORV_PUBLISH_VIA(QByteArray, RangeXHigh, SetRangeHighX)
    ORV_PUBLISH_VIA(QByteArray, RangeYHigh, SetRangeHighY)
    ORV_PUBLISH_VIA(QByteArray, RangeZHigh, SetRangeHighZ)
    ORV_PUBLISH_VIA(QByteArray, ScaleFactX, SetSclX)
    ORV_PUBLISH_VIA(QByteArray, ScaleFactY, SetSclY)
    ORV_PUBLISH_VIA(QByteArray, ScaleFactZ, SetSclZ)
    ORV_PUBLISH(QByteArray, ViewAngleX)
    ORV_PUBLISH(QByteArray, ViewAngleZ)
    ORV_PUBLISH_VIA(bool, VisibleXCoords, SetVisibleXAx)
    ORV_PUBLISH_VIA(bool, VisibleYCoords, SetVisibleYAx)
    ORV_PUBLISH_VIA(bool, VisibleZCoords, SetVisibleZAx)
    ORV_PUBLISHED_END
};

}  // namespace orv
