// The steps of exporting and printing that the charts and the 3D plots have in common.
//
//     RunPrintJob([&] {
//         const PrinterMapping mapping(1.5);
//         Draw(Printer().Canvas());  // in the pixels of the screen
//     });
#pragma once

#include <orv/gui/bitmap.h>
#include <orv/gui/metafile.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orv {

/// `fileName` with `extension` in place of everything from the first dot of its last part.
std::string ExportFileName(std::string_view fileName, std::string_view extension);

/// Writes a picture under `fileName` with the extension ".bmp". Raises an exception if that fails.
void ExportPicture(const TBitmap& picture, std::string_view fileName);

/// Writes a drawing under `fileName` with the extension ".wmf". Raises an exception if that fails.
void ExportPicture(const TMetafile& picture, std::string_view fileName);

/// Begins a print job, lets `print` fill its page and ends it. If `print` raises, the job is given up.
void RunPrintJob(const std::function<void()>& print);

/// Copies a bitmap onto the printer's canvas, one pixel to a unit of the canvas.
void PrintBitmapDIB(const TBitmap& bitmap, int x, int y);

/// While it lives, the printer's canvas counts in the pixels of the screen, enlarged by a factor. Afterwards
/// it counts in printer pixels, and has the origin, the clipping and the font that it had before.
class PrinterMapping {
public:
    /// Raises `EPrinter` unless a job is open and `scaleF` is a usable, positive factor.
    explicit PrinterMapping(double scaleF);
    PrinterMapping(const PrinterMapping&) = delete;
    PrinterMapping& operator=(const PrinterMapping&) = delete;
    ~PrinterMapping();

    /// From the pixels of the screen to those of the printer.
    TPoint ToPrinter(TPoint screenPixels) const;

    /// From the pixels of the printer to those of the screen.
    TPoint ToScreen(TPoint printerPixels) const;

private:
    double scaleF_;
    TPoint formerOrigin_;
    std::optional<TRect> formerClip_;
    TFont formerFont_;
};

}  // namespace orv
