// The drawing styles that the Cartesian and the polar chart have in common.
#pragma once

#include <orv/runtime/enums.h>

#include <cstdint>

namespace orv::chartstyles {
ORV_ENUM_NAMESPACE

/// The shadow to the right of and below a chart.
enum TShadowStyle {
    ssFlying,  ///< As of a sheet that floats above the form.
    ssBox,     ///< As the sides of a box, outlined in black.
};
ORV_ENUM(TShadowStyle)

/// Whether text items hide what lies behind them.
enum TTextBkg { tbClear, tbSolid };
ORV_ENUM(TTextBkg)

/// How a text label is set off from the data.
enum TTxtLblMode {
    tlOff,        ///< Hidden, and free for `AddTextLabel`.
    tlsimple,     ///< The text alone.
    tlBox,        ///< In a frame.
    tlUnderline,  ///< On a line.
    tlShadow,     ///< In a frame that casts a shadow.
};
ORV_ENUM(TTxtLblMode)

/// The frame that `RectFrame` draws.
enum TRFrameStyle : std::uint8_t { rbLowered, rbRaised, rbEmbossed, rbEngraved };

}  // namespace orv::chartstyles

namespace orv {
ORV_USING_ENUM(chartstyles::TShadowStyle)
ORV_USING_ENUM(chartstyles::TTextBkg)
ORV_USING_ENUM(chartstyles::TTxtLblMode)
ORV_USING_ENUM(chartstyles::TRFrameStyle)
}  // namespace orv
