// The choices that a Cartesian chart offers for its grid, its background image and the mouse.
#pragma once

#include <orv/runtime/enums.h>

namespace orv::zezave::styles {
ORV_ENUM_NAMESPACE

/// What the grid is made of.
enum GridStyleType {
    gsNone,
    gsPoints,  ///< One pixel where two lines would cross.
    gsVertLines,
    gsHorizLines,
    gsLines,
    gsHorizDotLines,
    gsVertDotLines,
    gsDotLines,
};
ORV_ENUM(GridStyleType)

/// How a background image covers the plot area.
enum TBkgFill {
    bfSimple,   ///< Once, at its own size, in the top left corner.
    bfStretch,  ///< Stretched over all of it.
    bfTile,     ///< Repeated.
};
ORV_ENUM(TBkgFill)

/// What dragging with the left mouse button does.
enum MouseActMode {
    maNone,
    maPan,          ///< Moves the view.
    maZoomWind,     ///< Zooms into a window; drawn downwards or leftwards, it mirrors that axis.
    maZoomWindPos,  ///< Zooms into a window and keeps the direction of the axes.
    maZoomDrag,     ///< Zooms about the centre: in to the right and upwards, out the other way.
    maPanHoriz,     ///< Moves the view along X.
    maPanVert,      ///< Moves the view along Y.
    maDragCrossH,   ///< Moves the nearest cross-hair.
    maDragLabel,    ///< Moves the nearest text label.
};
ORV_ENUM(MouseActMode)

}  // namespace orv::zezave::styles

namespace orv {

ORV_USING_ENUM(zezave::styles::GridStyleType)
ORV_USING_ENUM(zezave::styles::TBkgFill)

// Other controls have mouse modes of the same names.
namespace zezave {
ORV_USING_ENUM(styles::MouseActMode)
}

}  // namespace orv
