// The cross-hairs of the Cartesian and of the polar chart.
//
// A chart has four. They are laid over the finished picture, so moving one draws no item again, and they
// appear in no export. Every setter reports through `OnChange`, which the chart answers with a repaint.
//
//     chart.CrossHair1().SetMode(zezave::chBoth);
//     chart.CrossHairSetPos(1, 2.5, 0.7);
#pragma once

#include <orv/charts/common/pixels.h>
#include <orv/gui/canvas.h>
#include <orv/runtime/enums.h>
#include <orv/runtime/subobject.h>

namespace orv::zezave::crosshair {
ORV_ENUM_NAMESPACE

/// The lines that a cross-hair of the Cartesian chart shows.
enum TCrossHMode { chOff, chHoriz, chVert, chBoth };
ORV_ENUM(TCrossHMode)

}  // namespace orv::zezave::crosshair

namespace orv::polchart::crosshair {
ORV_ENUM_NAMESPACE

/// The lines that a cross-hair of the polar chart shows.
enum TpcCrossHMode {
    chOff,
    chOrtho,  ///< A horizontal and a vertical line.
    chPolar,  ///< A ray and a circle.
};
ORV_ENUM(TpcCrossHMode)

}  // namespace orv::polchart::crosshair

namespace orv {

namespace zezave {
ORV_USING_ENUM(crosshair::TCrossHMode)
}
namespace polchart {
ORV_USING_ENUM(crosshair::TpcCrossHMode)
}

/// Everything that can be set on a cross-hair.
template <class Mode>
struct CrossHairSettings {
    double x = 0;  ///< The radius on a polar chart.
    double y = 0;  ///< The angle on a polar chart.
    TColor color = clBlack;
    Mode mode = Mode::chOff;
    TPenStyle lineType = psSolid;
    int lineWidth = 1;
};

/// What the cross-hairs of both charts have in common.
template <class ModeEnum>
class BasicCrossHair : public SubObject<CrossHairSettings<ModeEnum>> {
public:
    using ModeType = ModeEnum;

    /// The colour of the lines.
    TColor Color() const { return this->Settings().color; }
    void SetCrossHColor(TColor value) { this->Store(this->Settings().color, value); }
    void SetColor(TColor value) { SetCrossHColor(value); }

    /// Which lines are shown; `chOff` at first.
    ModeType Mode() const { return this->Settings().mode; }
    void SetCrossHMode(ModeType value) { this->Store(this->Settings().mode, value); }
    void SetMode(ModeType value) { SetCrossHMode(value); }

    /// The pen style of the lines.
    TPenStyle LineType() const { return this->Settings().lineType; }
    void SetCrossHLineType(TPenStyle value) { this->Store(this->Settings().lineType, value); }
    void SetLineType(TPenStyle value) { SetCrossHLineType(value); }

    /// The width of the lines in pixels.
    int LineWid() const { return this->Settings().lineWidth; }
    void SetCrossHLineWid(int value) { this->Store(this->Settings().lineWidth, value); }
    void SetLineWid(int value) { SetCrossHLineWid(value); }
};

/// A cross-hair of the Cartesian chart.
class TCrossHair : public BasicCrossHair<zezave::TCrossHMode> {
public:
    /// The position along the X axis.
    double PosX() const { return Settings().x; }
    void SetCrossHPosX(double value) { Store(Settings().x, value); }
    void SetPosX(double value) { SetCrossHPosX(value); }

    /// The position along the Y axis.
    double PosY() const { return Settings().y; }
    void SetCrossHPosY(double value) { Store(Settings().y, value); }
    void SetPosY(double value) { SetCrossHPosY(value); }
};

/// A cross-hair of the polar chart.
class TpcCrossHair : public BasicCrossHair<polchart::TpcCrossHMode> {
public:
    /// The radius of the position.
    double PosRad() const { return Settings().x; }
    void SetCrossHPosRad(double value) { Store(Settings().x, value); }
    void SetPosRad(double value) { SetCrossHPosRad(value); }

    /// The angle of the position, in the chart's unit.
    double PosPhi() const { return Settings().y; }
    void SetCrossHPosPhi(double value) { Store(Settings().y, value); }
    void SetPosPhi(double value) { SetCrossHPosPhi(value); }

    /// Sets both coordinates and reports one change.
    void SetPosition(double rad, double phi) {
        Settings().x = rad;
        SetCrossHPosPhi(phi);
    }
};

/// Which straight lines of a cross-hair are shown.
struct CrossLines {
    bool horizontal = false;
    bool vertical = false;
};

constexpr CrossLines LinesOf(zezave::TCrossHMode mode) {
    using enum zezave::TCrossHMode;
    return {mode == chHoriz || mode == chBoth, mode == chVert || mode == chBoth};
}

constexpr CrossLines LinesOf(polchart::TpcCrossHMode mode) {
    return {mode == polchart::chOrtho, mode == polchart::chOrtho};
}

/// Draws the lines through `at` from one side of `frame`, the pixels of the frame lines, to the other,
/// with the canvas's pen, which is `lineWidth` wide. A line that would touch a parallel side is left
/// out. The caller clips the canvas to the inside of the frame.
void DrawCrossLines(TCanvas& canvas, CrossLines lines, TPoint at, int lineWidth, const PixelArea& frame);

}  // namespace orv
