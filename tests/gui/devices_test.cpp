/*
 * Draws one sampler of shapes, images and text on a metafile and on a printed page, renders both
 * back to bitmaps and compares them with the sampler drawn directly on a bitmap. Each measured
 * part has a colour of its own, so its bounds and area can be found by colour alone. Other tests
 * read the raw records of a metafile and take a printer through failing, aborted and repeated
 * jobs.
 */
#include <orv/gui/bitmap.h>
#include <orv/gui/metafile.h>
#include <orv/gui/printer.h>
#include <orv/runtime/path.h>

#include <gtest/gtest.h>

#include <QPrinter>
#include <QtEndian>

#include "support/gui/picture.h"
#include "support/tempfolder.h"

namespace orv::test {
namespace {

// The reference bitmap and the metafile have this size, so the sampler has to fit into it.
constexpr TPoint kSize{320, 200};

/// One of everything, each in a colour of its own.
void DrawSampler(TCanvas& canvas) {
    // Outline and filling get the same colour, so a figure is measured as one area. The width
    // falls back to 1 unless given.
    const auto use = [&](TColor color, int width = 1) {
        canvas.Pen().SetColor(color);
        canvas.Pen().SetWidth(width);
        canvas.Brush().SetColor(color);
    };
    use(clRed);
    canvas.Rectangle(10, 10, 60, 40);
    use(clLime);
    canvas.Ellipse(70, 10, 130, 50);
    use(clBlue);
    canvas.Polygon({{140, 50}, {165, 10}, {200, 45}});
    use(clFuchsia);
    canvas.Pie(210, 10, 300, 70, 290, 25, 225, 10);
    use(clTeal, 5);
    canvas.Arc(10, 60, 70, 110, 0, 95, 70, 100);
    use(clOlive, 6);
    canvas.MoveTo(90, 105);
    canvas.LineTo(110, 70);
    canvas.LineTo(140, 100);

    use(clNavy);
    // The rectangle lies wholly inside the ellipse, so the visible part is exactly 40 by 30.
    // Without clipping it would be 80 by 70.
    canvas.SetClipRect(TRect{160, 70, 200, 100});
    canvas.Ellipse(140, 50, 220, 120);
    canvas.SetClipRect(std::nullopt);

    TBitmap tile(45, 20);
    tile.Canvas().Brush().SetColor(clPurple);
    tile.Canvas().FillRect({25, 0, 45, 12});
    // Stretched to twice its size: the purple part, from x = 25 to 45, lands on 270 to 310.
    canvas.StretchDraw({220, 70, 310, 110}, tile);
    canvas.StampPixels(300, 130, std::vector<std::uint8_t>{0xFC, 0xFC, 0x3C, 0x3C, 0x3F, 0x3F}, clAqua);

    canvas.Font().SetSize(20);
    canvas.Font().SetStyle({fsBold});
    canvas.Font().SetColor(clMaroon);
    canvas.Brush().SetColor(clYellow);
    canvas.TextOut(10, 125, "Hg 5 µm");
    canvas.Font().SetColor(clGreen);
    canvas.Brush().SetStyle(bsClear);
    // Text that runs past x = 215 is cut off there.
    canvas.TextRect({150, 125, 215, 160}, 150, 125, "HHHHHH");

    use(clBlack);
    for (const TPenStyle style : {psSolid, psDash, psDot, psDashDot}) {
        canvas.Pen().SetStyle(style);
        // The number of the style sets the row, which keeps the lines at least 6 pixels apart.
        canvas.Polyline({{10, 170 + 6 * style}, {150, 170 + 6 * style}});
    }
    canvas.Font().Assign({});
    canvas.Brush().SetStyle(bsClear);
    canvas.TextOut(160, 175, "0.125 Amplitude [mV]");
}

/// Each part of the sampler lies where it does on a bitmap, and covers about as much.
void ExpectSampler(const TBitmap& picture, int scale) {
    TBitmap reference(kSize.X, kSize.Y);
    DrawSampler(reference.Canvas());
    const double tolerance = 2.5 * scale;  // a reader may space text in its own way
    // Black is left out, so the dashed lines and the last label are drawn but not measured.
    for (const TColor color : {clRed, clLime, clBlue, clFuchsia, clTeal, clOlive, clNavy, clPurple, clAqua,
                               clMaroon, clYellow, clGreen}) {
        SCOPED_TRACE(ColorToString(color));
        const TRect expected = BoundsOf(reference, color);
        const TRect found = BoundsOf(picture, color);
        for (const auto edge : {&TRect::Left, &TRect::Top, &TRect::Right, &TRect::Bottom}) {
            EXPECT_NEAR(found.*edge, expected.*edge * scale, tolerance);
        }
        // Areas grow with the square of the scale: 100 pixels become about 900 at scale 3. The
        // wide margin allows for smoothed edges and other text rendering.
        EXPECT_NEAR(double(CountPixels(picture, color)) / CountPixels(reference, color) / (scale * scale), 1,
                    0.35);
    }
}

TEST(Metafile, ShowsWhatABitmapShows) {
    const TempFolder folder;
    constexpr int kScale = 3;
    TMetafile metafile(kSize.X, kSize.Y);
    DrawSampler(metafile.Canvas());
    metafile.SaveToFile(folder.Path("sampler.emf"));
    ExpectSampler(RenderMetafile(folder.Path("sampler.emf"), kScale), kScale);
    EXPECT_THROW(metafile.SaveToFile(kFullDisk), EInOutError);
}

TEST(Metafile, MappingScalesWhatFollows) {
    const TempFolder folder;
    TMetafile metafile(100, 100);
    // 96 units now take 48 pixels, so the rectangle is halved and its bottom at 180 fits into the
    // height of 100.
    metafile.SetMapping({96, 96}, {48, 48});
    metafile.Canvas().Brush().SetColor(clRed);
    metafile.Canvas().FillRect({20, 40, 100, 180});
    metafile.SaveToFile(folder.Path("half.emf"));
    EXPECT_EQ(BoundsOf(RenderMetafile(folder.Path("half.emf")), clRed), (TRect{10, 20, 50, 90}));
}

TEST(Metafile, HeaderAgreesWithTheRecords) {
    TMetafile metafile(240, 160);
    DrawSampler(metafile.Canvas());
    // The clip is left in place on purpose of the count below: its save record needs a matching
    // restore before the end.
    metafile.Canvas().SetClipRect(TRect{0, 0, 9, 9});
    // 100,000 does not fit into 16 bits, so this line needs the long form of the polyline record,
    // and no other line may use it.
    metafile.Canvas().LineTo(100'000, 5);
    const std::string bytes = metafile.Bytes();
    const auto field = [&](std::size_t offset) { return qFromLittleEndian<int>(&bytes.at(offset)); };

    // The frame is in hundredths of a millimetre and reaches to the last pixel: 239 * 2540 / 96 is
    // about 6324.
    EXPECT_EQ((TRect{field(24), field(28), field(32), field(36)}), (TRect{0, 0, 6324, 4207}));
    EXPECT_EQ(field(48), std::ssize(bytes));
    std::vector<int> types;
    for (std::size_t offset = 0; offset < bytes.size(); offset += field(offset + 4)) {
        // A size of 0 would keep the loop from ever advancing.
        ASSERT_TRUE(field(offset + 4) >= 8 && field(offset + 4) % 4 == 0);
        types.push_back(field(offset));
    }
    constexpr int kLongPolyline = 4, kEnd = 14, kSave = 33, kRestore = 34;
    // The walk starts at offset 0, so the header counts as a record too.
    EXPECT_EQ(field(52), std::ssize(types));
    EXPECT_EQ(types.back(), kEnd);
    EXPECT_EQ(std::ranges::count(types, kSave), std::ranges::count(types, kRestore));
    EXPECT_EQ(std::ranges::count(types, kLongPolyline), 1);
}

TEST(Printer, PrintsWhatABitmapShowsAtTheMappedSizeAndPlace) {
    const TempFolder folder;
    TPrinter printer;
    printer.SetOutputFileName(folder.Path("sampler.pdf"));
    printer.QtPrinter().setFullPage(true);
    printer.BeginDoc();
    const int inch = printer.PixelsPerInchX();
    printer.Canvas().Font().SetSize(72);
    // 72 points are one inch. The height is negative because it measures the characters without
    // the leading.
    EXPECT_EQ(printer.Canvas().Font().Height(), -inch);
    // The two factors differ, but the scale stays equal in both directions and the smaller one
    // wins: 96 units become 2 inches. Mapping and origin must also survive the new page.
    printer.SetMapping({96, 96}, {2 * inch, 3 * inch});
    printer.SetViewportOrg({inch, 2 * inch});
    printer.NewPage();
    DrawSampler(printer.Canvas());
    printer.EndDoc();

    const TBitmap page = RenderPdf(folder.Path("sampler.pdf"), 96, 2);
    EXPECT_NEAR(page.Width(), printer.PhysicalWidth() * 96.0 / inch, 1.5);
    // The origin of 1 by 2 inches is (96, 192) at 96 pixels an inch.
    ExpectSampler(Crop(page, {96, 192, page.Width(), page.Height()}), 2);
}

TEST(Printer, ReportsWhatGoesWrongAndStaysUsable) {
    const TempFolder folder;
    TPrinter printer;
    // This is how Qt leaves a printer when the system has none.
    printer.QtPrinter().setOutputFormat(QPrinter::PdfFormat);
    EXPECT_THROW(printer.BeginDoc(), EPrinter);
    // Without a running job there is no page to draw on.
    EXPECT_THROW(printer.Canvas().LineTo(5, 5), EPrinter);
    EXPECT_THROW(printer.EndDoc(), EPrinter);

    printer.SetOutputFileName(folder.Path("no/such/folder.pdf"));
    EXPECT_THROW(printer.BeginDoc(), EPrinter);

    printer.SetOutputFileName(kFullDisk);
    // The job starts normally here, and the failure to write shows when it ends.
    printer.BeginDoc();
    EXPECT_THROW(printer.EndDoc(), EPrinter);

    printer.SetOutputFileName(folder.Path("job.pdf"));
    printer.BeginDoc();
    EXPECT_THROW(printer.BeginDoc(), EPrinter);
    // A refused mapping or a second start leaves the running job alive, as the line below still
    // draws.
    EXPECT_THROW(printer.SetMapping({96, 96}, {0, 0}), Exception);
    printer.Canvas().LineTo(500, 500);
    printer.Abort();
    EXPECT_FALSE(printer.Printing());
    EXPECT_FALSE(FileExists(folder.Path("job.pdf")));

    printer.BeginDoc();
    printer.EndDoc();
    // The new job reuses the name of the aborted one. Its page must be blank, with no trace of the
    // earlier line.
    EXPECT_TRUE(InkBounds(RenderPdf(folder.Path("job.pdf"), 20)).IsEmpty());
}

}  // namespace
}  // namespace orv::test
