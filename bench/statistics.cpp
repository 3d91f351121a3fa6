/*
 * Times the quantile functions of the normal, t and chi-square distributions, the last two with
 * the same degrees of freedom.
 */
#include <orv/numerics/statis.h>

#include "harness.h"

namespace orv::bench {
namespace {

constexpr int kDegrees = 10;

// A million quantiles, evenly spread over (0, 1).
template <class Quantile>
double Sweep(Quantile quantile) {
    constexpr int kCount = 1'000'000;
    return BestTime([&] {
        // The half step keeps p off 0 and 1, where quantiles can be infinite: it runs from
        // 0.0000005 to 0.9999995.
        for (int i = 0; i < kCount; ++i) Keep(quantile((i + 0.5) / kCount));
    });
}

const Case normal("normal_quantile_1M", [] { return Sweep(nDistriQuantile); });
const Case student("t_quantile_1M",
                   [] { return Sweep([](double p) { return tDistriQuantile(p, kDegrees); }); });
const Case chiSquare("chi2_quantile_1M",
                     [] { return Sweep([](double p) { return chi2DistriQuantile(p, kDegrees); }); });

}  // namespace
}  // namespace orv::bench
