/*
 * Shows number labels from two tables, the first varying the display type and the second the
 * frame. AddLabel gives both the same size and spacing, and Build then applies what a table row
 * asks for. Labels of the second table keep their default value and type.
 */
#include <orv/controls/numlab.h>

#include "gallery.h"

using namespace orv;

namespace {

struct Sample {
    TDisplay type;
    const char* caption;
    double value;
    int precision;
    const char* left;
    const char* right;
};

// Values are stored as double whatever the display type, so 48879 stands for hexadecimal BEEF,
// 0755 is an octal literal for 493, and 0b10110010 is 178.
constexpr Sample kSamples[4][3] = {
    {{dtFloat, "dtFloat", 299792.458, 7, "Light", "km/s"},
     {dtFixP, "dtFixP", 21.456, 2, "Bath", "°C"},
     {dtExp, "dtExp", 6.02214e23, 4, "Particles", "/mol"}},
    {{dtHex, "dtHex", 48879, 8, "Address", ""},
     {dtZeroInt, "dtZeroInt", 42, 5, "Sample", ""},
     {dtInt, "dtInt", 1013.25, 0, "Pressure", "hPa"}},
    {{dtDateTime, "dtDateTime", 45731, 0, "Calibrated", ""},
     {dtState, "dtState", 0, 0, "Pump", ""},
     {dtBin, "dtBin", 0b10110010, 8, "Port", ""}},
    {{dtOct, "dtOct", 0755, 4, "Mode", ""},
     {dtFixP, "Too wide for the field", 1e30, 2, "Count", ""},
     {dtFixP, "Comma and ForcePlusSign", 0.25, 3, "Drift", "mV"}},
};

constexpr std::pair<TFrameStyle, const char*> kFrames[2][3] = {
    {{fsNone, "fsNone"}, {fsSimple, "fsSimple"}, {fsLowered, "fsLowered"}},
    {{fsRaised, "fsRaised"}, {fsEmbossed, "fsEmbossed"}, {fsEngraved, "fsEngraved"}},
};

TNumLab& AddLabel(gallery::Sheet& sheet, const char* caption) {
    auto& label = sheet.Add<TNumLab>(caption);
    label.SetBounds(0, 0, 285, 32);
    label.setFixedHeight(32);
    label.Font().SetSize(11);
    // Of the width of 285, 80 goes to the left text and 130 to the number, which leaves 75 for the
    // right text.
    label.SetLeftSpace(80);
    label.SetLabelWidth(130);
    return label;
}

void Build(gallery::Sheet& sheet) {
    for (const auto& row : kSamples) {
        for (const Sample& sample : row) {
            TNumLab& label = AddLabel(sheet, sample.caption);
            // Only the last table entry gets the comma and the plus sign. It is recognised by its
            // address, so the loops must go by reference, and the indices must follow if the table
            // changes shape.
            const bool last = &sample == &kSamples[3][2];
            label.SetDisplayType(sample.type);
            label.SetValue(sample.value);
            label.SetPrecision(sample.precision);
            label.SetLeftText(sample.left);
            label.SetRightText(sample.right);
            label.SetStateText("running");
            label.SetColorLabBakG(clWhite);
            label.SetColorLabText(clNavy);
            label.SetComma(last);
            label.SetForcePlusSign(last);
        }
        sheet.NextRow();
    }
    for (const auto& row : kFrames) {
        for (const auto& [style, caption] : row) AddLabel(sheet, caption).SetFrameStyle(style);
        sheet.NextRow();
    }
}

const gallery::Page page{"TNumLab", "A number between two texts, in ten display types and six frames.",
                         Build};

}  // namespace
