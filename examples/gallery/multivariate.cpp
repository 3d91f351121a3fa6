/*
 * Draws one set of random samples twice, as principal component scores and as a dendrogram, to
 * show that both methods separate the three kinds. The samples are standardized once and then
 * shared by both charts. Matrices hold variables in columns and samples in rows, the column index
 * comes first, and both count from 1. KindOf ties a row to its colour in either chart.
 */
#include <orv/numerics/math2.h>
#include <orv/runtime/format.h>

#include <random>

#include "zezave_parts.h"

using namespace orv;
using namespace gallery;

namespace {

constexpr int kVariables = 5;
constexpr int kPerKind = 14;
constexpr std::uint8_t kDot = 26;

struct Kind {
    TColor color;
    double means[kVariables];
};

constexpr Kind kKinds[] = {{kBlue, {5.0, 3.4, 1.5, 0.3, 2.0}},
                           {kOrange, {5.9, 2.4, 4.0, 1.3, 3.6}},
                           {kGreen, {7.0, 3.3, 5.6, 2.2, 2.2}}};
constexpr int kSamples = kPerKind * std::size(kKinds);

const Kind& KindOf(int row) {
    // Rows 1 to 14 give index 0, 15 to 28 give 1, and 29 to 42 give 2. A row beyond kSamples would
    // read past the table.
    return kKinds[(row - 1) / kPerKind];
}

TMatrix StandardizedSamples() {
    // The fixed seed repeats the same samples on each run.
    std::mt19937 random(4);
    std::normal_distribution noise(0.0, 0.3);
    TMatrix samples(kVariables, kSamples);
    for (int row = 1; row <= kSamples; ++row) {
        for (int k = 1; k <= kVariables; ++k)
            samples.SetVal(k, row, KindOf(row).means[k - 1] + noise(random));
    }
    samples.StandardizeColumns();
    return samples;
}

void ShowScores(TZEzave& chart, const TMatrix& samples) {
    if (!CalcPrincComp(samples, 1, kVariables, 1, kSamples, kCorrelationMode)) return;
    // The score is the sample's row projected on the component's loadings. GetEigenResult takes no
    // matrix: it reads what CalcPrincComp left behind, so no other analysis may run in between.
    const auto score = [&](int component, int row) {
        double sum = 0;
        for (int k = 1; k <= kVariables; ++k) sum += samples(k, row) * GetEigenResult(component, k);
        return sum;
    };
    for (int row = 1; row <= kSamples; ++row) {
        chart.SetDataColor(KindOf(row).color);
        chart.MarkAt(score(1, row), score(2, row), kDot);
    }

    constexpr double kLoadingScale = 2;
    chart.SetDataColor(kSlate);
    for (int k = 1; k <= kVariables; ++k) {
        chart.Arrow(0, 0, kLoadingScale * GetEigenResult(1, k), kLoadingScale * GetEigenResult(2, k), 7);
    }
    const auto share = [](int component) {
        // Index 0 holds the component's share of the variance as a fraction, so 0.73 reads as 73
        // %.
        return FormatFixed(100 * GetEigenResult(component, 0), 0) + " %";
    };
    chart.SetCaption("Components 1 (" + share(1) + ") and 2 (" + share(2) + ")");
    chart.SetIdAbscissa("PC 1");
    chart.SetIdOrdinate("PC 2");
    chart.AutoRange(10);
}

void ShowDendrogram(TZEzave& chart, const TMatrix& samples) {
    TIntMatrix merges(1, 1);
    TVector distances(1);
    TVector positions(1);
    AgglomClustering(samples, dmEuclid, cmAvgLink, 0, merges, distances, positions);

    // By cluster number. A branch keeps its colour for as long as it holds one kind only.
    std::vector<TColor> colors(2 * kSamples);
    for (int row = 1; row <= kSamples; ++row) colors[row] = KindOf(row).color;
    chart.SetLineWidth(2);
    // Samples are clusters 1 to 42, and each step adds cluster 42 + step, up to 83. Steps must run
    // in order, so that both parts of a merger have their colour already.
    for (int step = 1; step < kSamples; ++step) {
        const int a = merges(1, step);
        const int b = merges(2, step);
        chart.SetDataColor(colors[kSamples + step] = colors[a] == colors[b] ? colors[a] : kSlate);
        // A single sample has no step of its own, and so reads as the height 0.
        chart.MoveTo(positions[a], distances[a - kSamples]);
        chart.DrawTo(positions[a], distances[step]);
        chart.DrawTo(positions[b], distances[step]);
        chart.DrawTo(positions[b], distances[b - kSamples]);
    }
    chart.SetCaption("Average linkage");
    chart.SetIdOrdinate("d");
    // The last merger is the highest under average linkage; the factor leaves 8 % of room above
    // it.
    chart.SetRange(0, 0, kSamples + 1, 1.08 * distances[kSamples - 1]);
}

void Build(Sheet& sheet) {
    const TMatrix samples = StandardizedSamples();
    ShowScores(AddChart(sheet, 462, 440, "CalcPrincComp: scores, with the loadings as arrows"), samples);
    ShowDendrogram(AddChart(sheet, 462, 440, "AgglomClustering: the dendrogram"), samples);
}

const Page page{"TMatrix-clusters",
                "Three kinds of sample, measured in five variables and told apart in two ways.", Build};

}  // namespace
