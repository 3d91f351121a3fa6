// The order of a report list sorted by a column.
#include <orv/controls/replist/model.h>
#include <orv/gui/collation.h>
#include <orv/runtime/format.h>
#include <orv/runtime/text.h>

#include <algorithm>
#include <optional>

namespace orv::replist {
namespace {

// What a row is sorted by; a blank text has no value and comes before all others.
struct SortKey {
    bool checked = false;
    bool blank = true;
    double value = 0;
};

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// A number as `AsNumber` reads it.
std::optional<double> NumberIn(std::string_view text) {
    if (std::ranges::any_of(text, IsControl)) return std::nullopt;
    return ParseReal(text);
}

// Counts of samples sort as numbers, names as words: texts are ranked only when some text is no number.
void GiveValues(std::span<SortKey> keys, std::span<const std::string> texts) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].blank) continue;
        const std::optional<double> number = NumberIn(texts[i]);
        if (!number) {
            const std::vector<int> ranks = CollationRanks(texts);
            for (std::size_t k = 0; k < keys.size(); ++k) keys[k].value = ranks[k];
            return;
        }
        keys[i].value = *number;
    }
}

}  // namespace

std::vector<int> Model::SortedRows(int col, bool ascending) const {
    const int count = store_.NrRows();
    std::vector<std::string> texts;
    std::vector<SortKey> keys(count);
    for (int row = 1; row <= count; ++row) {
        const std::string stored = store_.GetString(col, row);
        const bool box = ColumnAt(col).checkBoxes;
        texts.emplace_back(box ? WithoutBox(stored) : stored);
        keys[row - 1] = {.checked = box && IsChecked(stored), .blank = IsBlank(texts.back())};
    }
    GiveValues(keys, texts);

    const auto before = [](const SortKey& a, const SortKey& b) {
        if (a.checked != b.checked) return b.checked;
        if (a.blank != b.blank) return a.blank;
        return a.value < b.value;
    };
    std::vector<int> positions(count);
    for (int i = 0; i < count; ++i) positions[i] = i;
    std::ranges::stable_sort(positions, [&](int a, int b) {
        return ascending ? before(keys[a], keys[b]) : before(keys[b], keys[a]);
    });
    std::vector<int> rows;
    for (const int position : positions) rows.push_back(store_.GetSortOrder(position + 1));
    return rows;
}

}  // namespace orv::replist
