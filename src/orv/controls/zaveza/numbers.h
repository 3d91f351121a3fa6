// The values of a table as text: in its cells, in its cell editor and in its files.
//
// A column asks for a number of places (0..8), or for the exponent form (-1). Its cells show that fixed form
// where it shows the value, and otherwise the exponent form with the significant digits that read back:
//
//     FullNumber(2001.25, 8, 1);     // "2001.25000000"
//     FullNumber(-1.23e300, 3, 1);   // "-1.23E+300"
//     FullNumber(22, -1, 1);         // " 2.20E+01"
//
// A cell too narrow for the full text rounds it no further than it must: 2001.25 becomes "2001.2500" or
// "2001.25", then "2001.3" and "2001", until the text fits; a cell too narrow for any shows asterisks.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace orv::zaveza {

/// The width of a text in pixels.
using TextMeasure = std::function<int(std::string_view)>;

/// A value in full, with blanks in front to make `width` characters, or `width + 6` in the exponent form.
/// The fixed form with `decimals` places is taken where `decimals` lies in 0..8, the value does not round
/// to zero and shows no more than 17 digits. The exponent form `-1.00125E+03` has as many significant
/// digits as read back, and at least three or `width`; a non-negative value has a blank in front.
std::string FullNumber(double value, int decimals, int width);

/// The value in `room` pixels: the full text if it fits, else the one of those with fewer places or fewer
/// significant digits that rounds least and fits, without the blanks in front that do not fit. If no text
/// fits, as many asterisks as fit, and at least one.
std::string FittedNumber(double value, int decimals, int width, int room, const TextMeasure& measure);

/// A value as a text file stores it, with `decimals` as `strff` takes them. The exponent form, which any
/// negative number of decimals asks for, has the significant digits that read back, and at least three.
std::string StoredNumber(double value, int decimals);

/// A value to be typed over: the digits that read back, with no blank.
std::string TypedNumber(double value);

}  // namespace orv::zaveza
