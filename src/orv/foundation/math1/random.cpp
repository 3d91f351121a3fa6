#include <orv/foundation/math1.h>
#include <orv/runtime/random.h>

#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace orv {
namespace {

// One of the three multiplicative congruential generators whose sum `LongRand` returns.
struct Congruence {
    int factor;
    int modulus;
};

constexpr std::array<Congruence, 3> kCongruences{{{1187, 1001003}, {983, 990923}, {1283, 1400423}}};
constexpr int kSeedModulus = 990923;

using LongRandState = std::array<int, kCongruences.size()>;

// Made by the compiler, so that it is there for the constructors of a host's globals.
constexpr LongRandState StartState() {
    UniformGenerator generator;
    LongRandState state{};
    for (int& value : state) value = static_cast<int>(generator.Next() * 990000 + 0.5);
    return state;
}

LongRandState SeededState(int seed) {
    const int reduced = seed % kSeedModulus;
    const auto mixed = [&](int shift) {
        return static_cast<int>(std::abs(std::int64_t{(reduced << shift) ^ reduced}) % kSeedModulus);
    };
    return {std::abs(reduced), mixed(8), mixed(16)};
}

constinit LongRandState longRandState = StartState();

// The second value of the last pair, and the sequence of the shared generator that it came from.
struct WaitingNormal {
    double value;
    std::uint64_t sequence;
};

constinit std::optional<WaitingNormal> waitingNormal;

}  // namespace

bool BRandom(double p) {
    return p >= 1 || Random() < p;
}

// The polar method makes two independent values at a time. After a reseed the second value of the last
// pair is forgotten, so that equal seeds give equal numbers.
double GRandom() {
    const std::optional<WaitingNormal> waiting = std::exchange(waitingNormal, std::nullopt);
    if (waiting && waiting->sequence == detail::SharedSequence()) return waiting->value;
    while (true) {
        const double x = 2 * Random() - 1;
        const double y = 2 * Random() - 1;
        const double square = x * x + y * y;
        if (square >= 1 || square == 0) continue;
        const double factor = std::sqrt(-2 * std::log(square) / square);
        waitingNormal = {x * factor, detail::SharedSequence()};
        return y * factor;
    }
}

double LongRand(int seed) {
    if (seed != 0) longRandState = SeededState(seed);
    long double sum = 0;
    for (std::size_t i = 0; i < kCongruences.size(); ++i) {
        const auto [factor, modulus] = kCongruences[i];
        longRandState[i] = longRandState[i] * factor % modulus;
        sum += static_cast<long double>(longRandState[i]) / modulus;
    }
    // Rounding to a double must not carry a fraction just below 1 up to it.
    return std::min(static_cast<double>(sum - std::trunc(sum)), std::nextafter(1.0, 0.0));
}

}  // namespace orv
