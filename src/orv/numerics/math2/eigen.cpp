/*
 * Diagonalises a symmetric matrix by plane rotations and keeps the outcome for later queries.
 * CalcEigVec copies the matrix into a JacobiSolver, lets it sweep until the cells off the diagonal
 * are zero, and moves the eigenvalues and vectors into heldResult. CalcPrincComp puts CalcCovar in
 * front of that and RankByShare behind it. GetEigenResult reads heldResult, so an analysis has to
 * come first.
 */
#include <orv/numerics/math2/eigen.h>
#include <orv/runtime/allocation.h>
#include <orv/runtime/arithmetic.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace orv {
namespace {

constexpr int kMaxOrder = 10000;
constexpr int kMaxSweeps = 100;

// The first sweeps pass over small cells, and later ones drop those that no longer matter.
constexpr int kThresholdSweeps = 3;
// Sweeps 1 to 3 skip cells up to a threshold, sweep 4 rotates away every cell that is not 0, and
// from sweep 5 on negligible cells are set to 0 without a rotation.
constexpr int kFirstDroppingSweep = 5;

struct EigenSystem {
    explicit EigenSystem(int order) : values(order), vectors(static_cast<std::size_t>(order) * order) {}

    // Vectors lie one after the other, and k counts from 0: at order 3, Vector(1) covers elements
    // 3 to 5.
    std::span<double> Vector(int k) { return std::span(vectors).subspan(k * values.size(), values.size()); }

    std::vector<double> values;
    std::vector<double> vectors;
};

std::optional<EigenSystem> heldResult;
// Kept apart from heldResult so that it outlives a reset. It is set before memory is requested, so
// it also holds the order of a matrix for which memory ran short.
int heldOrder = 0;

// A plane rotation, written as a small change of its operands so that it loses least to rounding.
struct Rotation {
    // halfTangent is the tangent of half the angle, and 1 - sine * halfTangent equals the cosine.
    // For tangent 0.75 the sine is 0.6 and halfTangent 1/3, so the pair (1, 0) turns into (0.8,
    // 0.6).
    explicit Rotation(double tangent) {
        const double cosine = 1 / std::sqrt(1 + tangent * tangent);
        sine = tangent * cosine;
        halfTangent = sine / (1 + cosine);
    }

    void operator()(double& first, double& second) const {
        // Both operands are read before either is written, as each result depends on both old
        // values.
        const double x = first;
        const double y = second;
        first = x - sine * (y + x * halfTangent);
        second = y + sine * (x - y * halfTangent);
    }

    double sine;
    double halfTangent;
};

// Whether a cell off the diagonal is lost in the rounding of `reference`.
bool Negligible(double cell, double reference) {
    // With a reference of 0, only a cell of 0 passes.
    constexpr long double kMargin = 200;
    const long double size = std::abs(reference);
    return size + kMargin * std::abs(cell) == size;
}

// The cyclic Jacobi method in Rutishauser's form, on a copy of the upper triangle.
class JacobiSolver {
public:
    explicit JacobiSolver(const TMatrix& matrix)
        : order_(matrix.NrOfColumns()), system_(order_), cells_(system_.vectors.size()), shifts_(order_) {
        // The vectors start as the identity and gather every rotation. The matrix is addressed by
        // column and then row from 1, whereas Cell takes row and then column from 0.
        for (int p = 0; p < order_; ++p) {
            system_.values[p] = matrix(p + 1, p + 1);
            system_.Vector(p)[p] = 1;
            for (int q = p + 1; q < order_; ++q) Cell(p, q) = matrix(q + 1, p + 1);
        }
    }

    bool Solve() {
        AbortMathProc = false;
        for (int sweep = 1; sweep <= kMaxSweeps && !AbortMathProc; ++sweep) {
            ReportMathPass();
            long double remainder = 0;
            for (const double cell : cells_) remainder += std::abs(cell);
            // An exact 0 can be reached because a rotated cell is set to 0 outright and later
            // sweeps clear the negligible ones. A diagonal matrix returns here before any
            // rotation.
            if (remainder == 0) return true;
            // The average runs over all order² cells, including those that are always 0. At order
            // 2 with a single cell of 3, the threshold is 0.2 * 3 / 4 = 0.15.
            const long double threshold = sweep <= kThresholdSweeps ? 0.2L * remainder / cells_.size() : 0;
            Sweep(static_cast<double>(threshold), sweep >= kFirstDroppingSweep);
        }
        return false;
    }

    void StoreRemainder(TMatrix& matrix) {
        for (int p = 0; p < order_; ++p) {
            for (int q = p + 1; q < order_; ++q) matrix.SetVal(q + 1, p + 1, Cell(p, q));
        }
    }

    EigenSystem TakeSystem() { return std::move(system_); }

private:
    double& Cell(int row, int column) { return cells_[static_cast<std::size_t>(row) * order_ + column]; }

    void Sweep(double threshold, bool dropNegligible) {
        std::vector<double>& values = system_.values;
        const std::vector<double> start = values;
        std::ranges::fill(shifts_, 0);
        for (int p = 0; p < order_; ++p) {
            // A request to stop ends the rotations, but the sums below are still added, so the
            // diagonal matches the rotations done so far.
            for (int q = p + 1; q < order_ && !AbortMathProc; ++q) {
                ReportMathPass();
                double& cell = Cell(p, q);
                if (dropNegligible && Negligible(cell, values[p]) && Negligible(cell, values[q])) {
                    cell = 0;
                } else if (std::abs(cell) > threshold) {
                    Annihilate(p, q);
                }
            }
        }
        // The small shifts of a sweep were summed on their own, so the diagonal is rounded only once.
        for (int i = 0; i < order_; ++i) values[i] = start[i] + shifts_[i];
    }

    // The tangent of the smaller of the two angles that make cell (p, q) vanish.
    double Tangent(int p, int q) {
        const double gap = system_.values[q] - system_.values[p];
        // When the cell is tiny beside the gap, the tangent is practically their quotient, and a
        // huge cotangent need not be squared. Only nonzero cells get here, so a gap of 0 takes the
        // other path and gives 45 degrees.
        if (Negligible(Cell(p, q), gap)) return Cell(p, q) / gap;
        // For diagonal values 2 and 5 and a cell of 2, this is 0.75 and the tangent 1 / (0.75 +
        // 1.25) = 0.5. The shift is then 1, which gives the eigenvalues 1 and 6.
        const double cotangent2 = 0.5 * gap / Cell(p, q);
        const double tangent = 1 / (std::abs(cotangent2) + std::sqrt(1 + cotangent2 * cotangent2));
        return cotangent2 < 0 ? -tangent : tangent;
    }

    void Annihilate(int p, int q) {
        const double tangent = Tangent(p, q);
        // The tangent must be taken first, because this line replaces the cell by 0.
        const double shift = tangent * std::exchange(Cell(p, q), 0);
        shifts_[p] -= shift;
        shifts_[q] += shift;
        // The running values are updated too, since the next Tangent of this sweep reads them.
        system_.values[p] -= shift;
        system_.values[q] += shift;

        const Rotation rotate(tangent);
        // Only the upper triangle is stored, so the partners of p and q lie in columns, in a row
        // and a column, or in rows. For p = 0, q = 2 at order 4, the pairs are (0,1) with (1,2)
        // and (0,3) with (2,3).
        for (int j = 0; j < p; ++j) rotate(Cell(j, p), Cell(j, q));
        for (int j = p + 1; j < q; ++j) rotate(Cell(p, j), Cell(j, q));
        for (int j = q + 1; j < order_; ++j) rotate(Cell(p, j), Cell(q, j));
        const std::span<double> first = system_.Vector(p);
        const std::span<double> second = system_.Vector(q);
        for (int j = 0; j < order_; ++j) rotate(first[j], second[j]);
    }

    // Must stay declared ahead of the other members: they are initialised in this order, and their
    // sizes derive from it.
    int order_;
    EigenSystem system_;
    std::vector<double> cells_;  // Zero on and below the diagonal.
    std::vector<double> shifts_;
};

void RankByShare(EigenSystem& system) {
    std::vector<double>& values = system.values;
    long double total = 0;
    for (const double value : values) total += std::abs(value);
    // If all eigenvalues are 0 there is no total to divide by, and they keep their order.
    if (total == 0) return;
    for (double& value : values) value /= total;

    for (int i = 0; i < std::ssize(values); ++i) {
        const auto largest = std::max_element(values.begin() + i, values.end());
        const int found = static_cast<int>(largest - values.begin());
        // The shares -0.1, 0.3, 0.6 become 0.6, 0.3, -0.1, with their vectors swapped along. Once
        // nothing above 0 is left, the rest stay where they are.
        if (!(*largest > 0) || found == i) continue;
        std::swap(values[i], values[found]);
        std::ranges::swap_ranges(system.Vector(i), system.Vector(found));
    }
}

}  // namespace

bool CalcEigVec(TMatrix& mat) {
    // Tested before the former result is released, so that a refusal for size leaves it in place.
    if (mat.NrOfColumns() > kMaxOrder) return false;
    RemoveEigenMatrix();
    heldOrder = mat.NrOfColumns();

    std::optional<JacobiSolver> solver;
    if (!detail::WithMemory([&] { solver.emplace(mat); })) return false;
    const bool converged = solver->Solve();
    solver->StoreRemainder(mat);
    // Stored even without convergence; the values are then those reached by the last sweep.
    heldResult = solver->TakeSystem();
    return converged;
}

bool CalcPrincComp(const TMatrix& dataMat, int loCol, int hiCol, int loRow, int hiRow, int mode) {
    const int variables = Trunc(static_cast<double>(hiCol) - loCol + 1);
    TMatrix products(variables, variables);
    // If CalcCovar fails, CalcEigVec does not run and the former result stays. Success of both
    // guarantees that heldResult is filled for the ranking.
    if (!CalcCovar(dataMat, products, loCol, hiCol, loRow, hiRow, mode) || !CalcEigVec(products)) {
        return false;
    }
    RankByShare(*heldResult);
    return true;
}

double GetEigenResult(int eigNum, int ix) {
    const auto order = heldResult ? std::ssize(heldResult->values) : 0;
    if (eigNum < 1 || eigNum > order || ix < 0 || ix > order) return 0;
    return ix == 0 ? heldResult->values[eigNum - 1] : heldResult->Vector(eigNum - 1)[ix - 1];
}

int GetEigenSize() {
    return heldOrder;
}

void RemoveEigenMatrix() {
    heldResult.reset();
}

}  // namespace orv
