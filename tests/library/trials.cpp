#include "trials.h"

#include <QtGlobal>

#include <sys/resource.h>
#include <sys/time.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <iostream>

// The address sanitizer asks for these. A huge `calloc` fails as on a small machine, a huge `new` is
// reported, and an abort shows where it happened.
extern "C" const char* __asan_default_options() {
    return "max_allocation_size_mb=512:allocator_may_return_null=1:handle_abort=1";
}

namespace orv::test {
namespace {

constexpr const char* kFactor = "ORVELLE_FUZZ_FACTOR";
constexpr const char* kSeed = "ORVELLE_FUZZ_SEED";
constexpr int kProcessorSecondsOfAHang = 10;
constexpr long kAmpleKilobytes = 1'500'000;

}  // namespace

Dice::Dice() : generator_(qEnvironmentVariableIntValue(kSeed)) {}

int TrialCount(int usual) {
    return usual * std::max(1, qEnvironmentVariableIntValue(kFactor));
}

void Announce(std::string_view trial) {
    if (!qEnvironmentVariableIsSet(kFactor)) return;
    std::clog << trial << std::endl;
    std::signal(SIGPROF, [](int) { std::abort(); });
    const itimerval patience{.it_interval = {}, .it_value = {kProcessorSecondsOfAHang, 0}};
    setitimer(ITIMER_PROF, &patience, nullptr);
}

bool MemoryWasExhausted() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss > kAmpleKilobytes;
}

}  // namespace orv::test
