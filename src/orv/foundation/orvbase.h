// The types that several controls share: how a control is framed, how a 3D plot is boxed, and a
// rectangle in world coordinates.
#pragma once

#include <orv/runtime/enums.h>

namespace orv {

namespace orvbase {
ORV_ENUM_NAMESPACE

/// The frame that a control draws around itself with a dark, a shade and a light colour.
enum TFrameStyle { fsNone, fsSimple, fsLowered, fsRaised, fsEmbossed, fsEngraved };
ORV_ENUM(TFrameStyle)

/// Where the shade and light colours of a frame come from: grey and white (`csBWG`), or the system's
/// button shadow and highlight (`csSystem`).
enum TColorScheme { csBWG, csSystem };
ORV_ENUM(TColorScheme)

/// How a 3D plot draws the box around its data: not at all, as a wire frame, or with filled back faces.
enum TBoundingBox { bbNone, bbFrame, bbFaces };
ORV_ENUM(TBoundingBox)

}  // namespace orvbase

ORV_USING_ENUM(orvbase::TBoundingBox)
ORV_USING_ENUM(orvbase::TColorScheme)
ORV_USING_ENUM(orvbase::TFrameStyle)

/// A rectangle in world coordinates, where `top` is usually the greater ordinate.
struct TRectDouble {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    friend bool operator==(const TRectDouble&, const TRectDouble&) = default;
};

}  // namespace orv
