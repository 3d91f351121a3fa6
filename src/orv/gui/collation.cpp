/*
 * Sorts the indices of the texts by their locale keys and then numbers the groups of equal keys,
 * so that callers compare plain integers.
 */
#include <orv/gui/collation.h>
#include <orv/gui/qtconvert.h>

#include <QCollator>

#include <algorithm>
#include <numeric>

namespace orv {

std::vector<int> CollationRanks(std::span<const std::string> texts) {
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Folded first, since the C locale compares code points and would otherwise tell the cases apart.
    std::vector<QCollatorSortKey> keys;
    keys.reserve(texts.size());
    for (const std::string& text : texts) keys.push_back(collator.sortKey(ToQString(text).toCaseFolded()));

    std::vector<int> byOrder(texts.size());
    std::iota(byOrder.begin(), byOrder.end(), 0);
    std::ranges::stable_sort(byOrder, [&](int a, int b) { return keys[a].compare(keys[b]) < 0; });
    std::vector<int> ranks(texts.size());
    int rank = 0;
    for (std::size_t i = 0; i < byOrder.size(); ++i) {
        // Equal neighbours keep the rank and no number is skipped: `b`, `A`, `a` are visited as 1,
        // 2, 0 and get the ranks 1, 0, 0.
        if (i > 0 && keys[byOrder[i - 1]].compare(keys[byOrder[i]]) != 0) ++rank;
        ranks[byOrder[i]] = rank;
    }
    return ranks;
}

}  // namespace orv
