/*
 * Shows two rows of four gradients, each set up from a table entry, and below them a banner as
 * wide as all four columns. The banner draws a text over its gradient from OnPaint and exchanges
 * its colours on a click. Both handlers refer to the banner that holds them.
 */
#include <orv/controls/gradfl.h>

#include "gallery.h"

using namespace orv;

namespace {

struct Sample {
    TGradType type;
    const char* caption;
    TColor first;
    TColor last;
    int steps;
};

// The inner size is the number of columns in the sheet; the banner's span of 4 has to match it.
constexpr Sample kSamples[2][4] = {
    {{gtHoriz, "gtHoriz, as it starts", clMaroon, clYellow, 16},
     {gtVert, "gtVert", PackRGB(20, 50, 110), PackRGB(120, 220, 230), 255},
     {gtEllipticFull, "gtEllipticFull", PackRGB(255, 240, 190), PackRGB(190, 60, 40), 128},
     {gtEllipticFit, "gtEllipticFit", PackRGB(20, 110, 90), clWhite, 10}},
    {{gtMidBandHoriz, "gtMidBandHoriz", PackRGB(60, 70, 85), PackRGB(235, 240, 245), 101},
     {gtMidBandVert, "gtMidBandVert", PackRGB(90, 30, 120), PackRGB(250, 170, 130), 11},
     {gtRadial, "gtRadial", PackRGB(10, 40, 90), PackRGB(170, 220, 255), 90},
     {gtDiagGrid, "gtDiagGrid", PackRGB(0, 90, 160), PackRGB(250, 210, 90), 16}},
};

void AddBanner(gallery::Sheet& sheet) {
    auto& banner = sheet.Add<TGradFill>("OnPaint draws on top; a click exchanges the colours", 4);
    banner.SetHeight(64);
    banner.SetFillType(gtVert);
    banner.SetNrColors(255);
    banner.SetColorFirst(PackRGB(15, 45, 100));
    banner.SetColorLast(PackRGB(0, 150, 160));
    banner.Font().SetSize(20);
    banner.Font().SetColor(clWhite);
    banner.OnPaint = [&banner](TObject&) {
        TCanvas& canvas = banner.Canvas();
        // The font goes in first, because TextHeight measures with it.
        canvas.SetFont(banner.Font());
        // A clear brush lets the gradient show between the letters.
        canvas.Brush().SetStyle(bsClear);
        // Centres the text in the height: one of 32 pixels in a banner of 64 starts at 16.
        canvas.TextOut(20, (banner.Height() - canvas.TextHeight()) / 2, "Orvelle");
    };
    // Flips whatever state the banner is in, so a second click restores the first look.
    banner.OnClick = [&banner](TObject&) { banner.SetColorFlipped(!banner.ColorFlipped()); };
}

void Build(gallery::Sheet& sheet) {
    for (const auto& row : kSamples) {
        for (const Sample& sample : row) {
            auto& fill = sheet.Add<TGradFill>(sample.caption);
            fill.SetBounds(0, 0, 210, 170);
            fill.SetFillType(sample.type);
            fill.SetColorFirst(sample.first);
            fill.SetColorLast(sample.last);
            fill.SetNrColors(sample.steps);
        }
        sheet.NextRow();
    }
    AddBanner(sheet);
}

const gallery::Page page{"TGradFill", "A colour gradient of up to 255 steps, in eight patterns.", Build};

}  // namespace
