/*
 * Draws and restarts share one generator, and each restart, also by way of `Randomize`, raises
 * `sequence`.
 */
#include <orv/runtime/random.h>

#include <random>

namespace orv {
namespace {

// Constant initialisation has both variables ready before any dynamic initialiser runs.
constinit UniformGenerator shared;
constinit std::uint64_t sequence = 0;

}  // namespace

double Random() {
    return shared.Next();
}

int Random(int n) {
    return shared.Next(n);
}

void SetRandSeed(std::uint32_t seed) {
    shared = UniformGenerator(seed);
    ++sequence;
}

void Randomize() {
    SetRandSeed(std::random_device()());
}

std::uint64_t detail::SharedSequence() {
    return sequence;
}

}  // namespace orv
