// The enumerations and the item record of the rotatable plot. The 2D charts have types of the same names
// with other values, so these are written `rot3d::tkLine` and `rot3d::TDrawCan`.
#pragma once

#include <orv/runtime/color.h>
#include <orv/runtime/enums.h>

#include <cstdint>

namespace orv::rot3d {
ORV_ENUM_NAMESPACE

/// What dragging with the left button does. The full width or height of the control is a full turn.
enum MouseActMode {
    maNone,        ///< Nothing.
    maRotate,      ///< Sideways changes `ViewAngleX`, up and down `ViewAngleY`.
    maZoom,        ///< Up magnifies.
    maRotAndZoom,  ///< As `maRotate`; the right button zooms.
    maPan          ///< Moves the centre.
};
ORV_ENUM(MouseActMode)

/// The handedness of the axes. Changing it exchanges X and Y, which mirrors the picture.
enum TAxDir { adLeftHanded, adRightHanded };
ORV_ENUM(TAxDir)

/// What an item is.
enum ItemType : std::uint8_t {
    tkNone,       ///< The record that ends the list; in a search, nothing.
    tkMarkAt,     ///< A data mark.
    tkLineto,     ///< A line from the pen position to the point.
    tkLine,       ///< A line from the first to the second point.
    tkMoveto,     ///< A move of the pen.
    tkEverything  ///< In a search, every kind.
};

/// An item in the coordinates of the data.
struct TDrawCan {
    TDrawCan* Next = nullptr;  ///< The following record; null for the one that ends the list.
    double X = 0;              ///< The point; the first one of a `tkLine`.
    double Y = 0;
    double Z = 0;
    TColor Color = clBlack;
    std::int32_t DataTag = 0;  ///< Free for the host's use.
    ItemType Kind = tkNone;
    std::uint8_t Mark = 0;  ///< `tkMarkAt`: see `DrawMark`.
    double X2 = 0;          ///< `tkLine`: the second point.
    double Y2 = 0;
    double Z2 = 0;
};

/// Puts `TRot3D` on the palette.
void Register();

}  // namespace orv::rot3d

namespace orv {

ORV_USING_ENUM(rot3d::TAxDir)

}  // namespace orv
