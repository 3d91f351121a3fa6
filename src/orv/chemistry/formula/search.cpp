#include <orv/chemistry/cdata.h>
#include <orv/chemistry/formula.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace orv {
namespace {

using namespace detail;

// No more hydrogen and halogen than a saturated chain of the carbon and nitrogen atoms can carry.
bool FormulaIsPlausible(const TFormulaRec& formula) {
    int freeValences = 2;
    for (int i = 0; i < formula.NumAtoms; ++i) {
        switch (formula.AtNum[i]) {
            case kCarbon: freeValences += 2 * formula.AtCnt[i]; break;
            case kNitrogen: freeValences += formula.AtCnt[i]; break;
            case kHydrogen:
            case kFluorine:
            case kChlorine:
            case kBromine:
            case kIodine: freeValences -= formula.AtCnt[i]; break;
        }
    }
    return freeValences >= 0;
}

// Weighs candidates against the mass that is looked for.
class MassWindow {
public:
    MassWindow(const TFormulaRec& lower, const TFormulaRec& upper, bool nominal, double mass,
               double tolerance)
        : target_(nominal ? std::rint(mass) : mass), tolerance_(nominal ? 0.5 : tolerance) {
        for (int i = upper.NumAtoms - 1; i >= 0; --i) {
            atomMass_[i] = nominal ? upper.AtWgt[i] : IsotopeMass(upper.AtNum[i], upper.AtWgt[i]);
            lightestFrom_[i] = lightestFrom_[i + 1] + atomMass_[i] * std::min(lower.AtCnt[i], upper.AtCnt[i]);
            heaviestFrom_[i] = heaviestFrom_[i + 1] + atomMass_[i] * upper.AtCnt[i];
        }
    }

    // The first entry whose count misses the window whatever the later counts are; none for a fit.
    std::optional<int> FirstMisfit(const TFormulaRec& candidate) const {
        const double reach = tolerance_ + kRoundingMargin;
        double mass = 0;
        for (int i = 0; i < candidate.NumAtoms; ++i) {
            mass += atomMass_[i] * candidate.AtCnt[i];
            const bool inReach = mass + lightestFrom_[i + 1] < target_ + reach &&
                                 mass + heaviestFrom_[i + 1] > target_ - reach;
            if (!inReach) return i;
        }
        if (std::abs(mass - target_) < tolerance_) return std::nullopt;
        return candidate.NumAtoms - 1;
    }

private:
    // The bounds are summed in another order than a candidate's mass.
    static constexpr double kRoundingMargin = 1e-6;

    double target_;
    double tolerance_;
    std::array<double, kMaxFormulaEntries> atomMass_{};
    std::array<double, kMaxFormulaEntries + 1> lightestFrom_{};
    std::array<double, kMaxFormulaEntries + 1> heaviestFrom_{};
};

}  // namespace

TFormulaSearch::TFormulaSearch(double mass, double tolerance, const TFormulaRec& lower,
                               const TFormulaRec& upper)
    : targetMass_(mass), tolerance_(tolerance), minRec_(lower), maxRec_(upper), candidate_(upper) {}

std::optional<TFormulaRec> TFormulaSearch::Next(bool nominal, bool check) {
    const int entries = maxRec_.NumAtoms;
    if (entries < 1 || entries > kMaxFormulaEntries) return std::nullopt;

    const MassWindow window(minRec_, maxRec_, nominal, targetMass_, tolerance_);
    while (!std::exchange(exhausted_, false)) {
        const TFormulaRec tried = candidate_;
        const std::optional<int> misfit = window.FirstMisfit(tried);
        exhausted_ = !NextCountCombination(misfit.value_or(entries - 1));
        if (!misfit && (!check || FormulaIsPlausible(tried))) return tried;
    }
    return std::nullopt;
}

// An odometer that counts down. Turning it at `entry` passes over all counts of the later entries.
bool TFormulaSearch::NextCountCombination(int entry) {
    while (entry >= 0 && candidate_.AtCnt[entry] <= minRec_.AtCnt[entry]) --entry;
    for (int later = entry + 1; later < maxRec_.NumAtoms; ++later) {
        candidate_.AtCnt[later] = maxRec_.AtCnt[later];
    }
    if (entry < 0) return false;
    --candidate_.AtCnt[entry];
    return true;
}

}  // namespace orv
