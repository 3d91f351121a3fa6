/*
 * Writes pictures to files, brackets print jobs, and maps screen pixels to printer pixels. A
 * PrinterMapping must be created inside an open job, such as within the function given to
 * RunPrintJob, and saves the canvas settings before it changes the mapping. Its destructor puts
 * them back.
 */
#include <orv/charts/common/export.h>
#include <orv/gui/printer.h>
#include <orv/gui/screen.h>
#include <orv/runtime/arithmetic.h>
#include <orv/runtime/path.h>
#include <orv/runtime/scopeguard.h>

namespace orv {

// "plots/run.v2.dat" with ".bmp" becomes "plots/run.bmp". A name without a dot is kept whole,
// because `find` then returns npos, and dots in directory names do not count.
std::string ExportFileName(std::string_view fileName, std::string_view extension) {
    const std::string name = ExtractFileName(fileName);
    return ExtractFilePath(fileName).append(name, 0, name.find('.')).append(extension);
}

void ExportPicture(const TBitmap& picture, std::string_view fileName) {
    picture.SaveToFile(ExportFileName(fileName, ".bmp"));
}

void ExportPicture(const TMetafile& picture, std::string_view fileName) {
    picture.SaveToFile(ExportFileName(fileName, ".wmf"));
}

void RunPrintJob(const std::function<void()>& print) {
    Printer().BeginDoc();
    // The guard also covers EndDoc: it is dismissed only once the job has ended without an
    // exception.
    ScopeGuard giveUp([] { Printer().Abort(); });
    print();
    Printer().EndDoc();
    giveUp.Dismiss();
}

void PrintBitmapDIB(const TBitmap& bitmap, int x, int y) {
    Printer().Canvas().Draw(x, y, bitmap);
}

PrinterMapping::PrinterMapping(double scaleF)
    : scaleF_(scaleF),
      formerOrigin_(Printer().ViewportOrg()),
      formerClip_(Printer().Canvas().ClipRect()),
      formerFont_(Printer().Canvas().Font()) {
    if (!Printer().Printing()) throw EPrinter("no print job is open");
    const TPoint screenInch{Screen.PixelsPerInch(), Screen.PixelsPerInch()};
    // One screen inch of 96 pixels at a factor of 1.5 becomes 900 pixels on a printer with 600 per
    // inch. The test below also rejects factors so small that the inch rounds to zero.
    const TPoint printed = ToPrinter(screenInch);
    if (!std::isfinite(scaleF) || printed.X <= 0 || printed.Y <= 0) {
        throw EPrinter("the scale factor of a printout must be positive");
    }
    // This is the last step because the destructor does not run when a constructor throws; up to
    // here there is nothing to undo.
    Printer().SetMapping(screenInch, printed);
}

PrinterMapping::~PrinterMapping() {
    if (!Printer().Printing()) return;
    // The mapping goes first, since the saved origin and clipping were read before it was set.
    Printer().ResetMapping();
    Printer().SetViewportOrg(formerOrigin_);
    Printer().Canvas().SetClipRect(formerClip_);
    Printer().Canvas().SetFont(formerFont_);
}

TPoint PrinterMapping::ToPrinter(TPoint screenPixels) const {
    const auto scaled = [&](int pixels, int density) {
        return Round(static_cast<long double>(pixels) * density * scaleF_ / Screen.PixelsPerInch());
    };
    return {scaled(screenPixels.X, Printer().PixelsPerInchX()),
            scaled(screenPixels.Y, Printer().PixelsPerInchY())};
}

TPoint PrinterMapping::ToScreen(TPoint printerPixels) const {
    const auto scaled = [&](int pixels, int density) {
        return Round(static_cast<long double>(pixels) * Screen.PixelsPerInch() / (density * scaleF_));
    };
    return {scaled(printerPixels.X, Printer().PixelsPerInchX()),
            scaled(printerPixels.Y, Printer().PixelsPerInchY())};
}

}  // namespace orv
