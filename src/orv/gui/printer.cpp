/*
 * Runs print jobs through one device and a canvas that draws on it; the device keeps the job,
 * origin and mapping, the canvas keeps the tools. A job goes from BeginDoc through drawing and
 * NewPage to EndDoc or Abort, and destruction aborts one left open. Font density follows the
 * mapping: that of the screen once one is set, that of the printer after BeginDoc or ResetMapping.
 */
#include <orv/gui/canvas/printerdevice.h>
#include <orv/gui/printer.h>
#include <orv/runtime/path.h>

#include <QFile>
#include <QGuiApplication>

namespace orv {
namespace {

constexpr int kPdfPixelsPerInch = 600;

std::unique_ptr<detail::PrinterDevice> MakeDevice() {
    // With no application at all, instance() is null and so is the cast, so both cases raise.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        throw EPrinter("printing needs a QGuiApplication");
    }
    return std::make_unique<detail::PrinterDevice>();
}

}  // namespace

TPrinter::TPrinter() : device_(MakeDevice()), canvas_(*device_) {}

TPrinter::~TPrinter() {
    Abort();
}

std::string TPrinter::OutputFileName() const {
    return QFile::encodeName(device_->Sheet().outputFileName()).toStdString();
}

void TPrinter::SetOutputFileName(std::string_view fileName) {
    if (Printing()) throw EPrinter("printing is already in progress");
    QPrinter& printer = device_->Sheet();
    if (fileName.empty()) return printer.setOutputFileName({});
    // Set explicitly, so that a name without a .pdf ending gives a PDF too.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QFile::decodeName(ResolveNewPath(fileName).c_str()));
    printer.setResolution(kPdfPixelsPerInch);
}

QPrinter& TPrinter::QtPrinter() {
    return device_->Sheet();
}

void TPrinter::BeginDoc() {
    // This comes first: if a job is already open it raises, and that job keeps its tools.
    device_->Begin();
    canvas_.SetPen({});
    canvas_.SetBrush({});
    canvas_.SetCopyMode(cmSrcCopy);
    canvas_.SetClipRect(std::nullopt);
    canvas_.MoveTo(0, 0);
    canvas_.Font().SetPixelsPerInch(PixelsPerInchY());
    canvas_.SetFont({});
}

void TPrinter::NewPage() {
    device_->NewPage();
}

void TPrinter::EndDoc() {
    device_->End();
}

void TPrinter::Abort() noexcept {
    device_->Abort();
}

bool TPrinter::Printing() const {
    return device_->Active();
}

int TPrinter::PixelsPerInchX() const {
    return device_->Sheet().logicalDpiX();
}

int TPrinter::PixelsPerInchY() const {
    return device_->Sheet().logicalDpiY();
}

int TPrinter::PageWidth() const {
    return device_->Sheet().width();
}

int TPrinter::PageHeight() const {
    return device_->Sheet().height();
}

int TPrinter::PhysicalWidth() const {
    return device_->Sheet().pageLayout().fullRectPixels(PixelsPerInchX()).width();
}

void TPrinter::SetMapping(TPoint windowExt, TPoint viewportExt) {
    device_->SetMapping(windowExt, viewportExt);
    SetFontDensity(kScreenPixelsPerInch);
}

void TPrinter::ResetMapping() {
    device_->SetMapping({1, 1}, {1, 1});
    SetFontDensity(PixelsPerInchY());
}

TPoint TPrinter::ViewportOrg() const {
    return device_->Origin();
}

void TPrinter::SetViewportOrg(TPoint origin) {
    device_->SetOrigin(origin);
}

void TPrinter::SetFontDensity(int pixelsPerInch) {
    // A copy taken before the density changes and assigned again afterwards, so the caller's
    // choice of font survives the switch.
    const TFont font = canvas_.Font();
    canvas_.Font().SetPixelsPerInch(pixelsPerInch);
    canvas_.SetFont(font);
}

TPrinter& Printer() {
    // Freed with the application: Qt's print system is gone by the time statics are destroyed.
    static std::unique_ptr<TPrinter> printer;
    if (!printer) {
        printer = std::make_unique<TPrinter>();
        // The reset leaves the pointer empty, so a call under a later application builds and
        // registers a new printer.
        qAddPostRoutine([] { printer.reset(); });
    }
    return *printer;
}

}  // namespace orv
