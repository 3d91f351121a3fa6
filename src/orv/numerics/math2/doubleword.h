// Arithmetic with twice the digits of a long double (Dekker, 1971).
#pragma once

#include <cstdint>
#include <limits>

namespace orv::detail {

/// A number held as the sum of its rounded value and what the rounding left over.
struct DoubleWord {
    long double head = 0;
    long double tail = 0;

    static DoubleWord ExactSum(long double a, long double b) {
        const long double sum = a + b;
        const long double partOfB = sum - a;
        return {sum, (a - (sum - partOfB)) + (b - partOfB)};
    }

    static DoubleWord ExactProduct(long double a, long double b) {
        const long double product = a * b;
        const auto [aHigh, aLow] = Halves(a);
        const auto [bHigh, bLow] = Halves(b);
        return {product, ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow};
    }

    friend DoubleWord operator+(DoubleWord a, DoubleWord b) {
        const DoubleWord heads = ExactSum(a.head, b.head);
        return ExactSum(heads.head, heads.tail + (a.tail + b.tail));
    }

    friend DoubleWord operator*(DoubleWord a, DoubleWord b) {
        const DoubleWord heads = ExactProduct(a.head, b.head);
        return ExactSum(heads.head, heads.tail + (a.head * b.tail + a.tail * b.head));
    }

private:
    /// Two parts so short that a product of such parts needs no rounding.
    static DoubleWord Halves(long double value) {
        constexpr int kHalfDigits = (std::numeric_limits<long double>::digits + 1) / 2;
        const long double spread = value * ((std::uint64_t{1} << kHalfDigits) + 1);
        const long double high = spread - (spread - value);
        return {high, value - high};
    }
};

}  // namespace orv::detail
