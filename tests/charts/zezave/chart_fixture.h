// A chart whose plot area has round numbers: columns 50 to 550 show x = 0..100, rows 16 to 166 show y
// = 10..0.
#pragma once

#include <orv/charts/zezave.h>

#include <gtest/gtest.h>

#include <QImage>

namespace orv::zezave {

class ChartFixture : public testing::Test {
protected:
    ChartFixture() {
        chart.SetBounds(0, 0, 560, 198);
        chart.SetRange(0, 0, 100, 10);
        chart.OnScalesRendered = [this](auto&&...) { ++paints; };
    }

    TPoint PixelOf(double x, double y) const {
        TPoint pixel;
        chart.R2M(x, y, pixel.X, pixel.Y);
        return pixel;
    }

    /// The colour that the user sees at a pixel, or at a point of the data.
    TColor Shown(TPoint pixel) { return chart.Canvas().Pixels(pixel.X, pixel.Y); }
    TColor ShownAt(double x, double y) { return Shown(PixelOf(x, y)); }

    QImage Screenshot() { return chart.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    void ExpectView(double lowX, double lowY, double highX, double highY) const {
        constexpr double kTolerance = 1e-9;
        EXPECT_NEAR(chart.RangeLoX(), lowX, kTolerance);
        EXPECT_NEAR(chart.RangeLoY(), lowY, kTolerance);
        EXPECT_NEAR(chart.RangeHiX(), highX, kTolerance);
        EXPECT_NEAR(chart.RangeHiY(), highY, kTolerance);
    }

    TZEzave chart;
    int paints = 0;  ///< How often the axes have been drawn.
};

}  // namespace orv::zezave
