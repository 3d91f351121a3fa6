// Basic mathematics: numbers to and from text, elementary functions, bits, axis steps, sorting and random
// numbers.
//
//     int pos = 1;
//     const int count = orv::ScanDecimal("3  1.5e2", pos);           // 3
//     const double x = orv::ScanFPNum("3  1.5e2", true, 1, pos);     // 150
//     const std::string text = orv::strf(x, 8, 2);                   // "  150.00"
//
// Positions in texts and arrays count from 1. A blank is the byte 32 and nothing else. No routine looks at
// the locale: the formatters always write a decimal point.
#pragma once

#include <orv/foundation/math1/combsort.h>
#include <orv/foundation/math1/randgen.h>
#include <orv/foundation/math1/scanner.h>
#include <orv/runtime/object.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>

namespace orv {

// ---- Progress of long computations

/// Set it, usually from `MathFeedBackProc`, to stop a covariance or eigen analysis that is under way.
inline bool AbortMathProc = false;

/// Counts the passes of `SortArray` and of the multivariate analysis.
inline int ProcStat = 0;

/// If assigned, hears the new `ProcStat` after each pass.
inline std::function<void(int)> MathFeedBackProc;

/// Counts one pass in `ProcStat` and reports it to `MathFeedBackProc`.
void ReportMathPass();

// ---- Reading numbers
// A scanner starts at `pos`, skips blanks, and leaves `pos` on the first character that it did not take, so
// that the next call goes on from there. Text that is no number gives 0. Integers wrap around in 32 bits.

/// Reads binary digits.
int ScanBin(std::string_view text, int& pos);

/// Reads octal digits.
int ScanOctal(std::string_view text, int& pos);

/// Reads hexadecimal digits of either case, without a prefix.
int ScanHex(std::string_view text, int& pos);

/// Reads an optional sign and decimal digits.
int ScanDecimal(std::string_view text, int& pos);

/// Reads a real number such as "-12.5", "5." or ".5", and with `allowExp` also "1e-3", as the nearest double;
/// one beyond the largest double gives ±1.7e308. `decPMode` selects the decimal separator: 1 the point,
/// 2 the comma, 3 either.
double ScanFPNum(std::string_view text, bool allowExp, int decPMode, int& pos);

/// The whole text as a decimal integer, or a hexadecimal one after `$`, after any blanks; `fallback` if it
/// is neither.
int StrToIntDefault(std::string_view text, int fallback);

// ---- Writing numbers

/// The lowest `digits` (1..8) hexadecimal digits of `value`, in upper case.
std::string Hex(int value, std::uint8_t digits);

/// The lowest `digits` (1..8) octal digits of `value`.
std::string Octal(int value, std::uint8_t digits);

/// The lowest `digits` (1..32) bits of `value`.
std::string Bin(int value, std::uint8_t digits);

/// The lowest `digits` (at least 1) decimal digits of `value`, after a minus sign if it is negative.
std::string Decimal(int value, std::uint8_t digits);

/// In place of a number of decimals, asks for the exponent form.
inline constexpr int kExponentForm = -1;

/// `x` right-aligned in at least `width` characters; a longer text is never cut.
///
/// With `decimals` of 0 or more it has that many places. With negative `decimals` it has the exponent form
/// `-1.25000E-0003`: a minus sign or blank, and `width - 9` places (two if `width` is below 10). The value is
/// rounded once from its binary form, an exact half away from zero, and a value that rounds to zero has no
/// sign. What is not finite reads `NAN`, `INF` or `-INF`.
std::string StrReal(long double x, int width, int decimals);

/// As `StrReal`, but `decimals` -2 gives a two-digit exponent, or asterisks if two digits are too few.
std::string strf(double x, int width, int decimals);

/// `x` as `-0.42E-03`, with `decimals` (2..15) significant digits, right-aligned in `width` (8..40)
/// characters. The exponent takes a third digit when it needs one.
std::string MakeEFormat(double x, int width, int decimals);

namespace detail {

/// The exponent form of `strf`, for any precision.
std::string ShortExponentForm(long double x, int width);

double CheckedSinh(double x);
double CheckedCosh(double x);

}  // namespace detail

// ---- Elementary functions

/// The decimal logarithm. Raises `EMathError` unless `x` is positive.
double lg(double x);

/// The binary logarithm. Raises `EMathError` unless `x` is positive.
double ld(double x);

/// The hyperbolic sine; raises `EOverflow` where the standard function returns infinity. It is a template
/// so that an unqualified `sinh(x)` after `using namespace orv` still means the standard function.
template <class = void>
double sinh(double x) {
    return detail::CheckedSinh(x);
}

/// The hyperbolic cosine; see `sinh`.
template <class = void>
double cosh(double x) {
    return detail::CheckedCosh(x);
}

/// The hyperbolic tangent.
double tgh(double x);

/// The tangent. Raises `EMathError` where the cosine is exactly 0.
double tg(double x);

/// The cotangent. Raises `EMathError` where the sine is exactly 0.
double cot(double x);

/// The smaller of two numbers.
constexpr double Min(double a, double b) {
    return a > b ? b : a;
}

/// The greater of two numbers.
constexpr double Max(double a, double b) {
    return a < b ? b : a;
}

/// -1 for a negative number, else 1, also for 0.
constexpr int Sign(double x) {
    return x < 0 ? -1 : 1;
}

/// Whether `x` lies between the bounds or on one of them. They may come in either order.
constexpr bool WithinBounds(double x, double bound1, double bound2) {
    return (bound1 <= x && x <= bound2) || (bound2 <= x && x <= bound1);
}

/// The smallest integer not below `x`.
int IntPos(double x);

/// The largest integer not above `x`.
int IntNeg(double x);

/// Chooses the ticks of an axis that runs from `low` to `high` in at least `nTicks` steps.
///
/// `step` is the largest of 1, 2 and 5 times a power of ten that allows as many, signed like `high - low`;
/// `nSub` is the number of minor intervals in it; `start` is its first multiple on the axis, or one that
/// misses `low` by at most a thousandth of a step. An empty or non-finite range gives `low`, 0 and 1.
void CalcScalePars(int nTicks, double low, double high, double& start, double& step, std::uint16_t& nSub);

/// The same in extended precision.
void CalcScalePars(int nTicks, long double low, long double high, long double& start, long double& step,
                   std::uint16_t& nSub);

// ---- Bits and integers

/// The byte with its bits in reverse order.
constexpr std::uint8_t BitReversal(std::uint8_t byte) {
    unsigned reversed = 0;
    for (int bit = 0; bit < 8; ++bit) reversed = (reversed << 1) | ((byte >> bit) & 1U);
    return static_cast<std::uint8_t>(reversed);
}

/// The integer with only bit `n` set; 0 outside 0..31.
constexpr int DecodeLong(int n) {
    return n >= 0 && n < 32 ? static_cast<int>(1U << n) : 0;
}

/// The byte with only bit `n` set; 0 outside 0..7.
constexpr std::uint8_t DecodeBit(int n) {
    return static_cast<std::uint8_t>(DecodeLong(n));
}

/// The index of the lowest set bit; 31 for 0.
constexpr int EncodeLong(int n) {
    return std::min(std::countr_zero(static_cast<unsigned>(n)), 31);
}

/// The number of set bits.
constexpr int CountBits(std::uint8_t byte) {
    return std::popcount(byte);
}

/// The Gray code, in which neighbouring numbers differ by one bit.
constexpr std::uint16_t GrayCode(std::uint16_t word) {
    return static_cast<std::uint16_t>(word ^ (word >> 1));
}

/// Whether the magnitude of `n` is a prime number.
bool IsPrime(int n);

/// Brings a fraction to its lowest terms and keeps both signs. With a 0 in it, it stays as it is.
void CancelFraction(int& numerator, int& denominator);

/// Swaps `size` bytes between two areas that do not overlap.
void ExChange(void* a, void* b, std::uint16_t size);

// ---- Sorting

/// The element type of an untyped array: `double` (`rnum`, `dnum`), `float` (`snum`) or `int` (`inum`,
/// `lnum`). Arrays of `Bool` and `strg` are left alone.
enum VarType { rnum, dnum, snum, inum, lnum, Bool, strg };

/// Reports one exchange of a vector's or matrix's sort, so that parallel data can be kept in step.
/// `exchgWhat` is 0 for elements, 1 for columns and 2 for rows; `index1` and `index2` changed places over
/// the range `first`..`last` of the other dimension.
using TSortExchgEvent =
    std::function<void(TObject& sender, std::uint8_t exchgWhat, int index1, int index2, int first, int last)>;

/// Sorts an array, vector or span of numbers in place. Each pass goes to `ReportMathPass`.
template <std::ranges::contiguous_range Array>
void SortArray(Array&& values, bool ascending) {
    CombSort(std::span<std::ranges::range_value_t<Array>>(values), ascending, std::ranges::ssize(values),
             ReportMathPass);
}

/// Puts `value` at `pos` and moves the rest up; the last element is lost. Ignored outside the array.
template <std::ranges::contiguous_range Array>
void InsertIntoArray(Array&& values, std::ranges::range_value_t<Array> value, int pos) {
    if (pos < 1 || pos > std::ranges::ssize(values)) return;
    const auto place = std::ranges::begin(values) + (pos - 1);
    std::shift_right(place, std::ranges::end(values), 1);
    *place = value;
}

/// Keeps a sorted array as the list of the best values so far: inserts `value` at its place and returns
/// that. Returns 0 and changes nothing if it belongs behind the last element, or if it is there already and
/// `allowEqual` is false.
template <std::ranges::contiguous_range Array>
int SortIntoArray(Array&& values, std::ranges::range_value_t<Array> value, bool ascending, bool allowEqual) {
    const auto place = std::ranges::find_if(
        values, [&](auto element) { return ascending ? element >= value : element <= value; });
    if (place == std::ranges::end(values) || (*place == value && !allowEqual)) return 0;
    const int pos = static_cast<int>(place - std::ranges::begin(values)) + 1;
    InsertIntoArray(values, value, pos);
    return pos;
}

/// `SortArray` for `n` elements whose type is known only at run time.
void SortArray(void* data, int n, VarType type, bool ascending);

/// `InsertIntoArray` likewise; `value` points to one element of that type.
void InsertIntoArray(void* data, int n, VarType type, const void* value, int pos);

/// `SortIntoArray` likewise; `value` points to one element of that type.
int SortIntoArray(void* data, int n, VarType type, const void* value, bool ascending, bool allowEqual);

// ---- Random numbers
// `BRandom`, `GRandom` and `TRandGen` draw from `Random`, which gives the same sequence in every run until
// the program seeds it.

/// True with the probability `p`.
bool BRandom(double p);

/// A number from the standard normal distribution. They come in pairs; `SetRandSeed` drops the second
/// of a pair that is still waiting.
double GRandom();

/// A uniform number in [0, 1) from a long-period generator of its own. A `seed` of 0 continues the sequence;
/// any other restarts it. Avoid the multiples of 990923, after which it gives nothing but 0.
double LongRand(int seed);

}  // namespace orv
