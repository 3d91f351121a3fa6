#include <orv/charts/common/customchart.h>
#include <orv/charts/common/export.h>
#include <orv/gui/application.h>
#include <orv/gui/clipboard.h>
#include <orv/gui/printer.h>
#include <orv/gui/screen.h>
#include <orv/runtime/arithmetic.h>
#include <orv/runtime/scopeguard.h>

#include <QPointer>

namespace orv {
namespace {

// Whether a black-and-white picture of this routine has a black grid, on a chart that offers one.
constexpr bool kBlackGrid = true;
constexpr bool kOwnGrid = false;

void Advance(int& x, int& y, TPoint by) {
    x = Round(static_cast<double>(x) + by.X);
    y = Round(static_cast<double>(y) + by.Y);
}

}  // namespace

// Gives a chart the colours of a black-and-white picture for a while, without a repaint.
class TCustomChart::ExportColors {
public:
    ExportColors(TCustomChart& chart, bool blackWhite, bool blackGrid)
        : chart_(chart), active_(blackWhite), colors_(chart.colors_), fontColor_(chart.Font().Color()) {
        if (!active_) return;
        const TColor grid = blackGrid && chart.manner_.blackWhiteGrid ? clBlack : colors_.grid;
        Apply({.window = clWhite, .chart = clWhite, .scale = clBlack, .grid = grid}, clBlack);
    }
    ExportColors(const ExportColors&) = delete;
    ExportColors& operator=(const ExportColors&) = delete;

    ~ExportColors() {
        if (active_) Apply(colors_, fontColor_);
    }

private:
    void Apply(const Colors& colors, TColor fontColor) {
        chart_.colors_ = colors;
        const ScopedValue silence(chart_.Font().OnChange, nullptr);
        chart_.Font().SetColor(fontColor);
    }

    TCustomChart& chart_;
    bool active_;
    Colors colors_;
    TColor fontColor_;
};

void TCustomChart::CopyToBitmap(TBitmap& bitmap, bool blackWhite) {
    const ExportColors colors(*this, blackWhite, kBlackGrid);
    TBitmap dataLayer;
    PaintLayers(bitmap, dataLayer, blackWhite);
}

void TCustomChart::CopyToClipboard(bool blackWhite) {
    TBitmap picture;
    CopyToBitmap(picture, blackWhite);
    Clipboard().Assign(picture);
}

void TCustomChart::CopyToBMP(std::string_view fileName, bool blackWhite) {
    TBitmap picture;
    CopyToBitmap(picture, blackWhite);
    ExportPicture(picture, fileName);
}

void TCustomChart::CopyToWMF(std::string_view fileName) {
    // One pixel of the chart to one of the drawing, so that the picture fills the frame that the file
    // gives it.
    TMetafile picture(Width(), Height());
    PaintDirectly(picture.Canvas());
    ExportPicture(picture, fileName);
}

void TCustomChart::PaintDirectly(TCanvas& canvas) {
    const ScopedValue painting(painting_, true);
    ConstructChartBmp(canvas);
    const TPoint origin = PlotArea().TopLeft();

    // Without a bitmap of its own to confine it, the data layer would spill over the axes.
    TRect clip = SizeDataBmp(canvas, origin.X, origin.Y);
    canvas.SetClipRect(clip);
    InitGraf(canvas, origin.X, origin.Y);
    if (canvas.IsPrinter()) {
        // The frame that InitGraf has drawn is the only one on paper, so the items keep off it.
        --clip.Right;
        --clip.Bottom;
        canvas.SetClipRect(clip);
    }
    PaintData(canvas, origin, false);
    canvas.SetClipRect(std::nullopt);
}

void TCustomChart::PrintItHiRes(double scaleF, bool blackWhite) {
    RunPrintJob([&] {
        const ExportColors colors(*this, blackWhite, kBlackGrid);
        const PrinterMapping mapping(scaleF);
        const int spareWidth = Printer().PhysicalWidth() - mapping.ToPrinter({Width(), Height()}).X;
        Printer().SetViewportOrg({std::max(0, spareWidth / 2), Printer().PixelsPerInchY() / 2});
        PaintDirectly(Printer().Canvas());
    });
}

void TCustomChart::CopyToOpenPrinterHiRes(int& x, int& y, double scaleF, bool blackWhite) {
    const ExportColors colors(*this, blackWhite, kOwnGrid);
    const PrinterMapping mapping(scaleF);
    Printer().SetViewportOrg({x, y});
    PaintDirectly(Printer().Canvas());
    Advance(x, y, mapping.ToPrinter({Width(), Height()}));
}

void TCustomChart::PrintIt(double scaleF, bool blackWhite) {
    RunPrintJob([&] {
        const PrinterMapping mapping(scaleF);
        const int inch = Screen.PixelsPerInch();
        const int pageWidth = Printer().PhysicalWidth() / Printer().PixelsPerInchX() * inch;
        const int left = std::max(0, Round((pageWidth - Width() * scaleF) / 2 / scaleF));
        PrintAsBitmap({left, Round(inch / 2.0 / scaleF)}, blackWhite, kOwnGrid);
    });
    RedrawAfterPrinting();
}

void TCustomChart::CopyToOpenPrinter(int& x, int& y, double scaleF, bool blackWhite) {
    {
        const PrinterMapping mapping(scaleF);
        PrintAsBitmap(mapping.ToScreen({x, y}), blackWhite, kBlackGrid);
        Advance(x, y, mapping.ToPrinter({Width(), Height()}));
    }
    RedrawAfterPrinting();
}

void TCustomChart::PrintAsBitmap(TPoint at, bool blackWhite, bool blackGrid) {
    const ExportColors colors(*this, blackWhite, blackGrid);
    TBitmap picture;
    TBitmap dataLayer;
    PaintLayers(picture, dataLayer, blackWhite);
    PrintBitmapDIB(picture, at.X, at.Y);
}

void TCustomChart::RedrawAfterPrinting() {
    const QPointer<QWidget> alive(this);
    Application.ProcessMessages();
    if (!alive) return;
    if (autoRedraw_) Paint();  // Otherwise ShowGraf does.
    ShowGraf();
}

}  // namespace orv
