// The marks that the charts and the rotatable plot draw at a data point.
//
// Styles 0 to 47 are shapes of a few pixels; from 48 on, the mark is the character with that code.
//
//      0      dot                       19      open diamond
//      1..3   plus                      20..23  roof and vee
//      4..6   diagonal cross            24, 26, 28  filled circle
//      7..9   filled square             25      bold diagonal cross
//     10..12  open square               29..36  triangle pointing down or up
//     13..15  filled diamond            37, 38  pin and I-beam
//     16, 17, 27  open circle           39      circle with a cross
//     18      checkerboard              40..47  triangle pointing left or right
#pragma once

#include <orv/gui/canvas.h>

#include <cstdint>
#include <span>

namespace orv {

/// The first mark style that is a character.
inline constexpr std::uint8_t kFirstCharacterMark = 48;

/// Draws a mark centred at (x, y). A shape takes the canvas's pen and leaves the brush solid, in the
/// colour it had; a character takes the canvas's font and brush.
void DrawMark(TCanvas& canvas, std::uint8_t markType, int x, int y);

/// Draws what a `DrawMark` at each of the centres would, and on a bitmap much faster.
void DrawMarks(TCanvas& canvas, std::uint8_t markType, std::span<const TPoint> centres);

}  // namespace orv
