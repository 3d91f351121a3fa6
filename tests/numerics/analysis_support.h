#pragma once

#include <orv/foundation/math1.h>
#include <orv/runtime/scopeguard.h>

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <vector>

namespace orv::test {

using Numbers = std::vector<double>;

/// Whether all numbers agree to a relative `tolerance`, which is absolute where 0 is expected.
inline testing::AssertionResult Agree(std::span<const double> actual, const Numbers& expected,
                                      double tolerance = 1e-12) {
    if (actual.size() != expected.size()) return testing::AssertionFailure() << actual.size() << " numbers";
    for (std::size_t i = 0; i < actual.size(); ++i) {
        if (std::abs(actual[i] - expected[i]) <= tolerance * (expected[i] == 0 ? 1 : std::abs(expected[i]))) {
            continue;
        }
        return testing::AssertionFailure()
               << "number " << i << " is " << actual[i] << ", not " << expected[i];
    }
    return testing::AssertionSuccess();
}

/// Counts the reports to MathFeedBackProc while it lives, and asks to stop at report `abortAt`.
struct ProgressWatch {
    int abortAt = -1;
    int reports = 0;
    ScopedValue<int> count{ProcStat, 0};
    ScopedValue<std::function<void(int)>> handler{MathFeedBackProc, [this](int) {
                                                      if (++reports == abortAt) AbortMathProc = true;
                                                  }};
};

}  // namespace orv::test
