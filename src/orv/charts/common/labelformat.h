// The texts of the scale labels of the Cartesian and the polar chart.
//
//     RCSpecStrf(2.5, 1, 2);       // "2.50"
//     RCSpecStrf(1234.5, 12, -1);  // " 1.23450E+03"
#pragma once

#include <orv/foundation/math1.h>

#include <string>
#include <string_view>

namespace orv {

/// `x` with `decimals` places, right-aligned in at least `width` characters.
///
/// `kExponentForm` writes a two-digit exponent, or asterisks when the exponent needs more; any other
/// negative number of decimals writes a four-digit exponent.
std::string RCSpecStrf(double x, int width, int decimals);

/// Field `number`, counted from 1, of a text whose fields are separated by "|". A number beyond the
/// last field gives the last field, one below 1 an empty text.
std::string ExtractUserText(std::string_view text, int number);

}  // namespace orv
