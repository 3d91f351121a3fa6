// The types that several controls share: how a control is framed, how a 3D plot is boxed, and a
// rectangle in world coordinates.
#pragma once

namespace orv {

namespace orvbase {

/// The frame that a control draws around itself with a dark, a shade and a light colour.
enum TFrameStyle { fsNone, fsSimple, fsLowered, fsRaised, fsEmbossed, fsEngraved };

/// Where the shade and light colours of a frame come from: grey and white (`csBWG`), or the system's
/// button shadow and highlight (`csSystem`).
enum TColorScheme { csBWG, csSystem };

/// How a 3D plot draws the box around its data: not at all, as a wire frame, or with filled back faces.
enum TBoundingBox { bbNone, bbFrame, bbFaces };

}  // namespace orvbase

using orvbase::TBoundingBox;
using orvbase::TColorScheme;
using orvbase::TFrameStyle;
using enum TBoundingBox;
using enum TColorScheme;
using enum TFrameStyle;

/// A rectangle in world coordinates, where `top` is usually the greater ordinate.
struct TRectDouble {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    friend bool operator==(const TRectDouble&, const TRectDouble&) = default;
};

}  // namespace orv
