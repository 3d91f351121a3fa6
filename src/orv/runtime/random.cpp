#include <orv/runtime/random.h>

#include <random>

namespace orv {
namespace {

constinit UniformGenerator shared;

}  // namespace

double Random() {
    return shared.Next();
}

int Random(int n) {
    return shared.Next(n);
}

void SetRandSeed(std::uint32_t seed) {
    shared = UniformGenerator(seed);
}

void Randomize() {
    SetRandSeed(std::random_device()());
}

}  // namespace orv
