/*
 * Checks fonts and text output by drawing on small bitmaps and comparing pixels, ink bounds or
 * counts of a colour. Written puts a text at a fixed place, so that two of its pictures differ
 * only through the text or the font.
 */
#include <orv/gui/bitmap.h>
#include <orv/gui/qtconvert.h>

#include <gtest/gtest.h>

#include <climits>

#include "support/gui/picture.h"

namespace orv::test {
namespace {

TBitmap Written(std::string_view text, const TFont& font = {}) {
    TBitmap bitmap(80, 30);
    bitmap.Canvas().SetFont(font);
    bitmap.Canvas().TextOut(5, 5, text);
    return bitmap;
}

TEST(Text, ValidSequencesAreUtf8AndOtherBytesWindows1252) {
    // A lone \xB5, a sequence cut short, an overlong one and an encoded surrogate are all invalid
    // UTF-8, so their bytes are read one by one.
    const std::pair<std::string_view, QString> cases[] = {
        {"5 µm \xB5m", "5 µm µm"}, {"\x80\x8D\x8E\x99\x9F", "€\u008DŽ™Ÿ"},
        {"\xF0\x9D\x9B\x91", "𝛑"}, {"\xE2\x82", "â‚"},
        {"\xC0\xAF", "À¯"},        {"\xED\xA0\x80", "í\u00A0€"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(FromQString(ToQString(bytes)), text.toStdString());
    // The literal is split because the hexadecimal escape would otherwise swallow the C as a
    // further digit.
    EXPECT_EQ(CountDifferences(Written("\xB0"
                                       "C"),
                               Written("°C")),
              0);
}

TEST(Text, StandsInItsCellOnTheSolidBrushOnly) {
    for (const TBrushStyle style : {bsSolid, bsClear}) {
        TBitmap bitmap(120, 40);
        TCanvas& canvas = bitmap.Canvas();
        canvas.Font().SetSize(12);
        canvas.Font().SetColor(clBlue);
        canvas.Brush().SetColor(clYellow);
        canvas.Brush().SetStyle(style);
        canvas.TextOut(10, 8, " Hügel ");

        const TRect cell{10, 8, 10 + canvas.TextWidth(" Hügel "), 8 + canvas.TextHeight("H")};
        EXPECT_EQ(BoundsOf(bitmap, clYellow), style == bsSolid ? cell : TRect{});
        // Equal sizes with and without the crop mean that no ink lies outside the cell.
        EXPECT_EQ(InkBounds(Crop(bitmap, cell)).Width(), InkBounds(bitmap).Width());
        EXPECT_EQ(InkBounds(Crop(bitmap, cell)).Height(), InkBounds(bitmap).Height());
        EXPECT_GT(CountPixels(bitmap, clBlue), 0);
        EXPECT_EQ(canvas.PenPos(), (TPoint{cell.Right, 8}));
    }
}

TEST(Text, TextRectFillsAndClipsAndLeavesTheClipAsItWas) {
    TBitmap bitmap(80, 30);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush().SetColor(clYellow);
    canvas.SetClipRect(TRect{0, 0, 80, 12});
    canvas.TextRect({10, 2, 30, 20}, 5, 5, "MMMMMMMM");
    // This is the rectangle cut by the clip, 20 by 10 pixels; fewer yellow ones show that letters
    // were drawn in it. The last fill spans the full width down to 12, so the old clip is back.
    EXPECT_EQ(InkBounds(bitmap), (TRect{10, 2, 30, 12}));
    EXPECT_LT(CountPixels(bitmap, clYellow), 20 * 10);
    canvas.FillRect({0, 0, 80, 30});
    EXPECT_EQ(InkBounds(bitmap), (TRect{0, 0, 80, 12}));
}

TEST(Text, EveryChangeOfTheFontShowsAndIsReportedOnce) {
    const std::function<void(TFont&)> changes[] = {
        [](TFont& f) { f.SetName("Courier New"); },  [](TFont& f) { f.SetSize(10); },
        [](TFont& f) { f.SetColor(clRed); },         [](TFont& f) { f.SetStyle({fsBold}); },
        [](TFont& f) { f.SetStyle({fsItalic}); },    [](TFont& f) { f.SetStyle({fsUnderline}); },
        [](TFont& f) { f.SetStyle({fsStrikeOut}); },
    };
    for (const auto& change : changes) {
        TBitmap bitmap = Written("");
        TCanvas& canvas = bitmap.Canvas();
        int reports = 0;
        canvas.Font().OnChange = [&](TObject&) { ++reports; };
        // Measuring first would expose anything kept from the font before the change. Neither the
        // second, identical change nor the change to the copy may be reported.
        canvas.TextWidth("Sample");
        change(canvas.Font());
        change(canvas.Font());
        TFont copy = canvas.Font();
        EXPECT_EQ(FromQFont(ToQFont(copy), copy.Color()), copy);
        copy.SetSize(30);
        EXPECT_EQ(reports, 1);
        canvas.TextOut(5, 5, "Sample");
        EXPECT_GT(CountDifferences(bitmap, Written("Sample")), 0);
    }
}

TEST(Text, SizeAndHeightAreTwoViewsOfOneValue) {
    TFont font;
    EXPECT_EQ(font.Size(), 8);
    font.SetSize(12);
    // 12 points at 96 pixels per inch are 12 * 96 / 72 = 16 pixels. Assign keeps the points and
    // not the pixels, hence 12 * 600 / 72 = 100 below.
    EXPECT_EQ(font.Height(), -16);

    TFont fine;
    fine.SetPixelsPerInch(600);
    fine.Assign(font);
    EXPECT_EQ(fine.Height(), -100);

    TBitmap bitmap(10, 10);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Font().SetHeight(40);
    EXPECT_NEAR(canvas.TextHeight("x"), 39.5, 0.5);
    for (const int height : {0, 1, -1, INT_MIN, INT_MAX}) {
        canvas.Font().SetHeight(height);
        EXPECT_GT(canvas.TextHeight("x"), 0) << height;
    }
}

TEST(Text, TheSymbolFamilyShowsGreekLetters) {
    TFont symbol;
    symbol.SetName("Symbol");
    EXPECT_EQ(CountDifferences(Written("2p/3", symbol), Written("2π/3", symbol)), 0);
    // If the two letters looked alike in the default font as well, the check above would prove
    // nothing.
    EXPECT_GT(CountDifferences(Written("p"), Written("π")), 0);
}

}  // namespace
}  // namespace orv::test
