#include <orv/chemistry/chemgrph/layout.h>
#include <orv/chemistry/cstruct/bonds.h>
#include <orv/runtime/arithmetic.h>
#include <orv/runtime/random.h>

#include <vector>

namespace orv::chemgrph {
namespace {

using namespace detail;

// Far outside any canvas, and small enough for sums and differences of pixels to fit an int.
constexpr int kFarthestPixel = 100'000'000;

constexpr int kLeastFontSize = 8;
constexpr int kGreatestFontSize = 20;

// Moves `end` along the line to `other`, to the border of its box. `reach` is the corner of that box
// which faces the other end.
void MoveToBorder(TPoint& end, TPoint other, TPoint reach) {
    const double dx = static_cast<double>(other.X) - end.X;
    const double dy = static_cast<double>(other.Y) - end.Y;
    const double x = end.X;
    const double y = end.Y;
    if (std::abs(dx * reach.Y) < std::abs(dy * reach.X)) {
        end = {Round(x + dx * reach.Y / dy), Round(y + reach.Y)};
    } else if (dx != 0) {
        end = {Round(x + reach.X), Round(y + dy * reach.X / dx)};
    }
}

int Towards(int from, int to) {
    return (to > from) - (to < from);
}

// Judges the layouts of one structure: atoms without a bond should lie far apart, bonded ones a bond's
// length, and those with a common neighbour as at an angle of 120 degrees.
class ShapeJudge {
public:
    ShapeJudge(const TCTab& structure, double bondLength) {
        constexpr double kAcrossAnAngle = 1.732;
        const auto spanAngles = [&](int corner, int leg) {
            for (const Bond& bond : Bonds(structure, corner)) {
                if (bond.partner != leg) {
                    springs_.push_back({{leg, bond.partner}, kAcrossAnAngle * bondLength});
                }
            }
        };
        for (const int a : AtomNumbers(structure)) {
            for (int b = a + 1; b <= structure.NAtoms(); ++b) {
                if (structure.CheckConnect(a, b) == 0) {
                    unbonded_.push_back({a, b});
                    continue;
                }
                springs_.push_back({{a, b}, bondLength});
                spanAngles(a, b);
                spanAngles(b, a);
            }
        }
    }

    double ShapeScore(const TCTab& layout) const {
        PerAtom<std::array<float, 3>> positions;
        for (const int atom : AtomNumbers(layout)) positions[atom] = layout.GetAtomEntries(atom).Coords;
        const auto distance = [&](Pair pair) {
            double sum = 0;
            for (int axis = 0; axis < 3; ++axis) {
                sum += Square(static_cast<double>(positions[pair.a][axis]) - positions[pair.b][axis]);
            }
            return std::sqrt(sum);
        };
        double score = 0;
        for (const Pair pair : unbonded_) score += distance(pair);
        for (const auto& [pair, length] : springs_) score -= 0.5 * Square(distance(pair) - length);
        return score;
    }

private:
    struct Pair {
        int a;
        int b;
    };

    struct Spring {
        Pair ends;
        double length;
    };

    static double Square(double value) { return value * value; }

    std::vector<Pair> unbonded_;
    std::vector<Spring> springs_;
};

void MoveSomeAtom(TCTab& layout, int bondLength, double stepFactor) {
    const int reach = std::clamp(bondLength, 0, std::numeric_limits<int>::max() / 2);
    const int atom = Random(layout.NAtoms()) + 1;
    for (const int axis : {1, 2}) {
        const double step = (Random(2 * reach) - reach) * stepFactor;
        layout.SetCoords(atom, axis, static_cast<float>(layout.GetCoords(atom, axis) + step));
    }
}

}  // namespace

TPoint Mapping::PixelOf(const CTElem& atom) const {
    const auto pixel = [&](double position) {
        return std::clamp(Round(position), -kFarthestPixel, kFarthestPixel);
    };
    return {pixel(offsetX + atom.Coords[0] * scale), pixel(offsetY - atom.Coords[1] * scale)};
}

Fit FitIntoBox(const TCTab& structure, const TRect& box, int maxBondLeng) {
    double minX = 0, minY = 0, maxX = 0, maxY = 0, meanX = 0, meanY = 0;
    const double bond = structure.CalcMolExtents(minX, minY, maxX, maxY, meanX, meanY);

    const auto scaleFor = [](double pixels, double extent) { return extent > 0 ? pixels / extent : pixels; };
    const double left = box.Left;
    const double top = box.Top;
    double scale = std::min(scaleFor(box.Right - left, maxX - minX), scaleFor(box.Bottom - top, maxY - minY));
    if (maxBondLeng > 0) scale = std::min(scale, scaleFor(maxBondLeng, bond));
    scale = std::max(scale, 0.0);

    // The extents of a lone atom are a fixed frame that says nothing of its place.
    const bool alone = structure.NAtoms() == 1;
    const double centreX = alone ? structure.GetCoords(1, 1) : (minX + maxX) / 2;
    const double centreY = alone ? structure.GetCoords(1, 2) : (minY + maxY) / 2;
    const Mapping mapping{scale, std::trunc((left + box.Right) / 2) - scale * centreX,
                          std::trunc((top + box.Bottom) / 2) + scale * centreY};
    return {mapping, std::clamp(Round(std::rint(bond * scale / 5) + 4), kLeastFontSize, kGreatestFontSize)};
}

void ShortenLine(TPoint& a, TPoint& b, TPoint halfSizeA, TPoint halfSizeB) {
    const TPoint direction{Towards(a.X, b.X), Towards(a.Y, b.Y)};
    const TPoint reachA{direction.X * halfSizeA.X, direction.Y * halfSizeA.Y};
    const TPoint reachB{-direction.X * halfSizeB.X, -direction.Y * halfSizeB.Y};
    if (direction.X == 0 || direction.Y == 0) {
        a = a + reachA;
        b = b + reachB;
    } else {
        MoveToBorder(a, b, reachA);
        MoveToBorder(b, a, reachB);
    }
}

TCTab WithBetterShape(const TCTab& structure, int bondLength) {
    constexpr int kTrialsPerAtom = 100;
    // The steps shrink from a bond's length to nothing in so many trials, and then start large again.
    constexpr int kTrialsPerRound = 110;

    const ShapeJudge judge(structure, bondLength);
    TCTab best(structure);
    double bestScore = judge.ShapeScore(best);
    for (int trial = 1; trial <= kTrialsPerAtom * structure.NAtoms(); ++trial) {
        const double stepFactor = (kTrialsPerRound - 1 - (trial - 1) % kTrialsPerRound) / 100.0;
        TCTab tried(best);
        MoveSomeAtom(tried, bondLength, stepFactor);
        if (trial % 2 == 0) MoveSomeAtom(tried, bondLength, stepFactor);
        if (const double score = judge.ShapeScore(tried); score >= bestScore) {
            bestScore = score;
            best = tried;
        }
    }
    return best;
}

}  // namespace orv::chemgrph
