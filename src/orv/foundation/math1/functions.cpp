/*
 * Small numeric helpers: checked logarithms and trigonometric functions, rounding to int, axis
 * scaling, and integer and memory utilities. Undefined arguments raise `EMathError`, and results
 * that may outgrow a double pass through `CheckedDouble`. The axis scaling works in long double
 * throughout, and its double overload only converts the results at the end.
 */
#include <orv/foundation/math1.h>
#include <orv/foundation/univconst.h>
#include <orv/runtime/arithmetic.h>

#include <cmath>
#include <cstddef>
#include <numeric>

namespace orv {
namespace {

// A NaN passes the test, since it compares false, and comes back as NaN.
double Logarithm(double x, long double lnBase) {
    if (x <= 0) throw EMathError("logarithm: invalid argument");
    return static_cast<double>(std::log(static_cast<long double>(x)) / lnBase);
}

// A negative power of ten is not exact, so it is applied as a division: 3 tenths are then 0.3.
long double TimesPowerOfTen(long double x, int power) {
    const long double factor = std::pow(10.0L, std::abs(power));
    return power < 0 ? x / factor : x * factor;
}

}  // namespace

double lg(double x) {
    return Logarithm(x, uc_ln10);
}

double ld(double x) {
    return Logarithm(x, uc_ln2);
}

double detail::CheckedSinh(double x) {
    return CheckedDouble(std::sinh(x));
}

double detail::CheckedCosh(double x) {
    return CheckedDouble(std::cosh(x));
}

double tgh(double x) {
    return std::tanh(x);
}

double tg(double x) {
    if (std::cos(x) == 0) throw EMathError("tangens overflow");
    return std::tan(x);
}

double cot(double x) {
    const double sine = std::sin(x);
    if (sine == 0) throw EMathError("cotangens overflow");
    // A sine that is not 0 can still be too small: for x = 1e-310 the quotient is about 1e310,
    // beyond a double.
    return CheckedDouble(std::cos(x) / sine);
}

int IntPos(double x) {
    return Round(std::ceil(x));
}

int IntNeg(double x) {
    return Round(std::floor(x));
}

void CalcScalePars(int nTicks, long double low, long double high, long double& start, long double& step,
                   std::uint16_t& nSub) {
    // A range such as 0.1..0.6 in five steps is meant to allow 0.1, however its bounds were rounded.
    constexpr long double kRoundingSlack = 1 + 1e-12L;
    constexpr long double kStartTolerance = 0.001L;

    const long double widestStep = std::abs(high - low) / std::max(nTicks, 1) * kRoundingSlack;
    // Catches equal bounds as well as infinite or NaN ones, for which the logarithm below would
    // give no usable power.
    if (!std::isnormal(widestStep)) {
        start = low;
        step = 0;
        nSub = 1;
        return;
    }
    const int power = static_cast<int>(std::floor(std::log10(widestStep)));
    const long double leading = TimesPowerOfTen(widestStep, -power);
    // Rounds down to 1, 2 or 5, so the step never exceeds the widest one. For 0..7 in five steps,
    // 1.4 becomes 1; for 0..30, 6 becomes 5.
    const int mantissa = leading < 2 ? 1 : leading < 5 ? 2 : 5;
    const int signedMantissa = high > low ? mantissa : -mantissa;
    nSub = mantissa == 2 ? 4 : 5;
    step = TimesPowerOfTen(signedMantissa, power);
    // The tolerance lets a bound just past a multiple still start on it: 3.0005 steps give 3, not
    // 4.
    const long double firstMultiple = std::ceil(low / step - kStartTolerance);
    // Scales the whole multiple once instead of multiplying the rounded step. The test for 0 also
    // turns a negative zero from `ceil` into a plain one.
    start = firstMultiple == 0 ? 0 : TimesPowerOfTen(firstMultiple * signedMantissa, power);
}

void CalcScalePars(int nTicks, double low, double high, double& start, double& step, std::uint16_t& nSub) {
    long double wideStart = 0;
    long double wideStep = 0;
    CalcScalePars(nTicks, low, high, wideStart, wideStep, nSub);
    start = static_cast<double>(wideStart);
    step = static_cast<double>(wideStep);
}

// Judges the absolute value, so -7 counts as prime. In 64 bits neither the lowest int nor the
// square of the divisor overflows.
bool IsPrime(int n) {
    const std::int64_t magnitude = std::abs(std::int64_t{n});
    for (std::int64_t divisor = 2; divisor * divisor <= magnitude; ++divisor) {
        if (magnitude % divisor == 0) return false;
    }
    return magnitude > 1;
}

void CancelFraction(int& numerator, int& denominator) {
    if (numerator == 0 || denominator == 0) return;
    // The divisor is positive, so both signs stay where they are: 6/-8 becomes 3/-4. It needs 64
    // bits because two lowest ints share the divisor 2147483648.
    const std::int64_t divisor = std::gcd(std::int64_t{numerator}, std::int64_t{denominator});
    numerator = static_cast<int>(numerator / divisor);
    denominator = static_cast<int>(denominator / divisor);
}

// Swaps byte by byte, so the blocks must not overlap and must hold plain data that may be copied
// as bytes.
void ExChange(void* a, void* b, std::uint16_t size) {
    auto* bytes = static_cast<std::byte*>(a);
    std::swap_ranges(bytes, bytes + size, static_cast<std::byte*>(b));
}

}  // namespace orv
