// The uniform generator behind the library's random numbers.
//
// It starts from the same seed in every run, so results can be repeated; a program that wants other
// numbers each time calls `Randomize` once. It is no source of secrets, and not safe across threads.
#pragma once

#include <cstdint>

namespace orv {

/// A small uniform generator (SplitMix64) that gives the same numbers on every machine.
class UniformGenerator {
public:
    constexpr explicit UniformGenerator(std::uint32_t seed = 0) : state_(seed) {}

    /// The next real number in [0, 1).
    constexpr double Next() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

    /// The next integer in 0..n-1; 0 when `n` is below 1.
    constexpr int Next(int n) { return static_cast<int>(Next() * (n > 0 ? n : 0)); }

private:
    constexpr std::uint64_t NextBits() {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
        return bits ^ bits >> 31;
    }

    std::uint64_t state_;
};

/// The shared generator's next real number in [0, 1).
double Random();

/// The shared generator's next integer in 0..n-1; 0 when `n` is below 1.
int Random(int n);

/// Restarts the shared generator; equal seeds give equal sequences, also of what draws from it, such as
/// `GRandom`, which forgets the normal value that it held back.
void SetRandSeed(std::uint32_t seed);

/// Restarts the shared generator from the system's entropy.
void Randomize();

namespace detail {

/// Counts the restarts of the shared generator, so that a value held back from its sequence can tell
/// that the sequence has begun anew since.
std::uint64_t SharedSequence();

}  // namespace detail

}  // namespace orv
