/*
 * Builds a gallery page with three 3D plots of computed data: a noisy helix, three point clouds
 * and a trajectory integrated step by step. Build runs the three Add functions in turn. Each takes
 * a plot with the common settings from AddPlot, records marks and lines in it, changes the
 * settings that differ and ends with MakeVisible. The random engines have fixed seeds, so the data
 * do not change from run to run.
 */
#include <orv/charts/rot3d.h>

#include <cmath>
#include <numbers>
#include <random>

#include "gallery.h"

using namespace orv;

namespace {

using gallery::kBlue;
using gallery::kGreen;
using gallery::kOrange;

constexpr std::uint8_t kSquare = 7;
constexpr std::uint8_t kPlus = 2;
constexpr std::uint8_t kLargeDisc = 24;
constexpr std::uint8_t kSmallDisc = 28;

TRot3D& AddPlot(gallery::Sheet& sheet, const char* caption, int width, int height, int columns = 1) {
    auto& plot = sheet.Add<TRot3D>(caption, columns);
    // Set ahead of SetBounds, so the handler is in place when the plot gets its size. It puts the
    // centre a twentieth of the height below the middle: at height 500, 250 + 25 = 275.
    plot.OnResize = [&plot](TObject&) {
        plot.SetCentX(plot.Width() / 2);
        plot.SetCentY(plot.Height() / 2 + plot.Height() / 20);
    };
    plot.SetBounds(0, 0, width, height);
    plot.setMinimumSize(width, height);  // The box keeps its size, so a smaller plot would cut it off.
    plot.Font().SetSize(10);
    plot.SetFrameStyle(fsSimple);
    plot.SetColorFrame(clSilver);
    plot.SetColorCubeFrame(PackRGB(115, 120, 130));
    plot.SetColorCubeHidLin(PackRGB(200, 204, 212));
    plot.SetColorCubeFaceLow(PackRGB(236, 239, 244));
    plot.SetColorCubeFaceHigh(PackRGB(253, 253, 255));
    plot.SetMouseAction(rot3d::maRotAndZoom);
    plot.SetBoundBoxSize(1000);
    plot.SetViewAngles(-120.59, 47.77, 156.36);  // Z upright, seen from 20 degrees above.
    return plot;
}

void AddHelix(gallery::Sheet& sheet) {
    auto& plot = AddPlot(sheet, "Hits along the track of a charged particle; drag to turn", 890, 500, 2);
    std::mt19937 random(3);
    std::normal_distribution scatter(0.0, 0.05);
    constexpr int kSteps = 900;
    // Four turns of radius 1 while z climbs from 0 to 2. Step 225 gives the angle 2π, thus the
    // point (1, 0, 0.5).
    const auto track = [](int step) {
        const double angle = 8 * std::numbers::pi * step / kSteps;
        return std::array{std::cos(angle), std::sin(angle), 2.0 * step / kSteps};
    };

    plot.SetDataColor(PackRGB(95, 155, 215));
    for (int step = 0; step <= kSteps; ++step) {
        const auto [x, y, z] = track(step);
        // Halving the scatter of z brings its standard deviation to 0.025, against 0.05 for x and
        // y.
        plot.MarkAt(x + scatter(random), y + scatter(random), z + scatter(random) / 2, kSmallDisc);
    }
    plot.SetDataColor(PackRGB(190, 35, 45));
    // This is track(0), so the loop below starts at step 1. The two large discs mark the same
    // point and track(kSteps), where the angle 8π leads back to x = 1, y = 0.
    plot.Moveto(1, 0, 0);
    for (int step = 1; step <= kSteps; ++step) {
        const auto [x, y, z] = track(step);
        plot.Drawto(x, y, z);
    }
    plot.MarkAt(1, 0, 0, kLargeDisc);
    plot.MarkAt(1, 0, 2, kLargeDisc);
    plot.SetMagnification(1.05);
    plot.SetAxSize(930);
    plot.MakeVisible();
}

void AddClusters(gallery::Sheet& sheet) {
    const struct {
        std::array<double, 3> centre;
        TColor color;
        std::uint8_t mark;
        char name;
    } clusters[] = {{{-2, 2.5, 0.5}, kBlue, kSmallDisc, 'A'},
                    {{2, -2.5, 1}, kOrange, kSquare, 'B'},
                    {{0.5, 0.5, -3}, kGreen, kPlus, 'C'}};

    auto& plot = AddPlot(sheet, "Three classes; a mark may also be a letter", 438, 340);
    std::mt19937 random(5);
    std::normal_distribution scatter(0.0, 0.65);
    for (const auto& [centre, color, mark, name] : clusters) {
        const auto [x, y, z] = centre;
        plot.SetDataColor(color);
        for (int i = 0; i < 110; ++i) {
            // The braces fix the order of the three draws. As arguments of MarkAt they could be
            // evaluated in any order, and the same seed could give other points.
            const std::array offset{scatter(random), scatter(random), scatter(random)};
            plot.MarkAt(x + offset[0], y + offset[1], z + offset[2], mark);
        }
        // A character code takes the place of a mark number here. The letter stands 2.4 above the
        // centre, more than three standard deviations of 0.65, and so clear of nearly all points.
        plot.MarkAt(x, y, z + 2.4, name);
    }
    plot.SetTextFontStyle({fsBold});
    plot.SetTextMarkSize(11);
    plot.SetAxNameX("PC 1");
    plot.SetAxNameY("PC 2");
    plot.SetAxNameZ("PC 3");
    plot.SetIsoMetric(true);
    plot.SetMagnification(0.66);
    plot.SetAxSize(1020);
    plot.MakeVisible();
}

void AddAttractor(gallery::Sheet& sheet) {
    auto& plot = AddPlot(sheet, "The Lorenz attractor in a wire frame", 438, 340);
    constexpr double kTimeStep = 0.002;
    double x = -8;
    double y = -9;
    double z = 25;
    plot.Moveto(x, y, z);
    for (int step = 0; step < 16'000; ++step) {
        // All three speeds come from the old state, before any coordinate moves. The first step
        // has the speeds -10, -15 and 5.33 and leads to (-8.02, -9.03, 25.01).
        const std::array speed{10 * (y - x), x * (28 - z) - y, x * y - 8 * z / 3};
        x += speed[0] * kTimeStep;
        y += speed[1] * kTimeStep;
        z += speed[2] * kTimeStep;
        // The colour follows the end of the segment, so a segment that crosses x = 0 already has
        // the colour of the new side.
        plot.SetDataColor(x < 0 ? kBlue : kOrange);
        plot.Drawto(x, y, z);
    }
    plot.SetBoundBoxStyle(bbFrame);
    plot.SetShowAxes(false);
    plot.SetAutoOrigin(false);
    plot.SetOrigins(0, 0, 25);
    plot.SetViewAngles(110, 28, 9.7);
    plot.SetCentY(plot.Height() / 2);
    plot.SetMagnification(0.8);
    plot.MakeVisible();
}

void Build(gallery::Sheet& sheet) {
    AddHelix(sheet);
    sheet.NextRow();
    AddClusters(sheet);
    AddAttractor(sheet);
}

const gallery::Page page{"TRot3D", "Marks and lines in space, in a box that the mouse turns.", Build};

}  // namespace
