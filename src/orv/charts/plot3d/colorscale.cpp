/*
 * Turns a height into its share of the scale, clamps that to 0..1 and blends two neighbouring
 * colours channel by channel.
 */
#include <orv/charts/common/pixels.h>
#include <orv/charts/plot3d/colorscale.h>

namespace orv::plot3d {
namespace {

TColor Mix(TColor from, TColor to, double share) {
    constexpr int kBrightest = 255;
    from = ColorToRGB(from);
    to = ColorToRGB(to);
    const auto mix = [&](int first, int last) {
        return RoundWithin(share * (last - first) + first, kBrightest);
    };
    return PackRGB(mix(RedOf(from), RedOf(to)), mix(GreenOf(from), GreenOf(to)),
                   mix(BlueOf(from), BlueOf(to)));
}

}  // namespace

TColor ColorScale::ColorOf(double height) const {
    // In halves, since the distance between two doubles may be too large for one.
    const double place = (height / 2 - low / 2) / (high / 2 - low / 2);
    // The test against the top comes first, so an infinite height gives 1; NaN fails both tests
    // and gives 0.
    const double share = height >= high ? 1 : place > 0 ? place : 0;
    if (mode != ccmThreeColors) return Mix(lowColor, highColor, share);
    // Share 0.75 becomes 0.5 between middle and high.
    return share < 0.5 ? Mix(lowColor, midColor, 2 * share) : Mix(midColor, highColor, 2 * share - 1);
}

}  // namespace orv::plot3d
