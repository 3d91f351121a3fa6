// Where the atoms of a structure lie.
#include <orv/chemistry/cstruct/bonds.h>
#include <orv/foundation/univconst.h>
#include <orv/numerics/math2.h>
#include <orv/numerics/matrix.h>

#include <cmath>

namespace orv {
namespace {

using namespace detail;

// The frame that stands in for the extents of fewer than two atoms.
constexpr double kFrameWidth = 10000;
constexpr double kFrameHeight = 7000;

struct Position {
    explicit Position(const CTElem& atom) : x(atom.Coords[0]), y(atom.Coords[1]), z(atom.Coords[2]) {}

    double x;
    double y;
    double z;
};

// The length in x and y only; z is ignored. Each bond is met from both of its ends, which leaves
// the mean as it is: lengths 3 and 5 give (3 + 3 + 5 + 5) / 4 = 4. Without bonds the result is 0.
double MeanPlanarBondLength(const TCTab& table) {
    double sum = 0;
    int count = 0;
    for (const int atom : AtomNumbers(table)) {
        const Position from(table.GetAtomEntries(atom));
        for (const Bond& bond : Bonds(table, atom)) {
            const Position to(table.GetAtomEntries(bond.partner));
            sum += std::hypot(to.x - from.x, to.y - from.y);
            ++count;
        }
    }
    return count > 0 ? sum / count : 0;
}

}  // namespace

// The plain mean of the positions, not weighted by mass. An empty table divides by 1 and gives the
// origin.
void TCTab::CalcMolCenter(double& x, double& y, double& z) const {
    std::array<double, 3> sum{};
    for (const CTElem& atom : Atoms()) std::ranges::transform(sum, atom.Coords, sum.begin(), std::plus());
    const int count = std::max(NAtoms(), 1);
    x = sum[0] / count;
    y = sum[1] / count;
    z = sum[2] / count;
}

// Returns the mean bond length, or 0 for fewer than two atoms. The centre is the mean of the atoms
// and not the middle of the box: x values of 0, 0 and 9 give 3, not 4.5.
double TCTab::CalcMolExtents(double& minX, double& minY, double& maxX, double& maxY, double& centerX,
                             double& centerY) const {
    if (NAtoms() < 2) {
        minX = minY = 1;
        maxX = kFrameWidth;
        maxY = kFrameHeight;
        centerX = kFrameWidth / 2;
        centerY = kFrameHeight / 2;
        return 0;
    }
    minX = minY = MaxDouble;
    maxX = maxY = -MaxDouble;
    for (const CTElem& atom : Atoms()) {
        const Position at(atom);
        minX = std::min(minX, at.x);
        maxX = std::max(maxX, at.x);
        minY = std::min(minY, at.y);
        maxY = std::max(maxY, at.y);
    }
    double centerZ = 0;
    CalcMolCenter(centerX, centerY, centerZ);
    return MeanPlanarBondLength(*this);
}

// `dx`, `dy` and `dz` are half the sides of the box, and its faces belong to it. The search runs
// downwards, so the highest number wins where several atoms fit; -1 means none.
int TCTab::FindAtomInBox(double x, double y, double z, double dx, double dy, double dz) const {
    for (int atom = NAtoms(); atom >= 1; --atom) {
        const Position at(At(atom));
        if (std::abs(at.x - x) <= dx && std::abs(at.y - y) <= dy && std::abs(at.z - z) <= dz) return atom;
    }
    return -1;
}

// An empty table leaves `atom` at 0 and `dist` at MaxDouble. Among equally close atoms the first
// one met is kept, since only a smaller distance replaces it.
void TCTab::FindClosestAtom(double x, double y, double z, int& atom, double& dist) const {
    const auto square = [](double value) { return value * value; };
    atom = 0;
    dist = MaxDouble;
    for (const int candidate : AtomNumbers(*this)) {
        const Position at(At(candidate));
        const double distance = std::sqrt(square(at.x - x) + square(at.y - y) + square(at.z - z));
        if (distance < dist) {
            atom = candidate;
            dist = distance;
        }
    }
}

void TCTab::RotateWithPCA() {
    constexpr int kAxes = 3;
    constexpr int kFromCovariances = 1;
    if (NAtoms() == 1) return;  // a single point has no covariances, and so no axes
    TMatrix flat(kAxes, NAtoms());
    for (const int atom : AtomNumbers(*this)) {
        // The atoms' own z is not copied, so it has no influence on the axes.
        for (const int axis : {1, 2}) flat.SetVal(axis, atom, GetCoords(atom, axis));
    }
    // When no components are found, the structure keeps its coordinates.
    if (!CalcPrincComp(flat, 1, kAxes, 1, NAtoms(), kFromCovariances)) return;

    for (const int atom : AtomNumbers(*this)) {
        for (int component = 1; component <= kAxes; ++component) {
            double score = 0;
            for (int axis = 1; axis <= kAxes; ++axis) {
                // The scores are read from the copy in `flat`, because each component needs the
                // old x and y after the first ones have been overwritten. No centre is subtracted
                // here, so the atoms turn about the origin.
                score += GetEigenResult(component, axis) * flat.GetVal(axis, atom);
            }
            // Rounding to whole numbers suits the enlarged coordinates that the molfile reader
            // stores; in a structure with bonds about 1 long it would merge or distort atoms.
            Slot(atom).Coords[component - 1] = static_cast<float>(std::rint(score));
        }
    }
}

}  // namespace orv
