// The enumerations and events of the surface plot.
#pragma once

#include <orv/gui/canvas.h>
#include <orv/gui/controltypes.h>

#include <array>
#include <functional>
#include <string>

namespace orv::plot3d {
ORV_ENUM_NAMESPACE

/// The colours that heights run through.
enum TColorCodingMode {
    ccmTwoColors,   ///< From `ColorLow` to `ColorHigh`.
    ccmThreeColors  ///< From `ColorLow` over `ColorMid` to `ColorHigh`.
};
ORV_ENUM(TColorCodingMode)

/// What dragging with the left button does. The full width or height of the control is a full turn.
enum MouseActMode {
    maNone,        ///< Nothing.
    maRotate,      ///< Sideways turns the plot, up and down tilts it.
    maZoom,        ///< Up magnifies.
    maRotAndZoom,  ///< As `maRotate`; the right button zooms.
    maPan,         ///< Moves the centre.
    maRotXOnly,    ///< Only tilts, in the sense opposite to that of `maRotate`.
    maRotZOnly     ///< Only turns.
};
ORV_ENUM(MouseActMode)

/// One of the three axes.
enum TP3ScaleKind { p3skX, p3skY, p3skZ };

/// The pixels of the nodes (column, row), (column + 1, row), (column + 1, row + 1) and (column, row + 1).
using TQuad = std::array<TPoint, 4>;

/// A drag has changed the view, which is about to be drawn. What the handler writes is used as it is.
using TMouseActionEvent = std::function<void(TObject& sender, int& centerX, int& centerY, double& rotXAngle,
                                             double& rotZAngle, double& magnification, TShiftState shift)>;

/// Reports the column and the row of the node under the mouse; both are 0 unless `overPlot`.
using TMouseMoveOverPlotEvent =
    std::function<void(TObject& sender, bool overPlot, TShiftState shift, int mouseCellX, int mouseCellY)>;

/// A cell is about to be drawn. The handler may change its colour, draw it itself and set `handled`, or point
/// `canvas` at another one, which then takes the rest of the surface, the box and the axes.
using TBeforeRenderPolygonEvent = std::function<void(TObject& sender, TCanvas*& canvas, bool& handled,
                                                     int cellX, int cellY, const TQuad& quad, TColor& color)>;

/// The tick at (`chartX`, `chartY`) is about to be labelled. The handler may change the text, or point
/// `canvas` at another one, which then takes the rest of this axis. A label that would overlap another is
/// then left out, the one nearer the corner where the X and Y axes meet.
using Tp3BeforeDrawScaleLabelEvent =
    std::function<void(TObject& sender, TCanvas*& canvas, TP3ScaleKind scaleType,
                       std::string& currentTickLabel, int chartX, int chartY)>;

/// Lets the host add to the picture.
using TRenderEvent = std::function<void(TObject& sender, TCanvas& canvas)>;

/// Puts `TPlot3D` on the palette.
void Register();

}  // namespace orv::plot3d

namespace orv {

ORV_USING_ENUM(plot3d::TColorCodingMode)
ORV_USING_ENUM(plot3d::TP3ScaleKind)
using plot3d::TQuad;

}  // namespace orv
