/*
 * Draws a damped sine as a chain of short strokes and shows the chart as a window of its own.
 */
#include <orv/charts/zezave.h>

#include <QApplication>

#include <cmath>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    orv::TZEzave chart;
    chart.SetBounds(100, 100, 640, 400);
    chart.SetCaption("A damped oscillation: drag to pan");
    chart.SetGridStyle(orv::gsDotLines);
    chart.SetGridColor(orv::clSilver);
    chart.SetMouseAction(orv::zezave::maPan);
    chart.SetDataColor(orv::clBlue);
    // The curve itself starts at (0, 0), as sin(0) = 0, so the first stroke adds no stray line.
    chart.MoveTo(0, 0);
    for (double t = 0; t < 20; t += 0.05) chart.DrawTo(t, std::exp(-t / 6) * std::sin(2 * t));
    chart.AutoRange(5);
    chart.show();
    return application.exec();
}
