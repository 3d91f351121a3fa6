/*
 * Compares pictures of a number label instead of reading its text back: a label that shows a value
 * is painted, then painted again as a plain state text that spells the expected string, and the
 * two pictures must not differ in any pixel. Wherever a font is involved, this keeps the
 * expectations free of glyph shapes. Other tests read single pixels or the bounds of the ink to
 * pin down the frame, the clipping and the alignment, or call setters with extreme values to find
 * the limits of the layout.
 */
#include <orv/controls/numlab.h>
#include <orv/runtime/datetime.h>

#include <gtest/gtest.h>

#include <QLocale>

#include <support/gui/forms.h>
#include <support/gui/input.h>
#include <support/gui/locale.h>
#include <support/gui/picture.h>

#include <climits>
#include <limits>

namespace orv {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr const char* kOverflow = "*********";

// Whether the label looks as it does with `text` for a state.
bool Shows(TNumLab& label, const char* text) {
    // The picture has to be taken first, because the next two calls turn the same label into a
    // state display. A label passed to this helper therefore no longer shows its number
    // afterwards.
    const TBitmap shown = test::PictureOf(label);
    label.SetStateText(text);
    label.SetDisplayType(dtState);
    return test::CountDifferences(shown, test::PictureOf(label)) == 0;
}

TEST(NumLab, WritesTheValueInItsDisplayType) {
    // The month name in the date case depends on the program's locale, so the locale is fixed for
    // the whole test.
    const test::QtLocale english;
    const struct {
        TDisplay type;
        int precision;
        double value;
        const char* text;
        bool commaAndPlus = false;
    } cases[] = {{dtFixP, 2, 0, "0.00"},
                 {dtFixP, 2, 3.25, "+3,25", true},
                 {dtFixP, 2, 0, "0,00", true},
                 {dtFixP, 2, 1e20, kOverflow},
                 {dtFloat, 3, 1.23456, "1.23"},
                 {dtExp, 3, -1250, "-1.25E+003"},
                 {dtInt, 5, 41.7, "42"},
                 {dtZeroInt, 5, 42, "+00042", true},
                 {dtZeroInt, 3, -2.5, "-002"},
                 {dtZeroInt, 1, 2147483648.0, kOverflow},
                 {dtHex, 4, 255, "00FF", true},
                 {dtHex, 4, -1, "FFFF"},
                 {dtHex, 2, 4096, "00"},
                 {dtHex, 15, 4294967295.0, "FFFFFFFF"},
                 {dtHex, 4, 4294967296.0, kOverflow},
                 {dtHex, 4, -2147483649.0, kOverflow},
                 {dtBin, 6, 5, "000101"},
                 {dtBin, 0, 5, ""},
                 {dtOct, 12, 8, "00000010"},
                 {dtOct, 12, 16777216, "100000000"},
                 {dtOct, 9, -1, "777777777"},
                 {dtDateTime, 2, 36526, "Jan-01, 2000", true},
                 {dtDateTime, 2, 3e6, kOverflow},
                 {dtFixP, 2, kNaN, kOverflow},
                 {dtHex, 2, kNaN, kOverflow},
                 {dtExp, 2, -kInfinity, kOverflow},
                 {dtDateTime, 2, kInfinity, kOverflow}};
    // Worked cases: -2.5 rounds to the even -2 and is padded to three digits after the sign,
    // "-002". Hex 4096 is 1000, of which precision 2 keeps the last two digits, "00". Octal pads
    // to eight digits at most, although 16777216 (8 to the power 8) still shows its nine digits.
    // Values beyond the type's range, NaN and infinities give the nine stars whatever the
    // precision.
    for (const auto& [type, precision, value, text, commaAndPlus] : cases) {
        TNumLab label;
        label.SetDisplayType(type);
        label.SetPrecision(precision);
        // One flag drives both the comma and the plus sign. The zero, hex and date cases set it
        // too and show no plus: 0 becomes "0,00" and 255 becomes "00FF".
        label.SetComma(commaAndPlus);
        label.SetForcePlusSign(commaAndPlus);
        label.SetValue(value);
        EXPECT_TRUE(Shows(label, text)) << value << " as " << text;
    }
}

TEST(NumLab, NamesMonthsInTheLanguageOfTheProgram) {
    const struct {
        QLocale locale;
        const char* text;
    } cases[] = {{QLocale(QLocale::German, QLocale::Germany), "M\u00e4rz-05, 2001"},
                 {QLocale(QLocale::French, QLocale::France), "mars-05, 2001"},
                 {QLocale::c(), "Mar-05, 2001"}};
    for (const auto& [locale, text] : cases) {
        // The locale must be in force before the label is painted. Case is part of the
        // expectation: German "März" has a capital, French "mars" has none.
        const test::QtLocale program(locale);
        TNumLab label;
        label.SetDisplayType(dtDateTime);
        label.SetValue(EncodeDate(2001, 3, 5));
        EXPECT_TRUE(Shows(label, text)) << text;
    }
}

TEST(NumLab, ClipsAWideStateAndLeavesAnEmptyFieldBlank) {
    TNumLab label;
    label.SetColorLabText(clRed);
    label.SetColorLabBakG(clYellow);
    label.SetDisplayType(dtState);
    // Forty wide letters are far more than the field can hold, so without clipping they would run
    // into the frame and the area to the right.
    label.SetStateText(std::string(40, 'W'));
    const TBitmap wide = test::PictureOf(label);
    label.SetEmpty(true);
    const TBitmap blank = test::PictureOf(label);
    const TRect field{38, 2, 114, 25};
    EXPECT_GT(test::CountDifferences(wide, blank), 0);
    // Counting the differences twice, over the whole label and inside the field, shows that
    // nothing outside the field changed: a single stray pixel would make the first count larger.
    EXPECT_EQ(test::CountDifferences(wide, blank),
              test::CountDifferences(test::Crop(wide, field), test::Crop(blank, field)));
    EXPECT_TRUE(test::InkBounds(test::Crop(blank, field), clYellow).IsEmpty());
}

TEST(NumLab, FramesTheField) {
    const struct {
        TFrameStyle style;
        TColor outline, upperLeft, lowerRight;
        TColorScheme scheme = csBWG;
    } cases[] = {
        {fsNone, clYellow, clYellow, clAqua},
        {fsSimple, clGray, clYellow, clAqua},
        {fsLowered, clGray, clBlack, clWhite},
        {fsRaised, clGray, clWhite, clBlack},
        {fsEmbossed, clWhite, clGray, clGray},
        {fsEngraved, clGray, clWhite, clWhite},
        {fsEmbossed, ColorToRGB(clBtnHighlight), ColorToRGB(clBtnShadow), ColorToRGB(clBtnShadow), csSystem}};
    TNumLab label;
    label.SetColorLabBakG(clYellow);
    label.SetColorOutBakG(clAqua);
    for (const auto& [style, outline, upperLeft, lowerRight, scheme] : cases) {
        label.SetFrameStyle(style);
        label.SetColorScheme(scheme);
        // Columns 35 and 36 cross the left edge of the field, 116 and 117 the right one. The
        // outline colour is expected at 35 and 116, the second colour one pixel further right at
        // 36 and 117. Without a frame, 116 is still the field's yellow and 117 already the aqua
        // around it.
        const auto at = [&](int x) { return label.Canvas().Pixels(x, 10); };
        EXPECT_EQ(std::tuple(at(35), at(36), at(116), at(117)),
                  std::tuple(outline, upperLeft, outline, lowerRight))
            << style;
    }
}

TEST(NumLab, PlacesEachTextByItsAlignment) {
    TNumLab label;
    label.SetBounds(0, 0, 240, 28);
    label.SetColorOutBakG(clWhite);
    label.SetColorLabBakG(clWhite);
    // With no frame and white on both backgrounds, the text is the sole ink in the cropped areas.
    label.SetFrameStyle(fsNone);
    label.SetLeftText("m");
    label.SetRightText("kg");
    const int field = 35 + 80;
    const auto width = [&](std::string_view text) { return label.Canvas().TextWidth(text); };
    using Setter = void (TNumLab::*)(TAlignment);
    const struct {
        Setter align;
        TRect area;
        std::string_view text;
        // Expected x positions of the text for the three alignments. For "m" in the 35 pixels on
        // the left they are 7, 30 minus its width, and half of what its width leaves of 35.
        int left, right, centre;
    } cases[] = {
        {&TNumLab::SetLTAlignment, {0, 0, 35, 28}, "m", 7, 35 - width("m") - 5, (35 - width("m")) / 2},
        {&TNumLab::SetAlignment,
         {35, 0, field + 2, 28},
         "0.00",
         35 + 4,
         field - 2 - width("0.00"),
         35 + 2 + (80 - width("0.00")) / 2},
        {&TNumLab::SetRTAlignment,
         {field + 2, 0, 240, 28},
         "kg",
         field + 7,
         240 - width("kg") - 6,
         field + 1 + (240 - field - width("kg")) / 2}};
    for (const auto& [align, area, text, left, right, centre] : cases) {
        const auto inkFrom = [&](TAlignment alignment) {
            (label.*align)(alignment);
            return test::InkBounds(test::Crop(test::PictureOf(label), area)).Left;
        };
        const int leftInk = inkFrom(taLeftJustify);
        // Glyphs may begin a little to the right of their position, so the test compares shifts
        // between two alignments, in which that offset cancels out.
        EXPECT_EQ(inkFrom(taRightJustify) - leftInk, right - left) << text;
        EXPECT_EQ(inkFrom(taCenter) - leftInk, centre - left) << text;
    }
}

TEST(NumLab, LimitsItsLayoutAndFollowsTheMouse) {
    TNumLab label;
    for (const auto& [x, area] : {std::pair{35, 0}, {36, 1}, {115, 1}, {116, 2}}) {
        test::MoveMouse(label, {x, 5});
        EXPECT_EQ(label.MouseArea(), area) << x;
    }
    label.SetLeftSpace(500);
    label.SetPrecision(20);
    // A negative precision is ignored: the 15 checked below is what the limit made of 20 in the
    // call before.
    label.SetPrecision(-1);
    EXPECT_EQ(label.LeftSpace(), 160);
    EXPECT_EQ(label.Precision(), 15);
    // Nothing is expected of an empty size or the extreme widths except that the calls return.
    label.SetBounds(0, 0, 0, 0);
    for (const int width : {INT_MAX, INT_MIN}) label.SetLabelWidth(width);
}

TEST(NumLab, AssignLeavesTheNotationAlone) {
    TNumLab source;
    source.SetValue(1.5);
    source.SetPrecision(1);
    source.SetComma(true);
    TNumLab target;
    source.AssignTo(target);
    // The value and its one decimal arrive, but the decimal comma does not, or the target would
    // read "1,5".
    EXPECT_TRUE(Shows(target, "1.5"));
}

TEST(NumLab, PropertiesSurviveAForm) {
    test::ExpectPropertiesSurviveAForm<TNumLab>();
}

}  // namespace
}  // namespace orv
