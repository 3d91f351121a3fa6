/*
 * Chooses the labels in order of rank but writes the chosen ones in the order given, so rank
 * decides only what is left out, not what is painted on top.
 */
#include <orv/charts/common/scalelabels.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace orv {
namespace {

// Boxes that only touch do not overlap. With a right edge at 10 and a left edge at 12, a `sideGap`
// of 2 passes and 3 collides.
bool Overlap(const TRect& a, const TRect& b, int sideGap) {
    return a.Left < b.Right + sideGap && b.Left < a.Right + sideGap && a.Top < b.Bottom && b.Top < a.Bottom;
}

}  // namespace

void WriteUncrowded(std::span<const WaitingLabel> labels, int sideGap) {
    std::vector<std::size_t> byRank(labels.size());
    std::iota(byRank.begin(), byRank.end(), std::size_t{0});
    // Being stable, the sort lets the earlier of two labels with equal rank win.
    std::ranges::stable_sort(byRank, {}, [&](std::size_t i) { return labels[i].rank; });

    std::vector<bool> kept(labels.size(), false);
    std::vector<TRect> taken;
    for (const std::size_t i : byRank) {
        const TRect& box = labels[i].box;
        const auto covers = [&](const TRect& other) { return Overlap(box, other, sideGap); };
        // Only kept boxes block others; a label left out frees its place.
        if (box.IsEmpty() || std::ranges::any_of(taken, covers)) continue;
        taken.push_back(box);
        kept[i] = true;
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (!kept[i]) continue;
        const WaitingLabel& label = labels[i];
        label.canvas->SetFont(label.font);
        label.canvas->SetBrush(label.brush);
        label.canvas->TextOut(label.box.Left, label.box.Top, label.text);
    }
}

}  // namespace orv
