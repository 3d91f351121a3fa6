// The frame of the benchmarks. A case sets up its data and returns a time:
//
//     const Case sum("sum_1M", [] {
//         const std::vector<double> values = Noise(1'000'000);
//         return BestTime([&] { Keep(std::reduce(values.begin(), values.end())); });
//     });
//
// Times are in milliseconds unless the name of the case gives another unit.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace orv::bench {

/// Adds a case to the program. Cases are constants at namespace scope.
struct Case {
    Case(std::string name, std::function<double()> measure);
};

/// The shortest of up to 25 runs of `work`, in milliseconds. `prepare` runs, untimed, before each.
double BestTime(const std::function<void()>& prepare, const std::function<void()>& work);
double BestTime(const std::function<void()>& work);

/// Standard normal numbers; the same for the same seed.
std::vector<double> Noise(std::size_t count, unsigned seed = 1);

/// Makes the compiler believe that `value` is used.
template <class T>
void Keep(const T& value) {
    asm volatile("" : : "g"(&value) : "memory");
}

}  // namespace orv::bench
