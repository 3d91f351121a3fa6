/*
 * Keeps the registry of cases, measures them and runs the program. Case objects enter themselves
 * in the registry during static initialisation, before main starts. Main then runs the cases named
 * on the command line, or all of them in alphabetical order, and each prints one line. A case that
 * throws is reported on the error stream and makes the exit code 1, but the others still run.
 */
#include "harness.h"

#include <orv/runtime/format.h>

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <random>

namespace orv::bench {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int kFewestRuns = 3;
constexpr int kMostRuns = 25;
constexpr Milliseconds kTimePerCase{2000};

// A local static is built on first use, so a Case in another source file can register whatever the
// order of initialisation.
std::map<std::string, std::function<double()>>& Cases() {
    static std::map<std::string, std::function<double()>> cases;
    return cases;
}

bool Run(const std::string& name) {
    try {
        // Checked first because operator[] would insert an empty function under an unknown name.
        if (!Cases().contains(name)) throw std::invalid_argument("no such case");
        const double time = Cases()[name]();
        std::cout << name << " orvelle " << FormatFixed(time, 4) << std::endl;
        return true;
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << '\n';
        return false;
    }
}

}  // namespace

Case::Case(std::string name, std::function<double()> measure) {
    // With a duplicate name, emplace keeps the case registered first.
    Cases().emplace(std::move(name), std::move(measure));
}

double BestTime(const std::function<void()>& prepare, const std::function<void()>& work) {
    Milliseconds best = Milliseconds::max();
    Milliseconds spent{};
    // Work of 900 ms stops after 3 runs, of 100 ms after about 20, and of 10 ms at the limit of
    // 25. Time spent in `prepare` does not count towards the two seconds.
    for (int run = 0; run < kFewestRuns || (run < kMostRuns && spent < kTimePerCase); ++run) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        work();
        const Milliseconds time = std::chrono::steady_clock::now() - start;
        best = std::min(best, time);
        spent += time;
    }
    return best.count();
}

double BestTime(const std::function<void()>& work) {
    return BestTime([] {}, work);
}

std::vector<double> Noise(std::size_t count, unsigned seed) {
    std::vector<double> values(count);
    std::ranges::generate(values, std::bind(std::normal_distribution<double>(), std::mt19937_64(seed)));
    return values;
}

}  // namespace orv::bench

int main(int argc, char** argv) {
    std::vector<std::string> names(argv + 1, argv + argc);
    if (names.empty()) {
        for (const auto& [name, measure] : orv::bench::Cases()) names.push_back(name);
    }
    // Must precede the QApplication, which chooses its platform when constructed; offscreen needs
    // no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);

    bool allRan = true;
    // Unlike &&, &= does not short-circuit, so a failure does not skip the remaining cases.
    for (const std::string& name : names) allRan &= orv::bench::Run(name);
    return allRan ? 0 : 1;
}
