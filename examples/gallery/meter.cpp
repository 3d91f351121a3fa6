/*
 * Shows six gauges from a table, with two number fields that drive both needles of all of them. A
 * change in a field runs its handler, which passes the value on to every gauge; the first gauge
 * alone reports its range events to a label. Build connects the handlers before it sets the
 * opening values, so that these already travel the same path.
 */
#include <orv/controls/meter.h>
#include <orv/controls/numio.h>
#include <orv/controls/numlab.h>

#include <vector>

#include "gallery.h"

using namespace orv;

namespace {

constexpr double kFullScale = 100;

struct Sample {
    TMeterLayout layout;
    const char* caption;
    const char* unit;
    double bandWidth;
};

constexpr Sample kSamples[2][3] = {
    {{mlCirc90, "mlCirc90", "mV", 3}, {mlCirc120, "mlCirc120", "mA", 6}, {mlCirc180, "mlCirc180", "%", 100}},
    {{mlCirc270, "mlCirc270", "bar", 9},
     {mlCirc300, "mlCirc300", "°C", 0},
     {mlCirc360, "mlCirc360", "rpm", 32}},
};

// Works through references to the gauge's own needle layouts, so there is nothing to hand back.
void ShapeNeedles(TMeter& gauge) {
    TNeedleLayout& first = gauge.NeedleLayout();
    first.SetThickness(4);
    first.SetHeadMidLeng(15);
    first.SetColorBody(PackRGB(40, 70, 140));
    first.SetShadowColor(clSilver);
    first.SetShadowDx(-2);
    first.SetShadowDy(-2);
    TNeedleLayout& second = gauge.NeedleLayoutSec();
    second.SetVisible(true);
    second.SetHeadSize(12);
    second.SetHeadMidLeng(12);
    second.SetColorBody(clWhite);
    second.SetColorOutline(clMaroon);
}

TMeter& AddGauge(gallery::Sheet& sheet, const Sample& sample) {
    auto& gauge = sheet.Add<TMeter>(sample.caption);
    // Relies on the order of the enum, in which the layouts from 270 degrees up follow the
    // narrower ones. These need more height, 250 instead of 180.
    const bool round = sample.layout >= mlCirc270;
    gauge.SetBounds(0, 0, 290, round ? 250 : 180);
    gauge.SetMeterLayout(sample.layout);
    gauge.SetCaption(sample.unit);
    gauge.FontCaption().SetSize(12);
    gauge.SetAnchorSize(round ? 12 : 20);
    // A full circle has both ends in one place, so it stops short of a second label there.
    gauge.SetMeterMaxValue(sample.layout == mlCirc360 ? kFullScale - 0.1 : kFullScale);
    gauge.SetMeterDecPlaces(0);
    gauge.SetMeterNrTicks(round ? 9 : 5);
    // With a scale from 0 to 100 the bands run from 0 to 20, 20 to 80 and 80 to the end.
    gauge.SetThresholdHigh(80);
    gauge.SetThresholdLow(20);
    gauge.SetScaleBkVisible(true);
    gauge.SetScaleBkWidth(sample.bandWidth);
    gauge.SetColorSclBkLow(PackRGB(160, 200, 240));
    gauge.SetColorSclBkNorm(PackRGB(175, 225, 165));
    gauge.SetColorSclBkHigh(PackRGB(245, 150, 135));
    ShapeNeedles(gauge);
    gauge.SetValueSec(35);
    return gauge;
}

TNumIO& AddField(gallery::Sheet& sheet, const char* caption) {
    auto& field = sheet.Add<TNumIO>(caption);
    field.SetRangeHigh(kFullScale);
    field.SetFixPointDecPlaces(1);
    field.SetInputFormat(itFixPoint);
    return field;
}

void Build(gallery::Sheet& sheet) {
    // Pointers to widgets that the sheet owns, in table order; the front one is mlCirc90.
    std::vector<TMeter*> gauges;
    for (const auto& row : kSamples) {
        for (const Sample& sample : row) gauges.push_back(&AddGauge(sheet, sample));
        sheet.NextRow();
    }
    TNumIO& first = AddField(sheet, "Value, 0 to 100");
    TNumIO& second = AddField(sheet, "ValueSec");
    // The vector is copied into the handler, because it ends with Build while the handler lives on
    // in the field.
    first.OnChange = [&first, gauges](TObject&) {
        for (TMeter* gauge : gauges) gauge->SetValue(first.Value());
    };
    second.OnChange = [&second, gauges](TObject&) {
        for (TMeter* gauge : gauges) gauge->SetValueSec(second.Value());
    };

    auto& report = sheet.Add<TNumLab>("The last event");
    report.SetDisplayType(dtState);
    report.SetLeftSpace(0);
    report.SetLabelWidth(280);
    // Only the first gauge reports. All six get the same values and thresholds, so the others
    // would just repeat it.
    gauges.front()->OnOverFlow = [&report](TObject&) { report.SetStateText("OnOverFlow"); };
    gauges.front()->OnUnderFlow = [&report](TObject&) { report.SetStateText("OnUnderFlow"); };
    gauges.front()->OnNormalRange = [&report](TObject&) { report.SetStateText("OnNormalRange"); };
    second.SetValue(35);
    // Set last, with the handlers and the label ready. The value of 86.5 lies above the high
    // threshold of 80, so the page opens with the needles in the upper band.
    first.SetValue(86.5);
}

const gallery::Page page{
    "TMeter", "A gauge in six layouts, with bands, limit lamps and two needles. Type a value.", Build};

}  // namespace
