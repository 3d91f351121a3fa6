// What the Cartesian and the polar chart have in common as pictures: colours, shadow, painting, export,
// printing and the box that the user draws with the mouse.
//
// A picture is built in two layers. The chart layer covers the control and holds its background, shadow
// and axes; the data layer covers the plot area and holds grid, items and text labels. The screen, the
// exports and the printouts are all drawn by the same routines. Cross-hairs appear on the screen only.
//
//     chart.CopyToBMP("figure", false);  // writes figure.bmp
//     chart.PrintItHiRes(1.5, true);     // half as large again, in black and white
#pragma once

#include <orv/charts/common/itempainter.h>
#include <orv/charts/common/pixels.h>
#include <orv/charts/common/rubberband.h>
#include <orv/charts/common/shadow.h>
#include <orv/gui/bitmap.h>
#include <orv/gui/graphiccontrol.h>
#include <orv/runtime/scopeguard.h>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

namespace orv {

/// How far the user has got with the box that `MouseBox` asks for.
enum MouseBoxStateType { msNormal, msFirstCorner, msRectDraw, msFinished };

/// Reports a position of the mouse in the coordinates of the data, and whether it is in the plot area.
using TMouseMoveInChartEvent =
    std::function<void(TObject& sender, bool inChart, TShiftState shift, double x, double y)>;

/// Reports that the user has zoomed or panned.
using TZoomPanEvent = TNotifyEvent;

/// The base of `TZEzave` and `TPolChart`.
class TCustomChart : public TGraphicControl {
public:
    ~TCustomChart() override;

    /// Called for every move of the mouse over the control.
    TMouseMoveInChartEvent OnMouseMoveInChart;
    /// Called after every step of zooming or panning with the mouse.
    TZoomPanEvent OnZoomPan;

    /// Whether a changed setting repaints the chart at once; true at first.
    bool AutoRedraw() const { return autoRedraw_; }
    void SetAutoRedraw(bool value) { autoRedraw_ = value; }

    /// The colour of the plot area.
    TColor ChartColor() const { return colors_.chart; }
    void SetChartCol(TColor value) { Store(colors_.chart, value); }

    /// The colour of the control outside the plot area.
    TColor WindColor() const { return colors_.window; }
    void SetWindCol(TColor value) { Store(colors_.window, value); }

    /// The colour of the scales.
    TColor ScaleColor() const { return colors_.scale; }
    void SetScaleCol(TColor value) { Store(colors_.scale, value); }

    /// The colour of the grid.
    TColor GridColor() const { return colors_.grid; }
    void SetGridCol(TColor value) { Store(colors_.grid, value); }

    /// The width of the shadow, 0 (none) to 32 pixels.
    int ShadowWidth() const { return shadow_.width; }
    void SetShadowWidth(int value);

    /// The shape of the shadow.
    TShadowStyle ShadowStyle() const { return shadow_.style; }
    void SetShadowStyle(TShadowStyle value) { Store(shadow_.style, value); }

    /// The colour of the shadow.
    TColor ShadowColor() const { return shadow_.color; }
    void SetShadowColor(TColor value) { Store(shadow_.color, value); }

    /// The colour of the two corners that the shadow leaves free.
    TColor ShadowBakColor() const { return shadow_.cornerColor; }
    void SetShadowBakColor(TColor value) { Store(shadow_.cornerColor, value); }

    /// The font style of all text items.
    TFontStyles TextFontStyle() const { return text_.fontStyle; }
    void SetTextFontStyle(TFontStyles value) { Store(text_.fontStyle, value); }

    /// Whether text items have a background.
    TTextBkg TextBkStyle() const { return text_.background; }
    void SetTextBkStyle(TTextBkg value) { Store(text_.background, value); }

    /// The colour of that background.
    TColor TextBkColor() const { return text_.backgroundColor; }
    void SetTextBkColor(TColor value) { Store(text_.backgroundColor, value); }

    /// Whether a text item begins at its point, ends there or is centred on it.
    TAlignment TextAlignment() const { return text_.alignment; }
    void SetTextAlignment(TAlignment value) { Store(text_.alignment, value); }

    /// Brings the mapping up to date with the size and the range.
    virtual void AdjustScaling() = 0;
    /// From a point of the data to the nearest pixel of the control.
    virtual void R2M(double x, double y, int& pixelX, int& pixelY) const = 0;
    /// From a pixel of the control to a point of the data.
    virtual void M2R(int pixelX, int pixelY, double& x, double& y) const = 0;

    /// Builds the whole picture and shows it, unless the chart is invisible or being loaded. Within the
    /// drawing of a picture, as in an event handler that changes a setting, it does nothing.
    void Paint() override;
    /// Repaints if `AutoRedraw` is set or the chart is being designed.
    void StyleChanged(TObject& sender);
    /// Shows the items after they have changed.
    virtual void ShowGraf() = 0;

    /// Draws the chart layer on any canvas.
    virtual void ConstructChartBmp(TCanvas& canvas) = 0;
    /// Draws the empty plot area with its top left corner at (left, top) of any canvas.
    virtual void InitGraf(TCanvas& canvas, int left, int top) = 0;
    /// Shows `bitmap` at (left, top) of the control, with the cross-hairs over it.
    void DrawFinish(int left, int top, const TBitmap& bitmap);

    /// Draws one of the chart's marks on any canvas, for instance in a legend; see `DrawMark`.
    static void DrawMarkOnCanvas(TCanvas& canvas, std::uint8_t markType, int x, int y);

    /// Puts the picture on the clipboard as a bitmap. With `blackWhite`, here and below, the background
    /// is white, scales and items are black, and fills are silver.
    void CopyToClipboard(bool blackWhite);
    /// Writes a bitmap file; ".bmp" replaces everything from the first dot of the file's name.
    void CopyToBMP(std::string_view fileName, bool blackWhite);
    /// Gives `bitmap` the size and the picture of the chart.
    void CopyToBitmap(TBitmap& bitmap, bool blackWhite);
    /// Writes an enhanced metafile; ".wmf" replaces everything from the first dot of the file's name.
    void CopyToWMF(std::string_view fileName);

    /// Prints the chart's pixels at `scaleF` times its size on the screen, centred near the top of a page.
    void PrintIt(double scaleF, bool blackWhite);
    /// As `PrintIt`, but at the printer's resolution. Items keep their colours.
    void PrintItHiRes(double scaleF, bool blackWhite);
    /// Prints the chart's pixels at the printer pixel (x, y) of a job that the caller has begun, and
    /// advances `x` and `y` by the printed width and height.
    void CopyToOpenPrinter(int& x, int& y, double scaleF, bool blackWhite);
    /// As `CopyToOpenPrinter`, but at the printer's resolution. Items keep their colours.
    void CopyToOpenPrinterHiRes(int& x, int& y, double scaleF, bool blackWhite);

    /// Ends a running `MouseBox`, which returns false.
    void MouseBoxAbort();

    /// Calls `OnMouseMoveInChart` if it is set.
    void MouseMoveInChart(bool inChart, TShiftState shift, double x, double y);
    /// Calls `OnZoomPan` if it is set.
    void DoZoomPanEvent();

protected:
    /// The points in which the two charts are drawn differently.
    struct Manner {
        bool outlinedShadow = false;    ///< A black line runs between the chart and its shadow.
        bool blackWhiteGrid = false;    ///< Most black-and-white pictures have a black grid.
        bool blackWhiteLabels = false;  ///< Black and white applies to the text labels.
        bool wholeRectFrame = false;    ///< The body of a `RectFrame` includes its right and bottom edge.
    };

    /// A point in the coordinates of the data.
    struct DataPoint {
        double x = 0;
        double y = 0;
    };

    /// A chart of 240 by 160 pixels. The constructor of the final class calls `AdjustScaling`.
    TCustomChart(TOwner owner, Manner manner);

    /// The plot area in the pixels of the control.
    virtual PixelArea PlotArea() const = 0;
    /// Follows a change of the frame around the plot area, which moves its edges.
    virtual void FrameChanged() { AdjustScaling(); }
    /// Draws grid, all items and labels with the plot area's corner at `origin` of the canvas.
    virtual void PaintData(TCanvas& canvas, TPoint origin, bool blackWhite) = 0;
    /// Draws the cross-hairs on the control's canvas.
    virtual void PaintCrossHairs(TCanvas& canvas) = 0;
    /// Carries out the mouse action for a move to (x, y).
    virtual void FollowMouse(TShiftState shift, int x, int y) = 0;

    /// Rescales and paints.
    void Loaded() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

    void Repaint() override { StyleChanged(*this); }

    /// The first step of `ConstructChartBmp`: the window colour and the shadow.
    void PaintWindow(TCanvas& canvas);
    /// The first step of `InitGraf`: sizes the data bitmap, and returns the rectangle that the plot area
    /// covers at (left, top) of `canvas`.
    TRect SizeDataBmp(const TCanvas& canvas, int left, int top);
    /// Shows the data layer as it was last drawn, with the cross-hairs where they are now.
    void ShowDataBmp();

    /// Waits until the user has drawn a box and returns its corners in the order drawn. Returns nothing
    /// if the box was given up, the application quits or **the chart has been destroyed**.
    std::optional<std::array<DataPoint, 2>> AwaitMouseBox();
    /// Whether `AwaitMouseBox` is waiting.
    bool AwaitsMouseBox() const;
    /// The band of the mouse box, which a zoom window may use as well.
    RubberBand& Band() { return band_; }
    /// The last position of the mouse inside the plot area.
    DataPoint MousePos() const { return mousePos_; }

    TPoint ToPixel(double x, double y) const;
    DataPoint ToData(TPoint pixel) const;

    /// Draws the data layer anew and shows it; the chart layer stays as it is.
    void RepaintPlotArea();

    /// Whether the data bitmap has the size of the plot area.
    bool DataBmpFits() const;

    /// Whether a picture is being drawn, on the screen or for an export. A repaint meanwhile is left out.
    bool IsPainting() const { return painting_; }
    /// Marks the time that `scope` runs as drawing a picture.
    template <class Scope>
    void AsPainting(Scope scope) {
        const ScopedValue painting(painting_, true);
        scope();
    }

    TBitmap& DataBmp() { return dataBmp_; }
    const TextItemStyle& TextItems() const { return text_; }
    const Manner& DrawingManner() const { return manner_; }

    /// Raises `OnMouseMoveInChart` for a move to (x, y), once the move has been carried out.
    void WMMouseMoveInChart(TShiftState shift, int x, int y);

private:
    struct Colors {
        TColor window = clBtnFace;
        TColor chart = clWhite;
        TColor scale = clBlack;
        TColor grid = clBlack;
    };
    class ExportColors;

    void PaintDataLayer(TBitmap& bitmap, bool blackWhite);
    void PaintLayers(TBitmap& picture, TBitmap& dataLayer, bool blackWhite);
    void PaintDirectly(TCanvas& canvas);
    void PrintAsBitmap(TPoint at, bool blackWhite, bool blackGrid);
    void RedrawAfterPrinting();

    Manner manner_;
    bool autoRedraw_ = true;
    bool painting_ = false;
    Colors colors_;
    Shadow shadow_;
    TextItemStyle text_;
    TBitmap chartBmp_;
    TBitmap dataBmp_;
    RubberBand band_;
    DataPoint mousePos_;
    // Shared with the wait for the box, which may outlive the chart.
    std::shared_ptr<MouseBoxStateType> mouseBoxState_ = std::make_shared<MouseBoxStateType>(msNormal);
    TPoint mouseBoxEnd_;
};

}  // namespace orv
