#include <orv/numerics/math2/svd.h>
#include <orv/numerics/vector/arithmetic.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace orv {
namespace {

using Column = std::vector<double>;

// A matrix by columns, since reflections and rotations work on whole columns.
using Columns = std::vector<Column>;

// A pass that is counted and not reported.
void CountMathPass() {
    ProcStat = detail::Plus(ProcStat, 1);
}

// A plane rotation, made to turn (x, y) into (length, 0).
struct Givens {
    Givens(double x, double y) : length(std::hypot(x, y)) {
        if (length == 0) return;
        cosine = x / length;
        sine = y / length;
    }

    void operator()(double& first, double& second) const {
        const double x = first;
        first = x * cosine + second * sine;
        second = second * cosine - x * sine;
    }

    void operator()(Column& first, Column& second) const {
        const Givens rotate = *this;  // A local copy cannot alias the columns, so the loop is vectorised.
        for (std::size_t i = 0; i < first.size(); ++i) rotate(first[i], second[i]);
    }

    double length = 0;
    double cosine = 1;
    double sine = 0;
};

// The Householder reflection that turns a vector into (Image(), 0, 0, ...). It acts on the last elements
// of longer vectors.
class Reflection {
public:
    explicit Reflection(Column vector) {
        double scale = 0;
        for (const double element : vector) scale += std::abs(element);
        if (scale == 0) return;
        for (double& element : vector) element /= scale;
        const double squares = std::inner_product(vector.begin(), vector.end(), vector.begin(), 0.0);
        const double image = vector[0] >= 0 ? -std::sqrt(squares) : std::sqrt(squares);
        divisor_ = vector[0] * image - squares;
        vector[0] -= image;
        image_ = scale * image;
        normal_ = std::move(vector);
    }

    double Image() const { return image_; }

    void Reflect(Column& column) const {
        const std::span<double> tail = std::span(column).last(normal_.size());
        const double product = std::transform_reduce(normal_.begin(), normal_.end(), tail.begin(), 0.0);
        AddMultiple(tail, product / divisor_, normal_);
    }

    // Reflects every row of `matrix` from `firstRow` on.
    void ReflectRows(Columns& matrix, std::size_t firstRow) const {
        const std::span<Column> columns = std::span(matrix).last(normal_.size());
        const auto lower = [&](std::size_t j) { return std::span(columns[j]).subspan(firstRow); };
        Column products(matrix.front().size() - firstRow);
        for (std::size_t j = 0; j < columns.size(); ++j) AddMultiple(products, normal_[j], lower(j));
        for (std::size_t j = 0; j < columns.size(); ++j) {
            AddMultiple(lower(j), normal_[j] / divisor_, products);
        }
    }

private:
    static void AddMultiple(std::span<double> target, double factor, std::span<const double> source) {
        for (std::size_t i = 0; i < target.size(); ++i) target[i] += factor * source[i];
    }

    Column normal_;  // Empty for a vector of zeros, which needs no reflection.
    double divisor_ = 1;
    double image_ = 0;
};

// The first columns of the product of `reflections`, of which number i leaves the first i rows alone.
Columns Accumulate(const std::vector<Reflection>& reflections, std::size_t rows) {
    Columns product(reflections.size(), Column(rows));
    for (std::size_t i = reflections.size(); i-- > 0;) {
        CountMathPass();
        product[i][i] = 1;
        for (std::size_t j = i; j < product.size(); ++j) reflections[i].Reflect(product[j]);
    }
    return product;
}

// U B Vᵀ with a bidiagonal B, which Diagonalise turns into the singular values.
class Decomposition {
public:
    // `a` has at least as many rows as columns.
    explicit Decomposition(Columns a) {
        std::vector<Reflection> left;
        std::vector<Reflection> right;
        for (std::size_t i = 0; i < a.size(); ++i) {
            CountMathPass();
            Column rowAbove;
            for (std::size_t j = i; i > 0 && j < a.size(); ++j) rowAbove.push_back(a[j][i - 1]);
            right.emplace_back(std::move(rowAbove)).ReflectRows(a, i);
            left.emplace_back(Column(a[i].begin() + i, a[i].end()));
            for (std::size_t j = i + 1; j < a.size(); ++j) left[i].Reflect(a[j]);

            above_.push_back(right[i].Image());
            diagonal.push_back(left[i].Image());
            norm_ = std::max(norm_, std::abs(diagonal[i]) + std::abs(above_[i]));
        }
        v = Accumulate(right, a.size());
        u = Accumulate(left, a.front().size());
    }

    bool Diagonalise() {
        bool converged = true;
        for (int k = static_cast<int>(diagonal.size()) - 1; k >= 0; --k) {
            CountMathPass();
            converged &= Isolate(k);
        }
        return converged;
    }

    Columns u;
    Columns v;
    Column diagonal;

private:
    bool Negligible(double value) const { return std::abs(value) + norm_ == norm_; }

    // Iterates until diagonal element `last` stands alone.
    bool Isolate(int last) {
        constexpr int kMaxIterations = 30;
        for (int iteration = 0; iteration < kMaxIterations; ++iteration) {
            const int first = SplitOff(last);
            if (first < last) {
                ShiftedQRStep(first, last);
                continue;
            }
            if (diagonal[last] < 0) std::ranges::transform(v[last], v[last].begin(), std::negate<>{});
            diagonal[last] = std::abs(diagonal[last]);
            return std::isfinite(diagonal[last]);
        }
        return false;
    }

    // The start of the block that ends at `last` and is not coupled to anything before it.
    int SplitOff(int last) {
        int first = last;
        for (; first > 0 && !Negligible(above_[first]); --first) {
            if (!Negligible(diagonal[first - 1])) continue;
            ClearRow(first - 1, last);
            break;
        }
        return first;
    }

    // Chases the only element of a row with a vanishing diagonal to the right until it is gone.
    void ClearRow(int row, int last) {
        double stray = std::exchange(above_[row + 1], 0);
        for (int i = row + 1; i <= last && !Negligible(stray); ++i) {
            const Givens rotate(diagonal[i], stray);
            diagonal[i] = rotate.length;
            rotate(u[i], u[row]);
            stray = 0;
            if (i < last) rotate(above_[i + 1], stray);
        }
    }

    // The eigenvalue of the trailing 2 x 2 block of BᵀB that is nearer to its last cell (Wilkinson), taken
    // from the square of the block's first element. Between equal singular values that difference is tiny,
    // so no square is formed on its own.
    double ShiftedSquare(int first, int last) const {
        const double before = diagonal[last - 1];
        const double corner = diagonal[last];
        const double upper = above_[last - 1];
        const double coupling = above_[last];
        const double gap = ((before - corner) * (before + corner) + (upper - coupling) * (upper + coupling)) /
                           (2 * coupling * before);
        const double root = gap >= 0 ? std::hypot(gap, 1.0) : -std::hypot(gap, 1.0);
        return (diagonal[first] - corner) * (diagonal[first] + corner) +
               coupling * (before / (gap + root) - coupling);
    }

    // Rotations from the right and from the left take turns in chasing a bulge down the diagonal.
    void ShiftedQRStep(int first, int last) {
        double lead = ShiftedSquare(first, last) / diagonal[first];
        double bulge = above_[first + 1];
        above_[first] = 0;
        for (int i = first; i < last; ++i) {
            const Givens right(lead, std::exchange(bulge, 0));
            if (i > first) above_[i] = right.length;
            right(diagonal[i], above_[i + 1]);
            right(bulge, diagonal[i + 1]);
            right(v[i], v[i + 1]);

            const Givens left(diagonal[i], std::exchange(bulge, 0));
            diagonal[i] = left.length;
            left(above_[i + 1], diagonal[i + 1]);
            if (i + 1 < last) left(bulge, above_[i + 2]);
            left(u[i], u[i + 1]);
            lead = above_[i + 1];
        }
    }

    Column above_;  // Element i stands above diagonal element i; the first is 0.
    double norm_ = 0;
};

// The power of two that brings the cells near 1, where their squares can neither overflow nor vanish.
int BinaryExponent(std::span<const double> cells) {
    double largest = 0;
    for (const double cell : cells) largest = std::max(largest, std::abs(cell));
    return largest > 0 && std::isfinite(largest) ? std::ilogb(largest) : 0;
}

void Store(const Columns& columns, TMatrix& matrix) {
    for (int j = 0; j < std::ssize(columns); ++j) {
        for (int i = 0; i < std::ssize(columns[j]); ++i) matrix.SetVal(j + 1, i + 1, columns[j][i]);
    }
}

using Wide = std::vector<long double>;

// Brings the length of every column near 1 by a power of two, which changes no digit of a cell, and
// returns the exponents by which the columns were divided. A cut-off on the singular values then tells
// columns that depend on each other from columns that only differ in scale, as a year from a count of
// millions.
std::vector<int> ScaleColumns(TMatrix& matrix) {
    std::vector<int> exponents(matrix.NrOfColumns());
    for (int j = 1; j <= matrix.NrOfColumns(); ++j) {
        long double squares = 0;
        for (int i = 1; i <= matrix.NrOfRows(); ++i)
            squares += static_cast<long double>(matrix(j, i)) * matrix(j, i);
        const long double length = std::sqrt(squares);
        if (length == 0 || !std::isfinite(length)) continue;
        exponents[j - 1] = std::ilogb(length);
        for (int i = 1; i <= matrix.NrOfRows(); ++i)
            matrix.SetVal(j, i, std::ldexp(matrix(j, i), -exponents[j - 1]));
    }
    return exponents;
}

long double Dot(const Wide& a, const Wide& b) {
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0L);
}

// Takes from `vector` its components along the orthonormal `basis`.
void RemoveComponents(Wide& vector, const std::vector<Wide>& basis) {
    for (const Wide& unit : basis) {
        const long double component = Dot(unit, vector);
        for (std::size_t i = 0; i < vector.size(); ++i) vector[i] -= component * unit[i];
    }
}

// An orthonormal basis of the space that `vectors`, which are independent, span. Gram and Schmidt's
// process is run twice on each vector, which makes it as orthogonal as the arithmetic allows.
std::vector<Wide> Orthonormalised(std::vector<Wide> vectors) {
    std::vector<Wide> basis;
    for (Wide& vector : vectors) {
        RemoveComponents(vector, basis);
        RemoveComponents(vector, basis);
        const long double length = std::sqrt(Dot(vector, vector));
        if (length == 0) continue;
        for (long double& element : vector) element /= length;
        basis.push_back(std::move(vector));
    }
    return basis;
}

}  // namespace

bool SingValDecomp(TMatrix& a, TMatrix& v, TVector& w) {
    const int columns = a.NrOfColumns();
    if (columns == 0) return false;
    const int exponent = BinaryExponent(a.Cells());
    Columns scaled(columns, Column(std::max(a.NrOfRows(), columns)));
    for (int j = 0; j < columns; ++j) {
        for (int i = 0; i < a.NrOfRows(); ++i) scaled[j][i] = std::ldexp(a(j + 1, i + 1), -exponent);
    }

    Decomposition result(std::move(scaled));
    const bool converged = result.Diagonalise();
    Store(result.u, a);
    Store(result.v, v);
    for (int j = 0; j < columns; ++j) w.SetVal(j + 1, std::ldexp(result.diagonal[j], exponent));
    return converged;
}

bool SingValEquSolve(const TMatrix& u, const TMatrix& v, const TVector& w, const TVector& b, TVector& x,
                     TVector* dev) {
    const int columns = u.NrOfColumns();
    std::vector<long double> solution(columns);
    std::vector<long double> variances(columns);
    for (int j = 1; j <= columns; ++j) {
        if (w[j] == 0) continue;
        long double projection = 0;
        for (int i = 1; i <= u.NrOfRows(); ++i) projection += static_cast<long double>(u(j, i)) * b[i];
        for (int i = 1; i <= columns; ++i) {
            const long double gain = static_cast<long double>(v(j, i)) / w[j];
            solution[i - 1] += gain * projection;
            variances[i - 1] += gain * gain;
        }
    }
    for (int i = 1; i <= columns; ++i) {
        x.SetVal(i, detail::Narrow(solution[i - 1]));
        if (dev) dev->SetVal(i, detail::Narrow(std::sqrt(variances[i - 1])));
    }
    return true;
}

bool MultiLinReg(TMatrix& dataMat, const TVector& y, TVector& coeffs, TVector* deltaCoeffs) {
    constexpr double kCutOff = 1e-8;
    const int columns = dataMat.NrOfColumns();
    const std::vector<int> exponents = ScaleColumns(dataMat);
    TMatrix v(columns, columns);
    TVector w(columns);
    if (!SingValDecomp(dataMat, v, w)) return false;
    const double least = kCutOff * std::ranges::max(w.Elements());

    // Gain j takes the projection of y on column j of U to the coefficients. The directions of the
    // coefficients that the design cannot tell apart are taken out, which leaves the shortest solution.
    std::vector<Wide> gains;
    std::vector<Wide> undetermined;
    std::vector<int> used;
    for (int j = 1; j <= columns; ++j) {
        Wide direction(columns);
        for (int i = 1; i <= columns; ++i)
            direction[i - 1] = std::ldexp(static_cast<long double>(v(j, i)), -exponents[i - 1]);
        if (w[j] < least) {
            undetermined.push_back(std::move(direction));
            continue;
        }
        for (long double& gain : direction) gain /= w[j];
        gains.push_back(std::move(direction));
        used.push_back(j);
    }
    const std::vector<Wide> basis = Orthonormalised(std::move(undetermined));
    for (Wide& gain : gains) RemoveComponents(gain, basis);

    Wide solution(columns);
    Wide variances(columns);
    for (std::size_t k = 0; k < gains.size(); ++k) {
        long double projection = 0;
        for (int i = 1; i <= dataMat.NrOfRows(); ++i)
            projection += static_cast<long double>(dataMat(used[k], i)) * y[i];
        for (int i = 0; i < columns; ++i) {
            solution[i] += gains[k][i] * projection;
            variances[i] += gains[k][i] * gains[k][i];
        }
    }
    for (int i = 1; i <= columns; ++i) {
        coeffs.SetVal(i, detail::Narrow(solution[i - 1]));
        if (deltaCoeffs) deltaCoeffs->SetVal(i, detail::Narrow(std::sqrt(variances[i - 1])));
    }
    return true;
}

}  // namespace orv
