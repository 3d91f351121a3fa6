// The texts of the scale labels of the Cartesian and the polar chart.
//
//     RCSpecStrf(2.5, 1, 2);       // "2.50"
//     RCSpecStrf(1234.5, 12, -1);  // " 1.23450E+03"
#pragma once

#include <orv/foundation/math1.h>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

/// `x` with `decimals` places, right-aligned in at least `width` characters.
///
/// `kExponentForm` writes a two-digit exponent, or as many digits as the exponent needs ("1.00E+200");
/// any other negative number of decimals writes a four-digit exponent.
std::string RCSpecStrf(double x, int width, int decimals);

/// `RCSpecStrf(x, 1, decimals)`, but with `exponentPlaces` behind the point of an exponent form, which
/// also writes a number of more than 14 whole digits.
std::string ScaleNumber(double x, int decimals, int exponentPlaces);

/// How a scale writes a number: with `decimals` places as `RCSpecStrf` takes them, and with
/// `exponentPlaces` behind the point where it uses the exponent form.
using NumberFormat = std::function<std::string(double value, int decimals, int exponentPlaces)>;

/// The labels of ticks at `values`, in their order, written by `format` with `decimals` and two places in
/// the exponent form, or with the fewest more places that tell neighbouring ticks apart: more decimals
/// while a number in fixed form repeats, then more places in the exponent form; where more decimals would
/// take some of the numbers into the exponent form, or even the most decimals repeat, all of them take
/// it. Where none of the values is zero, as on a logarithmic axis, a label that reads zero takes more
/// decimals too.
std::vector<std::string> DistinctLabels(std::span<const double> values, int decimals,
                                        const NumberFormat& format, bool noneZero = false);

/// Field `number`, counted from 1, of a text whose fields are separated by "|". A number beyond the
/// last field gives the last field, one below 1 an empty text.
std::string ExtractUserText(std::string_view text, int number);

}  // namespace orv
