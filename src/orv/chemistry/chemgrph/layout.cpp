#include <orv/chemistry/chemgrph/layout.h>
#include <orv/chemistry/cstruct/bonds.h>
#include <orv/runtime/arithmetic.h>
#include <orv/runtime/random.h>

#include <limits>
#include <optional>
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

// Where the atoms' pixels may lie along one axis so that each keeps in the box and its label in the
// bounds. A row grows as y falls, so the rows are reckoned from -y.
class AxisRoom {
public:
    AxisRoom(const TCTab& structure, const TRect& box, const TRect& bounds, const std::vector<TRect>& areas,
             int axis) {
        // A pixel may lie half a pixel off its exact place, and so may the label with it.
        constexpr int kRounding = 1;
        const bool across = axis == 1;
        for (const int atom : AtomNumbers(structure)) {
            const double position = structure.GetCoords(atom, axis);
            if (!std::isfinite(position)) continue;
            Span span{static_cast<double>(across ? box.Left : box.Top),
                      static_cast<double>(across ? box.Right : box.Bottom)};
            if (const std::size_t index = atom - 1; index < areas.size() && !areas[index].IsEmpty()) {
                const TRect& area = areas[index];
                const int before = (across ? bounds.Left - area.Left : bounds.Top - area.Top) + kRounding;
                const int after =
                    (across ? bounds.Right - area.Right : bounds.Bottom - area.Bottom) - kRounding;
                span = {std::max<double>(span.low, before), std::min<double>(span.high, after)};
            }
            places_.push_back({across ? position : -position, span});
        }
    }

    /// The largest scale at which every pair of atoms fits its spans; infinite if nothing limits it.
    double LargestScale() const {
        double scale = std::numeric_limits<double>::infinity();
        for (const Place& far : places_) {
            for (const Place& near : places_) {
                if (far.position > near.position) {
                    scale = std::min(scale, (far.span.high - near.span.low) / (far.position - near.position));
                }
            }
        }
        return scale;
    }

    /// The offset nearest to `wanted` that puts every atom in its span, if there is one.
    std::optional<double> OffsetNear(double scale, double wanted) const {
        double low = -std::numeric_limits<double>::infinity();
        double high = std::numeric_limits<double>::infinity();
        for (const auto& [position, span] : places_) {
            low = std::max(low, span.low - position * scale);
            high = std::min(high, span.high - position * scale);
        }
        // At the largest scale the window closes to a point, which rounding may turn inside out.
        constexpr double kPixelFraction = 1e-6;
        if (!(low <= high + kPixelFraction)) return std::nullopt;
        return std::clamp(wanted, low, std::max(low, high));
    }

private:
    struct Span {
        double low;
        double high;
    };

    struct Place {
        double position;
        Span span;
    };

    std::vector<Place> places_;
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

Fit FitIntoBox(const TCTab& structure, const TRect& box, int maxBondLeng, const LabelRoom& labels) {
    double minX = 0, minY = 0, maxX = 0, maxY = 0, meanX = 0, meanY = 0;
    const double bond = structure.CalcMolExtents(minX, minY, maxX, maxY, meanX, meanY);

    const auto scaleFor = [](double pixels, double extent) { return extent > 0 ? pixels / extent : pixels; };
    const double left = box.Left;
    const double top = box.Top;
    double widest =
        std::min(scaleFor(box.Right - left, maxX - minX), scaleFor(box.Bottom - top, maxY - minY));
    if (maxBondLeng > 0) widest = std::min(widest, scaleFor(maxBondLeng, bond));
    const auto fontFor = [&](double scale) {
        return std::clamp(Round(std::rint(bond * scale / 5) + 4), kLeastFontSize, kGreatestFontSize);
    };

    // The extents of a lone atom are a fixed frame that says nothing of its place.
    const bool alone = structure.NAtoms() == 1;
    const double centreX = alone ? structure.GetCoords(1, 1) : (minX + maxX) / 2;
    const double centreY = alone ? structure.GetCoords(1, 2) : (minY + maxY) / 2;
    const auto centred = [&](double scale) {
        return Mapping{scale, std::trunc((left + box.Right) / 2) - scale * centreX,
                       std::trunc((top + box.Bottom) / 2) + scale * centreY};
    };
    const double scale = std::max(widest, 0.0);
    const Fit plain{centred(scale), fontFor(scale)};
    if (!labels.areas || structure.NAtoms() == 0) return plain;

    // Larger letters leave less room, and the scale that is left decides the letters. The first size
    // whose room holds letters as large as the scale asks for gives the largest drawing.
    for (int fontSize = kLeastFontSize; fontSize <= kGreatestFontSize; ++fontSize) {
        const std::vector<TRect> areas = labels.areas(fontSize);
        const AxisRoom across(structure, box, labels.bounds, areas, 1);
        const AxisRoom down(structure, box, labels.bounds, areas, 2);
        const double roomy = std::min({widest, across.LargestScale(), down.LargestScale()});
        const Mapping mapping = centred(roomy);
        const std::optional<double> offsetX = across.OffsetNear(roomy, mapping.offsetX);
        const std::optional<double> offsetY = down.OffsetNear(roomy, mapping.offsetY);
        if (!(roomy >= 0) || !offsetX || !offsetY) break;  // the labels do not fit at any scale
        if (fontFor(roomy) <= fontSize) return {{roomy, *offsetX, *offsetY}, fontFor(roomy)};
    }
    return plain;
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
