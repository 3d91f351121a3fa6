/*
 * Trains a net on points in a half ring and draws it over them as it unfolds. Trainer owns the
 * points, the net and a timer; each tick runs one training step and redraws the chart, which
 * belongs to the sheet. The feedback handler must be in place before training starts, since it is
 * what returns control after a step.
 */
#include <orv/numerics/kohonen.h>
#include <orv/runtime/arithmetic.h>
#include <orv/runtime/random.h>

#include <QHBoxLayout>
#include <QProgressBar>
#include <QTimer>

#include <cmath>
#include <numbers>

#include "zezave_parts.h"

using namespace orv;
using namespace gallery;

namespace {

constexpr int kColumns = 18;
constexpr int kRows = 10;
constexpr int kSamples = 1200;
constexpr int kFrameMilliseconds = 30;
constexpr int kOpeningPercent = 85;
constexpr std::uint8_t kSmallSquare = 7;
constexpr std::uint8_t kDot = 24;

/// Points spread evenly over the upper half of a ring.
TMatrix Arch() {
    UniformGenerator random(2);
    TMatrix points(2, kSamples);
    for (int row = 1; row <= kSamples; ++row) {
        // The root spreads the points evenly by area, as a ring holds more room further out. The
        // radius runs from 3 to 10, and 0.5 gives 7.4, which halves the area; a radius drawn
        // directly would crowd the inner edge.
        const double radius = std::sqrt(9 + 91 * random.Next());
        const double angle = std::numbers::pi * random.Next();
        points.SetVal(1, row, radius * std::cos(angle));
        points.SetVal(2, row, radius * std::sin(angle));
    }
    return points;
}

// The buttons and the progress bar. To keep the window alive, the training is stopped from its feedback
// after every step, and a timer continues it.
class Trainer : public QWidget {
public:
    explicit Trainer(TZEzave& chart) : chart_(chart) {
        map_.SetSizeX(kColumns);
        map_.SetSizeY(kRows);
        map_.SetInitialNeighbors(kColumns / 2);
        map_.SetInitialAlpha(0.3);
        map_.SetDataMat(points_);
        map_.StandardizeData();
        map_.OnFeedback = [this](TObject&, double percentDone) {
            // Rounded up, so that a started percent counts and the bar can reach 100.
            progress_->setValue(Trunc(std::ceil(percentDone)));
            map_.AbortTraining();
        };

        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        row_->setContentsMargins({});
        // Trainit begins afresh and returns after its first step; the timer does the others.
        AddButton(*row_, "Train", [this] {
            map_.Trainit();
            timer_.start(kFrameMilliseconds);
        });
        // Stopping the timer leaves the net as it is, so Continue can go on from the same step.
        AddButton(*row_, "Abort", [this] { timer_.stop(); });
        AddButton(*row_, "Continue", [this] { timer_.start(kFrameMilliseconds); });
        row_->addWidget(progress_);
        connect(&timer_, &QTimer::timeout, [this] { Advance(); });

        // The loop that follows ends because the feedback moves the progress bar. The page thus
        // opens at 85 percent, with the rest left to Continue.
        map_.Trainit();
        while (progress_->value() < kOpeningPercent) map_.ContinueTraining();
        ShowMap();
    }

private:
    void Advance() {
        // Checked before training, so a tick after the last step, or Continue on a finished net,
        // just stops the timer.
        if (map_.CurrentStep() >= map_.NrOfTrnSteps()) return timer_.stop();
        map_.ContinueTraining();
        ShowMap();
    }

    void ShowMap() {
        chart_.ClearGraf();
        chart_.SetDataColor(PackRGB(245, 190, 140));
        for (int row = 1; row <= kSamples; ++row)
            chart_.MarkAt(points_(1, row), points_(2, row), kSmallSquare);

        chart_.SetDataColor(kBlue);
        // Linking each cell only to the one before it in x and in y draws every edge once: 17 * 10
        // + 18 * 9 = 332 lines.
        for (int x = 1; x <= map_.SizeX(); ++x) {
            for (int y = 1; y <= map_.SizeY(); ++y) {
                if (x > 1) Link(x, y, x - 1, y);
                if (y > 1) Link(x, y, x, y - 1);
                chart_.MarkAt(map_.GetWeight(x, y, 1), map_.GetWeight(x, y, 2), kDot);
            }
        }
        chart_.SetCaption("Step " + std::to_string(map_.CurrentStep() - 1) + ", neighbourhood " +
                          std::to_string(map_.CurrentNeighbors()));
        chart_.ShowGraf();
    }

    void Link(int x1, int y1, int x2, int y2) {
        chart_.Line(map_.GetWeight(x1, y1, 1), map_.GetWeight(x1, y1, 2), map_.GetWeight(x2, y2, 1),
                    map_.GetWeight(x2, y2, 2));
    }

    TZEzave& chart_;
    // Declared before map_, so it is filled before the net receives it and destroyed after the
    // net.
    TMatrix points_ = Arch();
    TKohonen map_;
    QTimer timer_;
    QHBoxLayout* row_ = new QHBoxLayout(this);
    QProgressBar* progress_ = new QProgressBar(this);
};

void Build(Sheet& sheet) {
    TZEzave& chart = AddChart(sheet, 940, 510);
    chart.SetRange(-10.8, -0.5, 10.8, 10.5);
    sheet.NextRow();
    // The constructor takes the chart and no parent, so the trainer is made here and handed to the
    // sheet, which frees it.
    sheet.Add(new Trainer(chart));
}

const Page page{"TKohonen", "A net of 18 by 10 cells unfolds over the points that it is trained on.", Build};

}  // namespace
