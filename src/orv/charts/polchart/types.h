// The enumerations of the polar chart. They are in `orv::polchart`, since the Cartesian chart uses some of
// the same names for values of its own.
#pragma once

#include <orv/runtime/enums.h>

#include <array>

namespace orv::polchart {
ORV_ENUM_NAMESPACE

/// The circles of the grid: the outer one alone, or with the four inner ones.
enum TpcGridStyleRad {
    gsRadNone,
    gsRadOuterDots,
    gsRadOuterSolid,
    gsRadBothDots,
    gsRadBothSolid,
    gsRadBothMixed,  ///< The outer circle solid, the inner ones dotted.
};
ORV_ENUM(TpcGridStyleRad)

/// The rays of the grid.
enum TpcGridStyleAng { gsAngNone, gsAngDots, gsAngSolid };
ORV_ENUM(TpcGridStyleAng)

/// How the rays are labelled. This is independent of the unit of the data.
enum TpcAngLabelMode {
    almNone,
    almDegrees,
    almRadians,
    almMultiPi,  ///< As fractions of pi.
};
ORV_ENUM(TpcAngLabelMode)

/// Where the vertical scale of the radius stands: left of the grid, through the pole, or right of it.
enum TpcRadLabelMode { rlmNone, rlmVertLeft, rlmVertCenter, rlmVertRight };
ORV_ENUM(TpcRadLabelMode)

/// The direction in which angles grow on the screen.
enum TpcRotationDir { rdClockwise, rdCounterCW };
ORV_ENUM(TpcRotationDir)

/// What dragging with the left button does.
enum TpcMouseActMode {
    maNone,
    maPan,         ///< Moves the pole.
    maZoomDrag,    ///< Upwards enlarges, downwards reduces.
    maPanHoriz,    ///< Moves the pole sideways only.
    maPanVert,     ///< Moves the pole up and down only.
    maDragCrossH,  ///< Moves the nearest `chOrtho` cross-hair, or else the first.
    maDragLabel,   ///< Moves the nearest text label.
};
ORV_ENUM(TpcMouseActMode)

/// The scale that a label belongs to: the radius or the angle.
enum TpcScaleKind { sckRad, sckPhi };

/// The angles in degrees that can lie between two rays of the grid.
inline constexpr std::array RayAngleSteps{10, 12, 15, 18, 20, 30, 36, 45, 60, 90, 120, 180, 360};

}  // namespace orv::polchart
