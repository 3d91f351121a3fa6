// Arithmetic on cells: integers wrap around in 32 bits, real numbers report an overflow.
#pragma once

#include <orv/runtime/arithmetic.h>

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <span>

namespace orv::detail {

/// `value` as a double; raises EOverflow when it is finite and too large for one.
inline double Narrow(long double value) {
    return std::isfinite(value) ? CheckedDouble(value) : static_cast<double>(value);
}

inline bool AllFinite(std::span<const double> values) {
    return std::ranges::all_of(values, [](double value) { return std::isfinite(value); });
}

/// A standard operator that is free of undefined behaviour on integers.
template <class Operator>
struct Wrapping {
    double operator()(double a, double b) const { return Operator{}(a, b); }
    int operator()(int a, int b) const {
        return static_cast<int>(Operator{}(static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b)));
    }
};

inline constexpr Wrapping<std::plus<>> Plus;
inline constexpr Wrapping<std::minus<>> Minus;
inline constexpr Wrapping<std::multiplies<>> Times;

/// cells[i] = operation(cells[i], operand(i)) for all cells, or for none if one would overflow.
template <class T, class Operation, std::invocable<std::size_t> Operand>
void Combine(std::span<T> cells, Operation operation, Operand operand) {
    if constexpr (std::floating_point<T>) {
        bool overflow = false;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            overflow |= std::isinf(operation(cells[i], operand(i))) && std::isfinite(cells[i]) &&
                        std::isfinite(operand(i));
        }
        if (overflow) throw EOverflow();
    }
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = operation(cells[i], operand(i));
}

template <class T, class Operation>
void Combine(std::span<T> cells, Operation operation, std::span<const T> operands) {
    Combine(cells, operation, [operands](std::size_t i) { return operands[i]; });
}

template <class T>
void Scale(std::span<T> cells, T factor) {
    Combine(cells, Times, [factor](std::size_t) { return factor; });
}

/// The result of `compute(zero)`, a sum carried out in the type of `zero`. That is double; only a sum that
/// left its range is repeated in long double, to tell a passing excess from a true overflow.
template <class Compute>
double CheckedSum(Compute compute) {
    const double sum = compute(0.0);
    return std::isfinite(sum) ? sum : Narrow(compute(0.0L));
}

}  // namespace orv::detail
