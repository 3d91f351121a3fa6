/*
 * Scales integers through a 64-bit product, and tests real operands or results so that faults
 * become exceptions.
 */
#include <orv/runtime/arithmetic.h>

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace orv {

int MulDiv(int a, int b, int c) {
    if (c == 0) return -1;
    const std::int64_t product = std::int64_t{a} * b;
    const std::int64_t divisor = std::abs(std::int64_t{c});
    // Rounding works on magnitudes and the sign is put back afterwards: 7 * -1 / 2 gives (7 + 1) /
    // 2 = 4, hence -4.
    const std::int64_t magnitude = (std::abs(product) + divisor / 2) / divisor;
    const std::int64_t result = (product < 0) == (c < 0) ? magnitude : -magnitude;
    return std::in_range<int>(result) ? static_cast<int>(result) : -1;
}

long double CheckedDivide(long double a, long double b) {
    if (b != 0) return a / b;
    if (a == 0) throw EInvalidOp();
    throw EZeroDivide();
}

long double CheckedSqrt(long double x) {
    if (x < 0) throw EInvalidOp();
    return std::sqrt(x);
}

double CheckedDouble(long double x) {
    // NaN needs its own test, because it compares false with the limit below.
    if (std::isnan(x)) throw EInvalidOp();
    if (std::abs(x) > std::numeric_limits<double>::max()) throw EOverflow();
    return static_cast<double>(x);
}

}  // namespace orv
