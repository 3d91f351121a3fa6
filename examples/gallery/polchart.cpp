#include <orv/charts/polchart.h>

#include <QComboBox>
#include <QLabel>

#include <cmath>
#include <numbers>

#include "gallery.h"

using namespace orv;
using namespace orv::polchart;

namespace {

using gallery::kBlue;
using gallery::kOrange;

constexpr double kPi = std::numbers::pi;
constexpr TColor kGrid = PackRGB(165, 170, 180);

void KeepCentred(TPolChart& chart) {
    chart.OnResize = [&chart](TObject&) { chart.CentezEzave(); };
    chart.CentezEzave();
}

TPolChart& AddChart(gallery::Sheet& sheet, const QString& caption, int width, int height) {
    auto& chart = sheet.Add<TPolChart>(caption);
    chart.SetBounds(0, 0, width, height);
    // Wider than high, as asked, the chart has room beside its grid for the scale and the labels of the
    // rays. Stretched higher than wide, its grid would fill the width and leave them none.
    chart.setMinimumSize(width, height);
    chart.setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    chart.SetMagFactor(0.82);
    chart.SetGridColor(kGrid);
    return chart;
}

/// The gain in decibels of six aerials in a row, at an angle from the direction of the row.
double Gain(double degrees) {
    constexpr int kElements = 6;
    const double halfPhase = 0.3 * kPi * (std::cos(degrees * kPi / 180) - 1) + 1e-9;
    return 20 * std::log10(std::abs(std::sin(kElements * halfPhase) / (kElements * std::sin(halfPhase))));
}

TPolChart& AddAntenna(gallery::Sheet& sheet) {
    TPolChart& chart = AddChart(sheet, "An antenna pattern in dB; degrees, clockwise from north", 480, 400);
    chart.SetRangeLow(-40);
    chart.SetRangeHigh(0);
    chart.SetDecPlaceRad(0);
    chart.SetAngleOffset(-90);
    chart.SetGridStyleRadial(gsRadBothMixed);
    chart.SetLabelModeRadial(rlmVertLeft);

    chart.SetDataColor(kBlue);
    chart.SetLineWidth(2);
    chart.MoveTo(Gain(0), 0);
    for (double phi = 0.5; phi <= 360; phi += 0.5) chart.DrawTo(Gain(phi), phi);

    // Inside the main lobe, beside the cross-hair: a place that stays within the chart at any size.
    chart.GetFTextLabel(chart.AddTextLabel(-10, 22, clBlack, "half power\nat 41°", 0)).SetMode(tlShadow);
    chart.CrossHairSetup(1, kOrange, chPolar, psSolid, 1);
    chart.CrossHairSetPos(1, -3, 41);
    KeepCentred(chart);
    return chart;
}

void AddSpiral(gallery::Sheet& sheet) {
    TPolChart& chart =
        AddChart(sheet, "A spiral of marks; radians, counterclockwise, in multiples of pi", 480, 400);
    chart.SetUseDegrees(false);
    chart.SetRotationDir(rdCounterCW);
    chart.SetLabelModeAngular(almMultiPi);
    chart.SetLabelModeRadial(rlmVertRight);
    chart.SetRangeHigh(20);
    chart.SetDecPlaceRad(0);
    chart.SetShadowWidth(6);
    chart.Font().SetSize(9);

    chart.SetDataColor(kOrange);
    chart.MoveTo(0, 0);
    for (double phi = 0; phi <= 6 * kPi; phi += 0.02) chart.DrawTo(phi, phi);
    chart.SetDataColor(kBlue);
    for (int step = 3; step <= 72; ++step) chart.MarkAt(step * kPi / 12, step * kPi / 12, step % 6 ? 16 : 24);
    KeepCentred(chart);
}

void AddMouseControls(gallery::Sheet& sheet, TPolChart& chart) {
    auto& action = sheet.Add<QComboBox>("MouseAction of the antenna pattern");
    action.addItems(
        {"maNone", "maPan", "maZoomDrag", "maPanHoriz", "maPanVert", "maDragCrossH", "maDragLabel"});
    QObject::connect(&action, &QComboBox::currentIndexChanged, &chart,
                     [&chart](int index) { chart.SetMouseAction(static_cast<TpcMouseActMode>(index)); });
    action.setCurrentIndex(maDragCrossH);

    auto& position = sheet.Add<QLabel>("OnMouseMoveInChart");
    position.setText("Move the mouse over the antenna pattern");
    chart.OnMouseMoveInChart = [&position](TObject&, bool, TShiftState, double gain, double degrees) {
        // Whole degrees, so that just short of north reads 0 as well.
        const int shown = static_cast<int>(std::lround(degrees)) % 360;
        position.setText(QString("%1 dB at %2°").arg(gain, 0, 'f', 1).arg(shown));
    };
}

void Build(gallery::Sheet& sheet) {
    TPolChart& antenna = AddAntenna(sheet);
    AddSpiral(sheet);
    sheet.NextRow();
    AddMouseControls(sheet, antenna);
}

const gallery::Page page{"TPolChart", "A chart of radius and angle, with cross-hairs and movable labels.",
                         Build};

}  // namespace
