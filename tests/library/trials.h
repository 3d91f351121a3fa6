// What the tests with seeded bad input have in common.
//
// They take a few seconds. For a long run, best under the sanitizers:
//
//     ORVELLE_FUZZ_FACTOR=100 ORVELLE_FUZZ_SEED=7 build/sanitize/tests/library_tests 2>trials.log
//
// Such a run names each trial before it begins, so the end of the log tells which one crashed, and it
// aborts a trial that hangs. The file that a reader crashed on stays in its temporary folder.
#pragma once

#include <orv/runtime/random.h>

#include <iterator>
#include <string_view>

namespace orv::test {

/// Seeded choices: the same on every machine.
class Dice {
public:
    Dice();

    /// One of 0..n-1.
    int Below(std::size_t n) { return generator_.Next(static_cast<int>(n)); }
    bool OneIn(int n) { return Below(n) == 0; }
    const auto& Pick(const auto& choices) { return choices[Below(std::size(choices))]; }

private:
    UniformGenerator generator_;
};

/// The number of trials for a test that usually makes `usual`.
int TrialCount(int usual);

/// Marks the beginning of a trial, or of a step in it.
void Announce(std::string_view trial);

/// Whether the program has at some time held far more memory than any trial needs.
bool MemoryWasExhausted();

}  // namespace orv::test
