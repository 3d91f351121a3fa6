/*
 * Groups the rows of a matrix by merging the closest pair again and again, in two ways.
 * AgglomClustering works on distances alone: MergeAll rewrites those of each union by the chosen
 * rule, and LayOutDendrogram places the resulting tree. FindCenters works on positions, which
 * MergeDownTo averages until few enough are left. Both ways rely on detail::ClosestPair, which
 * remembers distances it has read, so its Remove and Update must follow the changes to the data
 * behind it.
 */
#include <orv/numerics/math2/closestpair.h>
#include <orv/numerics/math2/clustering.h>
#include <orv/numerics/math2/rowdistance.h>
#include <orv/numerics/vector/range.h>

namespace orv {
namespace {

struct Cluster {
    // The number reported to the caller, 1..n for the rows and n + s for the union of step s; it
    // is not the slot.
    int number;
    double size;
};

struct Merge {
    int first;
    int second;
    double distance;
};

// The distances and sizes of the clusters a and b, which are being merged, and of a third one, k.
struct Triangle {
    double ak;
    double bk;
    double ab;
    double sizeA;
    double sizeB;
    double sizeK;
};

double DistanceToUnion(TClusterMethod method, double alpha, const Triangle& t) {
    switch (method) {
        case cmSingleLink: return std::min(t.ak, t.bk);
        case cmCompleteLink: return std::max(t.ak, t.bk);
        case cmWard:
            // For three single rows with ak = 4, bk = 6 and ab = 2 this is (2 * 4 + 2 * 6 - 1 * 2)
            // / 3 = 6.
            return ((t.sizeK + t.sizeA) * t.ak + (t.sizeK + t.sizeB) * t.bk - t.sizeK * t.ab) /
                   (t.sizeK + t.sizeA + t.sizeB);
        case cmAvgLink: return (t.ak + t.bk) / 2;
        default: return alpha * (t.ak + t.bk) + (1 - 2 * alpha) * t.ab;
    }
}

// Merges all objects, using up the upper triangle of their distances. A union takes the later slot.
std::vector<Merge> MergeAll(detail::MatrixView<double> distances, TClusterMethod method, double alpha) {
    const int count = distances.rows;
    // Only the cells with i < j are kept up to date, so every access puts the lower slot first.
    const auto between = [&](int i, int j) -> double& { return distances(std::min(i, j), std::max(i, j)); };
    detail::ClosestPair pairs(count, [distances](int i, int j) { return distances(i, j); });
    std::vector<Cluster> clusters;
    for (int number = 1; number <= count; ++number) clusters.push_back({number, 1});

    std::vector<Merge> merges;
    for (int step = 1; step < count; ++step) {
        ReportMathPass();
        const auto [a, b] = pairs.Find();
        const double closest = distances(a, b);
        for (const int k : pairs.Active()) {
            if (k == a || k == b) continue;
            // The distances of slot a are only read, so each k is worked out from values that
            // precede this merge.
            between(b, k) = DistanceToUnion(method, alpha,
                                            {between(a, k), between(b, k), closest, clusters[a].size,
                                             clusters[b].size, clusters[k].size});
        }
        // Recorded before slot b takes the number of the union.
        merges.push_back({clusters[a].number, clusters[b].number, closest});
        clusters[b] = {count + step, clusters[a].size + clusters[b].size};
        pairs.Remove(a);
        pairs.Update(b);
    }
    return merges;
}

// The root shows its first part first, every other cluster its second.
void LayOutDendrogram(std::span<const Merge> merges, TVector& positions) {
    const int count = static_cast<int>(merges.size()) + 1;
    std::vector<int> pending = {1};
    // The back of pending is placed next. For three rows merged as (1, 2) and (4, 3), rows 2, 1
    // and 3 get the positions 1, 2 and 3; cluster 4 then lies at 1.5 and cluster 5 at 2.25.
    if (!merges.empty()) pending = {merges.back().second, merges.back().first};
    for (int placed = 0; !pending.empty();) {
        const int cluster = pending.back();
        pending.pop_back();
        if (cluster <= count) {
            positions.SetVal(cluster, ++placed);
        } else {
            const Merge& parts = merges[cluster - count - 1];
            pending.insert(pending.end(), {parts.first, parts.second});
        }
    }
    for (int cluster = count; const Merge& parts : merges) {
        // The parts of a union are older than the union itself, so their positions are known by
        // now.
        positions.SetVal(++cluster, (positions[parts.first] + positions[parts.second]) / 2);
    }
}

struct Centre {
    std::vector<double> position;
    long double weight = 1;

    void Absorb(const Centre& other) {
        for (std::size_t i = 0; i < position.size(); ++i) {
            // Weight 3 at 2 and weight 1 at 6 meet at 3. The weight may grow only after the loop,
            // since every coordinate needs the old one.
            position[i] = (weight * position[i] + other.weight * other.position[i]) / (weight + other.weight);
        }
        weight += other.weight;
    }
};

// A union takes the earlier place, and the last centre moves into the gap.
void MergeDownTo(std::vector<Centre>& centres, int wanted) {
    detail::ClosestPair pairs(static_cast<int>(centres.size()), [&centres](int i, int j) {
        return detail::SquaredDistance(centres[i].position, centres[j].position);
    });
    while (std::ssize(centres) > wanted) {
        ReportMathPass();
        const auto [a, b] = pairs.Find();
        // The active slots stay 0..size - 1, so this is also the last element of centres.
        const int last = pairs.Active().back();
        centres[a].Absorb(centres[b]);
        std::swap(centres[b], centres[last]);
        centres.pop_back();
        // This slot must go before the updates, which would otherwise ask for the distance to a
        // centre that has just been popped.
        pairs.Remove(last);
        pairs.Update(a);
        if (b != last) pairs.Update(b);
    }
}

double MeanGap(std::span<const Centre> centres) {
    constexpr double kWithoutNeighbor = 1e5;
    if (centres.size() < 2) return kWithoutNeighbor;
    long double sum = 0;
    for (const Centre& centre : centres) {
        long double least = std::numeric_limits<long double>::infinity();
        for (const Centre& other : centres) {
            // Told apart by address, so another centre at the same place still counts, with a gap
            // of 0.
            if (&other == &centre) continue;
            least = std::min(least, detail::SquaredDistance(centre.position, other.position));
        }
        sum += std::sqrt(least);
    }
    return static_cast<double>(sum / centres.size());
}

}  // namespace

int AgglomClustering(const TMatrix& dataMat, TDistMode distMode, TClusterMethod clusterMethod, double alpha,
                     TIntMatrix& merges, TVector& mergeDist, TVector& dendroPos) {
    const int count = dataMat.NrOfRows();
    TMatrix distances(count, count);
    if (const int code = dataMat.CalcDistMat(distMode, distances); code != 0) return code;
    if (distMode == dmJaccard) {
        // Merging looks for the smallest value, so a similarity of 0.8 has to become a distance of
        // 0.2.
        for (double& cell : distances.MutableCells()) cell = 1 - cell;
    }
    const std::vector<Merge> steps =
        MergeAll(distances.MutableView(), clusterMethod, std::clamp(alpha, 0.5, 1.0));

    merges.Resize(3, count - 1);
    mergeDist.Resize(count - 1);
    dendroPos.Resize(2 * count - 1);
    for (int step = 1; step < count; ++step) {
        merges.SetVal(1, step, steps[step - 1].first);
        merges.SetVal(2, step, steps[step - 1].second);
        merges.SetVal(3, step, count + step);
        mergeDist.SetVal(step, steps[step - 1].distance);
    }
    LayOutDendrogram(steps, dendroPos);
    return 0;
}

void FindCenters(const TMatrix& dataMat, int loRow, int hiRow, int numCenters, TMatrix& centers,
                 double& meanDist) {
    const detail::IndexRange rows = detail::Clamped(loRow, hiRow, dataMat.NrOfRows());
    std::vector<Centre> found;
    for (int row = rows.first; row <= rows.last; ++row) {
        found.push_back({.position = {dataMat.Row(row).begin(), dataMat.Row(row).end()}});
    }
    MergeDownTo(found, std::max(numCenters, 1));

    for (int row = 1; Centre & centre : found) {
        // Cuts the position to the columns of centers or pads it with zeros. MeanGap therefore
        // measures over those columns, although the merging used all columns of the data.
        centre.position.resize(centers.NrOfColumns());
        for (int column = 1; const double value : centre.position) centers.SetVal(column++, row, value);
        ++row;
    }
    meanDist = MeanGap(found);
}

}  // namespace orv
