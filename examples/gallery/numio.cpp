/*
 * Pairs each number field with a label that shows the value the field has read, for eight
 * combinations of input format and decimal separator.
 */
#include <orv/controls/numio.h>
#include <orv/controls/numlab.h>

#include "gallery.h"

using namespace orv;

namespace {

struct Sample {
    TInFormat format;
    TDecPSep separator;
    const char* caption;
    const char* text;
};

// The texts follow the format beside them: $C0DE reads as 49374, octal 755 as 493, and binary
// 100101100 as 300, all within the range set in AddField.
constexpr Sample kSamples[4][2] = {
    {{itExp, dsDot, "itExp", "6.02e5"}, {itFloat, dsBoth, "itFloat, with either separator", "3,14159"}},
    {{itFixPoint, dsComma, "itFixPoint, with the comma", "19,9"}, {itInt, dsDot, "itInt", "-273"}},
    {{itHex, dsDot, "itHex", "$C0DE"}, {itOct, dsDot, "itOct", "755"}},
    {{itBin, dsDot, "itBin", "100101100"},
     {itDynamic, dsDot, "itDynamic: $, &, % or a real number", "%1010"}},
};

void AddField(gallery::Sheet& sheet, const Sample& sample) {
    auto& field = sheet.Add<TNumIO>(sample.caption);
    auto& echo = sheet.Add<TNumLab>("Value");
    field.SetWidth(220);
    field.Font().SetSize(10);
    field.SetRangeLow(-1e6);
    field.SetRangeHigh(1e6);
    field.SetInputFormat(sample.format);
    field.SetDecPlaceSep(sample.separator);
    field.SetBeep(true);
    echo.SetBounds(0, 0, 200, field.Height());
    echo.setFixedHeight(field.Height());
    echo.SetLeftSpace(0);
    echo.SetLabelWidth(196);
    echo.SetDisplayType(dtFloat);
    echo.SetPrecision(12);
    // Both controls are captured by reference, so the label must live as long as the field can
    // report a change. Hooked up before SetText, the handler also gets a change that this call
    // reports.
    field.OnChange = [&field, &echo](TObject&) { echo.SetValue(field.Value()); };
    field.SetText(sample.text);
}

void Build(gallery::Sheet& sheet) {
    for (const auto& row : kSamples) {
        for (const Sample& sample : row) AddField(sheet, sample);
        sheet.NextRow();
    }
}

const gallery::Page page{
    "TNumIO", "A field that takes only numbers of its format and range, here up to a million.", Build};

}  // namespace
