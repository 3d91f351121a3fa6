/*
 * Trains a map of cells, each with one weight per input, by letting the cells compete for the data
 * rows. The nearest cell wins a row, and the square around it is pulled towards the row at once,
 * so later rows meet changed weights. Trainit starts again from random weights; ContinueTraining
 * goes on from currentStep_ and sets the square and the learning rate before each pass of
 * TrainOneStep. StandardizeData belongs before training, because ApplyIt scales its input by
 * means_ and deviations_ before it looks for a winner.
 */
#include <orv/foundation/univconst.h>
#include <orv/numerics/kohonen.h>
#include <orv/numerics/vector/range.h>
#include <orv/runtime/arithmetic.h>
#include <orv/runtime/random.h>
#include <orv/runtime/registry.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace orv {
namespace {

using Input = std::span<const double>;

// Where the weights of a cell begin in the array's storage.
std::size_t OffsetOf(const TMat3D& weights, int x, int y) {
    // The planes of a cell lie side by side, and the cells follow each other along x first. With 4
    // columns and 3 planes, cell (2, 3) begins at (2 * 4 + 1) * 3 = 27.
    return (static_cast<std::size_t>(y - 1) * weights.NrOfColumns() + (x - 1)) * weights.NrOfPlanes();
}

double SquaredDistance(const TMat3D& weights, int x, int y, Input input) {
    // The span runs on to the end of the storage; only the length of the input, at most the number
    // of planes, bounds the sum.
    const Input cell = weights.Cells().subspan(OffsetOf(weights, x, y));
    double sum = 0;
    for (std::size_t k = 0; k < input.size(); ++k) sum += (cell[k] - input[k]) * (cell[k] - input[k]);
    return sum;
}

struct Winner {
    int x;
    int y;
    double distance;
};

std::optional<Winner> FindWinner(const TMat3D& weights, Input input) {
    Winner best{0, 0, static_cast<double>(MaxDouble)};
    for (int x = 1; x <= weights.NrOfColumns(); ++x) {
        for (int y = 1; y <= weights.NrOfRows(); ++y) {
            const double distance = SquaredDistance(weights, x, y, input);
            // A tie keeps the cell with the lower x, then the lower y. A NaN or infinite distance
            // is never smaller, so such an input leaves x at 0 and has no winner.
            if (distance < best.distance) best = {x, y, distance};
        }
    }
    return best.x > 0 ? std::optional(best) : std::nullopt;
}

// The side of the square along one axis. On a cyclic map it may reach over the edges, though never so far
// as to meet itself.
detail::IndexRange Window(int centre, int radius, int size, bool cyclic) {
    if (cyclic) {
        // Size 10 allows a reach of 4, so at most 9 different cells. Centre 1 then gives -3..5,
        // which Wrapped turns into 7..10 and 1..5.
        const int reach = std::max(0, std::min(radius, size / 2 - 1));
        return {centre - reach, centre + reach};
    }
    if (radius < 0) return {};
    return {centre - std::min(radius, centre - 1), centre + std::min(radius, size - centre)};
}

// The rows all of whose values are finite: the rows that a training step learns from.
std::vector<int> FiniteRows(const TMatrix& data) {
    std::vector<int> rows;
    for (int row = 1; row <= data.NrOfRows(); ++row) {
        if (std::ranges::all_of(data.Row(row), [](double value) { return std::isfinite(value); })) {
            rows.push_back(row);
        }
    }
    return rows;
}

int Wrapped(int position, int size) {
    // One shift is enough, since Window reaches over an edge by less than the size.
    return position < 1 ? position + size : position > size ? position - size : position;
}

// A cell learns the less, the more its distance from the input exceeds the winner's.
void Attract(TMat3D& weights, int x, int y, Input input, double winnerDistance, double alpha) {
    const double excess = std::max(0.0, SquaredDistance(weights, x, y, input) - winnerDistance);
    // The winner has no excess and moves by the full alpha; an excess of 9 leaves a quarter of it.
    const double rate = alpha / (std::sqrt(excess) + 1);
    const std::span<double> cell = weights.MutableCells().subspan(OffsetOf(weights, x, y));
    for (std::size_t k = 0; k < input.size(); ++k) cell[k] += rate * (input[k] - cell[k]);
}

}  // namespace

void kohonen::Register() {
    RegisterComponents<TKohonen>(kPalettePage, "TKohonen", "orv/numerics/kohonen.h");
}

TKohonen::TKohonen(TComponent* owner) : TComponent(owner) {
    SetWeigtsToRandom();
}

void TKohonen::Reshape(int sizeX, int sizeY, int inputs) {
    if (sizeX < 1 || sizeY < 1) return;
    weights_ = TMat3D(sizeX, sizeY, inputs);
    sizeX_ = sizeX;
    sizeY_ = sizeY;
    nrOfInSens_ = inputs;
}

void TKohonen::TakeData(TMatrix data) {
    // Goes first: it needs the column count before the matrix is moved away, and it sets
    // nrOfInSens_, which sizes both vectors below.
    Reshape(sizeX_, sizeY_, data.NrOfColumns());
    data_ = std::move(data);
    means_ = TVector(nrOfInSens_);
    deviations_ = TVector(nrOfInSens_);
}

void TKohonen::SetNumInsens(int count) {
    if (count >= 1) TakeData(TMatrix(count, data_.NrOfRows()));
}

void TKohonen::SetDataMat(const TMatrix& dataMat) {
    TakeData(dataMat);
}

// Standardising passes over the rows that training passes over.
void TKohonen::StandardizeData() {
    const std::vector<int> finiteRows = FiniteRows(data_);
    if (finiteRows.empty() || std::ssize(finiteRows) == data_.NrOfRows()) {
        data_.StandardizeColumns(&means_, &deviations_);
    } else {
        const int columns = data_.NrOfColumns();
        // Only the finite rows go into this copy, so that a NaN or an infinity cannot spoil the
        // means and deviations.
        TMatrix finite(columns, static_cast<int>(finiteRows.size()));
        for (int i = 1; i <= finite.NrOfRows(); ++i) {
            for (int k = 1; k <= columns; ++k) finite.SetVal(k, i, data_(k, finiteRows[i - 1]));
        }
        finite.StandardizeColumns(&means_, &deviations_);
        for (int row = 1, i = 1; row <= data_.NrOfRows(); ++row) {
            // i follows row through the ascending finiteRows. If rows 1 and 3 of 3 are finite, row
            // 1 takes copy row 1, row 2 is scaled by the formula and row 3 takes copy row 2.
            const bool taken = i <= finite.NrOfRows() && finiteRows[i - 1] == row;
            for (int k = 1; k <= columns; ++k) {
                const double value = data_(k, row);
                const double scaled = deviations_[k] > 0 ? (value - means_[k]) / deviations_[k] : value;
                data_.SetVal(k, row, taken ? finite(k, i) : scaled);
            }
            i += taken;
        }
    }
    // The matrix leaves a constant column as it is, but ApplyIt takes the mean off every input.
    for (int k = 1; k <= deviations_.NrOfElem(); ++k) {
        if (deviations_[k] != 0) continue;
        for (int row = 1; row <= data_.NrOfRows(); ++row) data_.SetVal(k, row, data_(k, row) - means_[k]);
    }
}

void TKohonen::SetWeigtsToRandom() {
    constexpr double kSpread = 0.2;
    for (int x = 1; x <= weights_.NrOfColumns(); ++x) {
        for (int y = 1; y <= weights_.NrOfRows(); ++y) {
            for (int k = 1; k <= weights_.NrOfPlanes(); ++k) {
                weights_.SetVal(x, y, k, (Random() - 0.5) * kSpread);
            }
        }
    }
}

void TKohonen::Trainit() {
    currentStep_ = 1;
    SetWeigtsToRandom();
    ContinueTraining();
}

void TKohonen::ContinueTraining() {
    abort_ = false;
    do {
        const long double steps = std::max(nrOfTrnSteps_, 1);
        // At step 50 of 100 half remains. Its square, 0.25, turns 9 initial neighbours into 0.25 *
        // 8 + 1 = 3 and leaves a quarter of the initial alpha.
        const long double remaining = (steps - currentStep_) / steps;
        currentNeighbors_ = Round(remaining * remaining * (initialNeighbors_ - 1.0L) + 1);
        currentAlpha_ = static_cast<double>(remaining * remaining * initialAlpha_);
        TrainOneStep();
        DoFeedback(static_cast<double>(currentStep_ * 100.0L / steps));
        // Advanced before abort_ is tested, so a stopped run resumes with the next step.
        currentStep_ = Trunc(currentStep_ + 1.0);
    } while (!abort_ && currentStep_ < nrOfTrnSteps_);
    abort_ = false;
}

void TKohonen::TrainOneStep() {
    const int width = weights_.NrOfColumns();
    const int height = weights_.NrOfRows();
    // A loaded map may have more inputs than the data have columns, or fewer.
    std::vector<double> input(weights_.NrOfPlanes());
    // Map inputs without a data column stay 0, and surplus data columns are ignored.
    const int shared = std::min(weights_.NrOfPlanes(), data_.NrOfColumns());

    for (int row = 1; row <= data_.NrOfRows(); ++row) {
        std::copy_n(data_.Row(row).begin(), shared, input.begin());
        const std::optional<Winner> winner = FindWinner(weights_, input);
        if (!winner) continue;
        const detail::IndexRange columns = Window(winner->x, currentNeighbors_, width, cyclic_);
        const detail::IndexRange rows = Window(winner->y, currentNeighbors_, height, cyclic_);
        for (int x = columns.first; x <= columns.last; ++x) {
            for (int y = rows.first; y <= rows.last; ++y) {
                Attract(weights_, Wrapped(x, width), Wrapped(y, height), input, winner->distance,
                        currentAlpha_);
            }
        }
    }
}

void TKohonen::ApplyIt(const TVector& inVec, int& winnerX, int& winnerY, double& dist) const {
    std::vector<double> input;
    for (int k = 1; k <= weights_.NrOfPlanes(); ++k) {
        input.push_back((inVec[k] - means_[k]) / (deviations_[k] == 0 ? 1 : deviations_[k]));
    }
    // Without a winner the caller's coordinates stay as they were and dist becomes MaxDouble.
    // Otherwise dist is the squared distance on the scale of the weights.
    const Winner winner =
        FindWinner(weights_, input).value_or(Winner{winnerX, winnerY, static_cast<double>(MaxDouble)});
    winnerX = winner.x;
    winnerY = winner.y;
    dist = winner.distance;
}

// Takes a weight back to the units of the data: mean 10, deviation 2 and weight 1.5 give 13. Where
// mean and deviation are both 0, the weight is returned as it is.
double TKohonen::GetWeight(int cellX, int cellY, int inSens) const {
    const double weight = weights_(cellX, cellY, inSens);
    const bool standardised = means_[inSens] != 0 || deviations_[inSens] != 0;
    return standardised ? means_[inSens] + deviations_[inSens] * weight : weight;
}

}  // namespace orv
