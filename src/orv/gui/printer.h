// The printer on which all controls print: the system's default printer, another one, or a PDF file.
//
//     Printer().SetOutputFileName("report.pdf");   // leave this out to print on paper
//     Printer().BeginDoc();
//     Printer().Canvas().TextOut(600, 600, "One inch in, at 600 pixels per inch");
//     Printer().EndDoc();
//
// The canvas counts in printer pixels from the corner of the printable area, until `SetMapping` and
// `SetViewportOrg` say otherwise.
#pragma once

#include <orv/gui/canvas.h>
#include <orv/runtime/exceptions.h>

#include <memory>
#include <string>
#include <string_view>

class QPrinter;

namespace orv {

namespace detail {
class PrinterDevice;
}

/// There is no printer, a job failed, or a call came at the wrong time.
class EPrinter : public Exception {
public:
    using Exception::Exception;
};

/// Prints one job at a time. Hosts use the one that `Printer()` returns.
class TPrinter {
public:
    TPrinter();
    ~TPrinter();

    /// The PDF file that takes the place of the paper; empty for a real printer.
    std::string OutputFileName() const;
    void SetOutputFileName(std::string_view fileName);

    /// Qt's printer behind this one, to choose printer, paper and orientation between jobs, by hand or
    /// with a `QPrintDialog`.
    QPrinter& QtPrinter();

    /// Starts a job on its first page, with fresh tools and no mapping. Raises `EPrinter` if there is
    /// no printer, the PDF file cannot be created, or a job is open already.
    void BeginDoc();

    /// Starts the next page; mapping and tools stay.
    void NewPage();

    /// Ends the job and hands it over. Raises `EPrinter` if that fails.
    void EndDoc();

    /// Gives up the open job, if there is one. An unfinished PDF file is removed; a print system
    /// may still deliver what it has been given. It never raises, so a scope guard may call it.
    void Abort() noexcept;

    /// Whether a job is open.
    bool Printing() const;

    /// The page. Drawing on it without an open job raises `EPrinter`.
    TCanvas& Canvas() { return canvas_; }

    /// Printer pixels per inch, across and down.
    int PixelsPerInchX() const;
    int PixelsPerInchY() const;

    /// The size of the printable area in printer pixels.
    int PageWidth() const;
    int PageHeight() const;

    /// The width of the whole sheet in printer pixels.
    int PhysicalWidth() const;

    /// Scales what is drawn from now on, equally in both directions: `windowExt` units of the canvas
    /// become `viewportExt` printer pixels. Both must be positive. A unit then stands for a screen
    /// pixel: fonts have as many units as they have pixels on the screen, and scale with the drawing.
    void SetMapping(TPoint windowExt, TPoint viewportExt);

    /// Returns to one unit per printer pixel, and to fonts of their true size on paper.
    void ResetMapping();

    /// Where the canvas's (0, 0) lies on the page, in printer pixels.
    TPoint ViewportOrg() const;
    void SetViewportOrg(TPoint origin);

private:
    void SetFontDensity(int pixelsPerInch);

    std::unique_ptr<detail::PrinterDevice> device_;
    TCanvas canvas_;
};

/// The application's printer. It needs a `QGuiApplication`.
TPrinter& Printer();

}  // namespace orv
