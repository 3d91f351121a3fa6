/*
 * Builds formula records and derives text, comparisons and weights from them. Each entry is spread
 * over three parallel arrays at one index. Code that walks a record first bounds its entry count
 * through one helper, so an impossible count reads as an empty formula.
 */
#include <orv/chemistry/cdata.h>
#include <orv/chemistry/formula.h>

#include <algorithm>
#include <map>
#include <utility>

namespace orv {
namespace {

int EntriesOf(const TFormulaRec& formula) {
    // A negative count or one above the limit gives 0, which keeps the loops below inside the
    // arrays.
    return formula.NumAtoms <= kMaxFormulaEntries ? std::max(formula.NumAtoms, 0) : 0;
}

}  // namespace

bool TFormulaRec::Append(int atomicNumber, int massNumber, int count) {
    // All checks come before the first write, so a refused entry leaves the record as it was. A
    // count of 256 is refused, not wrapped to 0.
    if (NumAtoms < 0 || NumAtoms >= kMaxFormulaEntries || !std::in_range<std::uint8_t>(atomicNumber) ||
        !std::in_range<std::uint16_t>(massNumber) || !std::in_range<std::uint8_t>(count)) {
        return false;
    }
    AtNum[NumAtoms] = static_cast<std::uint8_t>(atomicNumber);
    AtWgt[NumAtoms] = static_cast<std::uint16_t>(massNumber);
    AtCnt[NumAtoms] = static_cast<std::uint8_t>(count);
    ++NumAtoms;
    return true;
}

std::string ChemElem(int atomicNumber, int massNumber, int count, int mode) {
    if (atomicNumber < 1 || atomicNumber > kMaxAtomicNumber || count < 1) return {};
    const bool deuterium = atomicNumber == detail::kHydrogen && massNumber == detail::kDeuteriumMass;
    // In mode 1, three atoms of carbon-12 read "12C3"; a count of 1 is left out.
    std::string text = mode == 1 ? std::to_string(massNumber) : "";
    text += deuterium ? "D" : CElemSymb(atomicNumber);
    if (count > 1) text += std::to_string(count);
    return text;
}

std::string AsString(const TFormulaRec& formula, int mode) {
    std::string text;
    for (int i = 0; i < EntriesOf(formula); ++i) {
        text += ChemElem(formula.AtNum[i], formula.AtWgt[i], formula.AtCnt[i], mode) + ' ';
    }
    return text;
}

int CompareFormulas(const TFormulaRec& a, const TFormulaRec& b) {
    if (EntriesOf(a) == 0 || EntriesOf(b) == 0) return -2;
    // Summing per isotope makes entry order and repeated isotopes irrelevant. C2H6 against C2H4
    // leaves 2 H over and gives 1, the reverse gives 2, and surpluses on both sides give -1.
    std::map<std::pair<int, int>, int> surplus;
    for (int i = 0; i < a.NumAtoms; ++i) surplus[{a.AtNum[i], a.AtWgt[i]}] += a.AtCnt[i];
    for (int i = 0; i < b.NumAtoms; ++i) surplus[{b.AtNum[i], b.AtWgt[i]}] -= b.AtCnt[i];

    const bool more = std::ranges::any_of(surplus, [](const auto& row) { return row.second > 0; });
    const bool fewer = std::ranges::any_of(surplus, [](const auto& row) { return row.second < 0; });
    if (more) return fewer ? -1 : 1;
    return fewer ? 2 : 0;
}

double ChemMolWgt(const TFormulaRec& formula) {
    double weight = 0;
    for (int i = 0; i < EntriesOf(formula); ++i) {
        weight += detail::EntryWeight(formula.AtNum[i], formula.AtWgt[i]) * formula.AtCnt[i];
    }
    return weight;
}

int NominalMolWgt(const TFormulaRec& formula) {
    int weight = 0;
    for (int i = 0; i < EntriesOf(formula); ++i) weight += formula.AtWgt[i] * formula.AtCnt[i];
    return weight;
}

}  // namespace orv
