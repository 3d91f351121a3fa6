// TPolChart, a chart in polar coordinates.
//
// Every point is a radius and an angle. `RangeLow` lies at the pole and `RangeHigh` on the outer circle of
// the grid; a radius before `RangeLow` is drawn at the pole. Angles are in degrees unless `UseDegrees` is
// cleared, and at first run **clockwise** from the right. The pole is a pixel of the control and does not
// follow a change of size: call `CentezEzave` for that.
//
//     auto* chart = new orv::TPolChart(&window);
//     chart->SetBounds(0, 0, 400, 400);
//     chart->SetMagFactor(0.85);  // leaves room for the labels of the angles
//     chart->MoveTo(0, 0);
//     for (int phi = 0; phi <= 720; ++phi) chart->DrawTo(phi / 720.0, phi);
//     chart->CentezEzave();       // also shows the items
//
// The drawing commands, the queries, the cross-hairs and the text labels are described in
// <orv/charts/common/basicchart.h>; colours, export and printing in <orv/charts/common/customchart.h>.
#pragma once

#include <orv/charts/common/basicchart.h>
#include <orv/charts/polchart/polargrid.h>
#include <orv/charts/polchart/polarmap.h>
#include <orv/charts/polchart/types.h>

#include <functional>
#include <optional>
#include <string>

#define ORV_PUBLISH_POLAR_CROSS_HAIR(Object)                               \
    ORV_PUBLISH_SUB(QByteArray, Object, PosRad)                            \
    ORV_PUBLISH_SUB(QByteArray, Object, PosPhi)                            \
    ORV_PUBLISH_SUB(QColor, Object, Color)                                 \
    ORV_PUBLISH_SUB(orv::polchart::crosshair::TpcCrossHMode, Object, Mode) \
    ORV_PUBLISH_SUB(orv::pentypes::TPenStyle, Object, LineType)            \
    ORV_PUBLISH_SUB(int, Object, LineWid)

namespace orv {

/// The types that the polar chart shares with the Cartesian one, under its own names.
using TpcTxtLblMode = TTxtLblMode;
using TpcMouseBoxState = MouseBoxStateType;
using TpcRFrameStyle = TRFrameStyle;
using TpcShadowStyle = TShadowStyle;
using TpcTextBkg = TTextBkg;
using TpcMouseMoveInChartEvent = TMouseMoveInChartEvent;
using TpcZoomPanEvent = TZoomPanEvent;
using TpcCrossHairMoveEvent = std::function<void(TObject& sender, TpcCrossHair& whichCrossHair)>;
using TpcTextLabelMoveEvent = std::function<void(TObject& sender, TpcTextLabel& whichTextLabel)>;

/// Announces a scale label at its anchor (chartX, chartY). The handler may change the text, or empty it to
/// leave the label out. If it points `canvas` elsewhere, the rest of the data layer is drawn there.
using TpcBeforeDrawScaleLabelEvent =
    std::function<void(TObject& sender, TCanvas*& canvas, polchart::TpcScaleKind scaleType,
                       std::string& currentTickLabel, int chartX, int chartY)>;

/// Offers the canvas for drawing. Subtracting (left, top) from a pixel of the control gives that of the
/// canvas.
using TpcRenderEvent = std::function<void(TObject& sender, TCanvas*& canvas, int top, int left)>;

/// The polar chart.
class TPolChart : public BasicChart<polchart::TpcItem> {
    Q_OBJECT

public:
    /// The limits of `MagFactor`.
    static constexpr double kLeastMagnification = 0.01;
    static constexpr double kGreatestMagnification = 1000;

    /// A chart of 240 by 160 pixels for radii from 0 to 1, with the pole in its middle.
    explicit TPolChart(TOwner owner = {});

    /// Called before each label of the two scales is drawn.
    TpcBeforeDrawScaleLabelEvent OnBeforeDrawScaleLabel;
    /// Called when grid, items and text labels have been drawn, on the screen and in exports alike.
    TpcRenderEvent OnDataRendered;

    // The mapping. A value that is not a number is ignored, and so is an infinite bound.

    /// The radius at the pole. Setting it to `RangeHigh` moves that up by 1.
    double RangeLow() const { return view_.rangeLow; }
    void SetRangeLow(double value);

    /// The radius at the outer circle; below `RangeLow` it reverses the scale. Setting it to `RangeLow`
    /// moves that down by 1.
    double RangeHigh() const { return view_.rangeHigh; }
    void SetRangeHigh(double value);

    /// The column of the pole, at most one width outside the control.
    int CenterX() const { return view_.pole.X; }
    void SetCentX(int value) { SetPoleCoordinate(view_.pole.X, value, Width()); }

    /// The row of the pole, at most one height outside the control.
    int CenterY() const { return view_.pole.Y; }
    void SetCentY(int value) { SetPoleCoordinate(view_.pole.Y, value, Height()); }

    /// The diameter of the outer circle as a multiple of the chart's shorter side.
    double MagFactor() const { return view_.magnification; }
    void SetMagnify(double value);

    /// Whether angles are degrees or radians. A change converts neither the items nor `AngleOffset`.
    bool UseDegrees() const { return GetUseDeg(); }
    bool GetUseDeg() const { return view_.degrees; }
    void SetUseDeg(bool value) { Remap(view_.degrees, value); }

    /// An angle of up to half a turn either way that is added to all others. With -90 degrees, a
    /// clockwise chart has north at the top.
    double AngleOffset() const { return view_.angleOffset; }
    void SetAngleOffset(double value);

    /// The direction in which angles grow.
    polchart::TpcRotationDir RotationDir() const { return GetRotMode(); }
    polchart::TpcRotationDir GetRotMode() const;
    void SetRotMode(polchart::TpcRotationDir value) {
        Remap(view_.clockwise, value == polchart::rdClockwise);
    }

    /// Sets `ShadowWidth`.
    void SetF3DRim(int value) { SetShadowWidth(value); }

    /// Moves the pole to the middle of the chart, making room for a scale at the side, and shows the items.
    /// Where that place would take the grid, the labels of its rays or its scale past the frame, as in a
    /// chart higher than wide, and they fit across, the pole moves just far enough to keep them 2 pixels
    /// clear of it.
    void CentezEzave();

    void AdjustScaling() override;
    /// From a radius and an angle to the nearest pixel.
    void R2M(double rad, double phi, int& x, int& y) const override;
    /// From a pixel to a radius and an angle from 0 up to, but not including, a full turn.
    void M2R(int x, int y, double& rad, double& phi) const override;

    // The grid. Its labels lie wholly inside the frame: one whose place is beyond it moves in, and of two
    // that would then cover each other the one farther from the pole is left out.

    /// The angle between two rays, always in degrees. It is the nearest of the `RayAngleSteps`.
    int AngleBtwRays() const { return grid_.rayStep; }
    void SetAngleRays(int value);

    /// The rays.
    polchart::TpcGridStyleAng GridStyleAngular() const { return grid_.rays; }
    void SetGridStyleAng(polchart::TpcGridStyleAng value) { Store(grid_.rays, value); }

    /// The circles.
    polchart::TpcGridStyleRad GridStyleRadial() const { return grid_.circles; }
    void SetGridStyleRad(polchart::TpcGridStyleRad value) { Store(grid_.circles, value); }

    /// The labels of the rays.
    polchart::TpcAngLabelMode LabelModeAngular() const { return grid_.angleLabels; }
    void SetAngLabelMode(polchart::TpcAngLabelMode value) { Store(grid_.angleLabels, value); }

    /// The labels of the circles.
    polchart::TpcRadLabelMode LabelModeRadial() const { return grid_.radiusLabels; }
    void SetRadLabelMode(polchart::TpcRadLabelMode value) { Store(grid_.radiusLabels, value); }

    /// The decimals, 0 to 3, of labels in radians. Where neighbouring rays would read the same, their
    /// labels take the fewest more places that tell them apart; the setting keeps its value. So do the
    /// radius labels.
    int DecPlacePhi() const { return grid_.angleDecimals; }
    void SetDecPlcPhi(int value);

    /// The decimals, up to 12, of the radius labels; -1 gives an exponent of two digits, or as many as it
    /// needs, and -2 one of four.
    int DecPlaceRad() const { return grid_.radiusDecimals; }
    void SetDecPlcRad(int value);

    // Drawing.

    /// Records a filled circle around the pole.
    void PoleCircle(double rad);

    void ConstructChartBmp(TCanvas& canvas) override;
    void InitGraf(TCanvas& canvas, int left, int top) override;

    /// The position of cross-hair 1 to 4; 0 for another number. The setters draw no item again.
    double GetCHPosRad(int index) const { return CrossHairPos(index).x; }
    double GetCHPosPhi(int index) const { return CrossHairPos(index).y; }
    void SetCHPosRad(int index, double value) { CrossHairSetPos(index, value, GetCHPosPhi(index)); }
    void SetCHPosPhi(int index, double value) { CrossHairSetPos(index, GetCHPosRad(index), value); }

    // The mouse.

    /// What dragging with the left button does.
    polchart::TpcMouseActMode MouseAction() const { return mouseAction_; }
    void SetMouseAction(polchart::TpcMouseActMode value) { mouseAction_ = value; }

    /// The last position of the mouse inside the chart area.
    double GetMousePosRad() const { return MousePos().x; }
    double GetMousePosPhi() const { return MousePos().y; }

    /// Waits, with `MouseAction` off, until the user has drawn a rectangle, and gives its corners in the
    /// order drawn. Returns false and writes nothing after the right button or `MouseBoxAbort`, or when
    /// the chart is destroyed or the application quits meanwhile.
    bool MouseBox(double& rad1, double& phi1, double& rad2, double& phi2);

protected:
    void Resize() override;

private:
    /// A drag with the left button, and what it found when the button went down.
    struct Drag {
        TPoint from;
        TPoint pole;
        double magnification;
        int crossHair;
        int textLabel;
        TPoint last;  ///< where the pointer was last followed
    };

    PixelArea PlotArea() const override;
    TCanvas& DrawGrid(TCanvas& canvas, TPoint shift) override;
    void DrawItems(ItemPainter& painter, const Item* start) override;
    void FinishData(TCanvas& canvas, TPoint origin) override;
    void DrawCrossHair(TCanvas& canvas, const TpcCrossHair& crossHair) override;
    PixelArea FrameLines() const override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void FollowMouse(TShiftState shift, int x, int y) override;
    void BeginDrag(TPoint pointer);
    void ContinueDrag(TPoint pointer);
    void DragView(TPoint moved);

    template <class Value>
    void Remap(Value& setting, Value value) {
        setting = value;
        AdjustScaling();
        StyleChanged(*this);
    }
    void SetPoleCoordinate(int& coordinate, int value, int size);
    void SetBound(double& bound, double value, double& partner, double partnerStep);

    polchart::PolarView view_;
    polchart::PolarMap map_;
    polchart::GridLayout grid_;
    polchart::TpcMouseActMode mouseAction_ = polchart::maNone;
    std::optional<Drag> drag_;

    ORV_PUBLISH(bool, AutoRedraw)
    ORV_PUBLISH(QByteArray, RangeLow)
    ORV_PUBLISH(QByteArray, RangeHigh)
    ORV_PUBLISH_VIA(int, CenterX, SetCentX)
    ORV_PUBLISH_VIA(int, CenterY, SetCentY)
    ORV_PUBLISH_VIA(QByteArray, MagFactor, SetMagnify)
    ORV_PUBLISH_VIA(bool, UseDegrees, SetUseDeg)
    ORV_PUBLISH(QByteArray, AngleOffset)
    ORV_PUBLISH_VIA(orv::polchart::TpcRotationDir, RotationDir, SetRotMode)
    ORV_PUBLISH_VIA(int, AngleBtwRays, SetAngleRays)
    ORV_PUBLISH_VIA(orv::polchart::TpcGridStyleAng, GridStyleAngular, SetGridStyleAng)
    ORV_PUBLISH_VIA(orv::polchart::TpcGridStyleRad, GridStyleRadial, SetGridStyleRad)
    ORV_PUBLISH_VIA(orv::polchart::TpcAngLabelMode, LabelModeAngular, SetAngLabelMode)
    ORV_PUBLISH_VIA(orv::polchart::TpcRadLabelMode, LabelModeRadial, SetRadLabelMode)
    ORV_PUBLISH_VIA(int, DecPlacePhi, SetDecPlcPhi)
    ORV_PUBLISH_VIA(int, DecPlaceRad, SetDecPlcRad)
    ORV_PUBLISH_CHART_STYLE
    ORV_PUBLISH_POLAR_CROSS_HAIR(CrossHair1)
    ORV_PUBLISH_POLAR_CROSS_HAIR(CrossHair2)
    ORV_PUBLISH_POLAR_CROSS_HAIR(CrossHair3)
    ORV_PUBLISH_POLAR_CROSS_HAIR(CrossHair4)
    ORV_PUBLISH(orv::polchart::TpcMouseActMode, MouseAction)
    ORV_PUBLISHED_END
};

namespace polchart {

/// Puts `TPolChart` on the palette.
void Register();

}  // namespace polchart

}  // namespace orv

#undef ORV_PUBLISH_POLAR_CROSS_HAIR
