// What the Cartesian and the polar chart have in common as holders of data: the drawing commands, the
// display list with its queries and files, the cross-hairs and the text labels.
//
// A drawing command paints nothing. It records an item in the coordinates of the data, with the colours
// and the pen that are set at that moment; `ShowGraf` shows the items. Where a point is called (x, y)
// here, the polar chart takes a radius and an angle.
//
//     chart.SetDataColor(clBlue);
//     chart.MoveTo(0, 0);
//     chart.DrawTo(1, 2);
//     chart.MarkAt(1, 2, 16);
//     chart.ShowGraf();
#pragma once

#include <orv/charts/common/crosshair.h>
#include <orv/charts/common/customchart.h>
#include <orv/charts/common/displaylist.h>
#include <orv/charts/common/textlabel.h>

#include <array>
#include <bitset>
#include <memory>
#include <type_traits>

/// Publishes the colours, the shadow and the settings of items that both charts have.
#define ORV_PUBLISH_CHART_STYLE                              \
    ORV_PUBLISH_VIA(QColor, GridColor, SetGridCol)           \
    ORV_PUBLISH_VIA(QColor, ScaleColor, SetScaleCol)         \
    ORV_PUBLISH_VIA(QColor, ChartColor, SetChartCol)         \
    ORV_PUBLISH(int, ShadowWidth)                            \
    ORV_PUBLISH(orv::chartstyles::TShadowStyle, ShadowStyle) \
    ORV_PUBLISH(QColor, ShadowColor)                         \
    ORV_PUBLISH(QColor, ShadowBakColor)                      \
    ORV_PUBLISH_VIA(QColor, DataColor, SetDataCol)           \
    ORV_PUBLISH_VIA(QColor, FillColor, SetFillCol)           \
    ORV_PUBLISH(orv::pentypes::TPenStyle, PenStyle)          \
    ORV_PUBLISH_VIA(int, LineWidth, SetLineWid)              \
    ORV_PUBLISH(int, ClassDefault)                           \
    ORV_PUBLISH(orv::fonttypes::TFontStyle, TextFontStyle)   \
    ORV_PUBLISH(orv::chartstyles::TTextBkg, TextBkStyle)     \
    ORV_PUBLISH(QColor, TextBkColor)                         \
    ORV_PUBLISH(orv::controltypes::TAlignment, TextAlignment)

namespace orv {

/// The base of `TZEzave` (with `zezave::ItemType`) and of `TPolChart` (with `polchart::TpcItem`).
template <class Kind>
class BasicChart : public TCustomChart {
    static constexpr bool kPolar = std::is_same_v<Kind, polchart::TpcItem>;

public:
    using Item = DrawItem<Kind>;
    using CrossHair = std::conditional_t<kPolar, TpcCrossHair, TCrossHair>;
    using TextLabel = std::conditional_t<kPolar, TpcTextLabel, TTextLabel>;

    static constexpr int kCrossHairCount = 4;
    static constexpr int kTextLabelCount = 20;

    /// Called after every step while the user drags a cross-hair.
    std::function<void(TObject& sender, CrossHair& whichCrossHair)> OnCrossHairMove;
    /// Called after every step while the user drags a text label.
    std::function<void(TObject& sender, TextLabel& whichTextLabel)> OnTextLabelMove;

    // The settings of new items. Items that have been recorded keep theirs.

    /// The colour of lines, marks and text.
    TColor DataColor() const { return pen_.Color; }
    void SetDataCol(TColor value) { pen_.Color = value; }

    /// The colour of filled shapes.
    TColor FillColor() const { return pen_.FillColor; }
    void SetFillCol(TColor value) { pen_.FillColor = value; }

    /// The style of lines.
    TPenStyle PenStyle() const { return pen_.PenStyle; }
    void SetPenStyle(TPenStyle value) { pen_.PenStyle = value; }

    /// The width of lines in pixels.
    std::uint8_t LineWidth() const { return pen_.LineWidth; }
    void SetLineWid(std::uint8_t value) { pen_.LineWidth = value; }

    /// The class, 0 to 254, by which items can later be hidden, recoloured or removed. 255 is ignored.
    std::uint8_t ClassDefault() const { return pen_.ClassNum; }
    void SetClassDefault(std::uint8_t value);

    /// A number that is free for the host's use, such as the index of a sample.
    int DataTag() const { return pen_.DataTag; }
    int CurrentDataTag() const { return DataTag(); }
    void SetDataTag(int value) { pen_.DataTag = value; }

    // Drawing commands.

    /// Moves the pen.
    void MoveTo(double x, double y);
    /// A line from the pen position, which then is (x, y). A NaN leaves a gap.
    void DrawTo(double x, double y);
    /// Moves the pen by an offset in pixels.
    void MoveToRelPix(int dx, int dy);
    /// A line from the pen position by an offset in pixels.
    void DrawToRelPix(int dx, int dy);
    /// A straight line between two points.
    void Line(double x1, double y1, double x2, double y2);
    /// A mark; see `DrawMark` for the styles.
    void MarkAt(double x, double y, std::uint8_t markType);
    /// The first 15 bytes of `text`, `size` points high; it is drawn no larger than 300.
    void Text(double x, double y, int size, std::string_view text);
    /// A filled rectangle between two opposite corners.
    void Rectangle(double x1, double y1, double x2, double y2);
    /// A filled rectangle with a frame one pixel wide that makes it look raised or sunken.
    void RectFrame(double x1, double y1, double x2, double y2, TRFrameStyle style, TColor shadowColor,
                   TColor hiliteColor);

    // Showing.

    /// Shows all items. With `AutoRedraw` only the plot area is drawn again.
    void ShowGraf() override;
    /// Adds the items recorded since the last show to the picture. A trace goes on from where the last
    /// show left it, and the text labels lie over the new items as they did over the old ones.
    void ShowGrafNewOnly();
    /// Removes all items. The screen follows at the next show.
    void ClearGraf();
    /// Draws the data layer, from `startItem` on, with the plot area's corner at (left, top) of any canvas.
    void ConstructDataBmp(TCanvas& canvas, int left, int top, bool blackWhite, const Item* startItem);

    /// Whether the items of a class are shown. A change repaints at once.
    bool GetClassVisib(std::uint8_t classNumber) const { return !hiddenClasses_[classNumber]; }
    void SetClassVisib(std::uint8_t classNumber, bool visible);

    // Queries and edits. None of them repaints.

    /// The number of items of exactly this kind; 1 for `tkNone`, which ends the list.
    int GetItemCount(Kind kind) const { return items_->Count(kind); }
    /// The first record: the empty tail if there is no item.
    Item* GetFirstItemLL() const { return items_->FirstItem(); }
    /// The last item, or null.
    Item* GetLastItemLL() const { return items_->LastItem(); }
    /// The kind of the first item, or `tkNone`.
    Kind GetTypeOfFirstItem() const { return GetFirstItemLL()->ElemType; }
    /// The kind of the last item, or `tkNone`.
    Kind GetTypeOfLastItem() const;
    /// A copy of an item; an empty record for null.
    Item GetItemParams(const Item* item) const { return item ? *item : Item{}; }
    /// Replaces all but the links of one of the chart's items. Null, the tail, and a kind that no item
    /// can have are refused.
    void SetItemParams(Item* item, const Item& params);

    /// The extents of the points strictly inside the window, or plus and minus `RcMaxDouble` if it is empty.
    void FindMinMax(double lowX, double lowY, double highX, double highY, double& minX, double& minY,
                    double& maxX, double& maxY) const;
    /// Gives a class to the items of a kind whose first point lies in the window or on its border, and
    /// returns their number.
    int MarkItemsInWindow(double x1, double y1, double x2, double y2, Kind kind, std::uint8_t classNumber);
    /// Gives a class to all items of a kind.
    void MarkAllItems(Kind kind, std::uint8_t classNumber);
    /// Recolours the items of a class, or all items for class 255.
    void NewColorOfClassItems(TColor color, std::uint8_t classNumber);

    /// Removes an item; any other pointer is ignored.
    void RemoveItem(const Item* item) { items_->Remove(item); }
    /// Removes the oldest item, if there is one.
    void RemoveFirstItem() { items_->RemoveFirst(); }
    /// Removes the newest item, if there is one.
    void RemoveLastItem() { items_->RemoveLast(); }
    /// Removes the items of a class and returns their number.
    int RemoveItemsByClass(std::uint8_t classNumber) { return items_->RemoveClass(classNumber); }

    // Files; see docs/formats/display-list.md. Each method returns whether it succeeded.

    /// Writes the items to a file that only the same sort of chart can read.
    bool SaveLinkedList(std::string_view fileName) const;
    /// Reads items from a file and repaints. Without `append` the chart is emptied first, even if the
    /// file cannot be read.
    bool LoadLinkedList(std::string_view fileName, bool append);
    /// Writes the items as text for a person to read.
    bool SaveLinkedListASC(std::string_view fileName) const;

    // Cross-hairs, numbered from 1 to 4. The setters copy the settings of the given one.

    CrossHair& GetCrossHair1() { return crossHairs_[0]; }
    CrossHair& GetCrossHair2() { return crossHairs_[1]; }
    CrossHair& GetCrossHair3() { return crossHairs_[2]; }
    CrossHair& GetCrossHair4() { return crossHairs_[3]; }
    CrossHair& CrossHair1() { return crossHairs_[0]; }
    CrossHair& CrossHair2() { return crossHairs_[1]; }
    CrossHair& CrossHair3() { return crossHairs_[2]; }
    CrossHair& CrossHair4() { return crossHairs_[3]; }
    const CrossHair& CrossHair1() const { return crossHairs_[0]; }
    const CrossHair& CrossHair2() const { return crossHairs_[1]; }
    const CrossHair& CrossHair3() const { return crossHairs_[2]; }
    const CrossHair& CrossHair4() const { return crossHairs_[3]; }
    void SetCrossHair1(const CrossHair& value) { crossHairs_[0].Assign(value); }
    void SetCrossHair2(const CrossHair& value) { crossHairs_[1].Assign(value); }
    void SetCrossHair3(const CrossHair& value) { crossHairs_[2].Assign(value); }
    void SetCrossHair4(const CrossHair& value) { crossHairs_[3].Assign(value); }

    /// Sets the look of a cross-hair and shows it, without drawing the items again.
    void CrossHairSetup(int index, TColor color, typename CrossHair::ModeType mode, TPenStyle lineType,
                        int lineWid);
    /// Moves a cross-hair, without drawing the items again.
    void CrossHairSetPos(int index, double x, double y);
    /// Calls `OnCrossHairMove` if it is set.
    void DoCrossHMoveEvent(CrossHair& whichCrossHair);

    // Text labels, numbered from 1 to 20.

    /// A text label. Another number gives a spare label that is never shown.
    TextLabel& GetFTextLabel(int index);
    /// Copies the settings of `value` into a label; another number is ignored.
    void SetFTextLabel(int index, const TextLabel& value);
    /// Puts the first label that is switched off to use and returns its number, or 0 if there is none. It
    /// looks like label `attribSource`, or plain for 0, and appears at the next show.
    int AddTextLabel(double x, double y, TColor color, std::string_view caption, int attribSource);
    /// Calls `OnTextLabelMove` if it is set.
    void DoTxtLblMoveEvent(TextLabel& whichTextLabel);

    /// Field number `index` of a text whose fields are separated by "|"; the last field if there are fewer.
    static std::string ExtractUserText(std::string_view text, int index);

protected:
    BasicChart(TOwner owner, Manner manner);

    /// Draws the grid, if there is one. `shift` leads from the pixels of the control to those of the canvas.
    /// Returns the canvas for the rest of the data layer, which an event handler may have replaced.
    virtual TCanvas& DrawGrid(TCanvas& canvas, TPoint shift) = 0;
    /// Calls `painter.Paint(start, map)` with the chart's mapping.
    virtual void DrawItems(ItemPainter& painter, const Item* start) = 0;
    /// Reports that the data are drawn, and frames the plot area, whose corner is `origin` on the canvas.
    virtual void FinishData(TCanvas& canvas, TPoint origin) = 0;
    /// Draws a cross-hair that is switched on; the pen is set, and the canvas clipped to the inside of
    /// `FrameLines`. This one draws its straight lines.
    virtual void DrawCrossHair(TCanvas& canvas, const CrossHair& crossHair);
    /// The pixels on which the frame of the plot area lies.
    virtual PixelArea FrameLines() const { return PlotArea(); }

    /// Appends an item with the current settings, for the caller to complete.
    Item& Record(Kind kind, double x, double y, double x2 = 0, double y2 = 0);

    /// Gives up the chart's items for those of `other`; a change through either shows in both. The items
    /// live as long as one of their charts.
    void ShareItemsOf(const BasicChart& other) { items_ = other.items_; }
    /// Starts a new, empty list that no other chart has.
    void UseOwnItems();

    /// The position of a cross-hair; zeros for a number outside 1..4.
    DataPoint CrossHairPos(int index) const;
    /// The number of the cross-hair with the straight line nearest to a pixel; 1 if none shows one.
    int NearestCrossHair(int x, int y) const;
    /// One step of a drag: moves the cross-hair to a pixel, paints and reports.
    void DragCrossHair(int index, int x, int y);
    /// The number of the shown label whose anchor is nearest to a pixel; 1 if none is shown.
    int NearestTextLabel(int x, int y) const;
    /// One step of a drag: moves the label's anchor to a pixel, paints and reports.
    void DragTextLabel(int index, int x, int y);

private:
    /// The screen's data layer as it was before the labels went on, and where its pen stopped, so that a
    /// live trace can grow on it: labels drawn over themselves again would thicken at every show. Without
    /// labels the data layer itself serves.
    struct LiveLayer {
        TBitmap items;
        const Item* end = nullptr;     ///< The tail of the list when it was drawn; null if it is out of date.
        std::uint64_t generation = 0;  ///< That of the list then.
        bool apart = false;            ///< Whether `items` holds the layer; else the data layer does.
        ItemPainter::PenState pen;
    };

    /// The grid, if asked for, and the items from `start` on. Returns the canvas for the rest of the layer
    /// and the pen where it stopped.
    std::pair<TCanvas*, ItemPainter::PenState> DrawItemLayer(TCanvas& canvas, TPoint origin, bool blackWhite,
                                                             const Item* start, bool withGrid,
                                                             const ItemPainter::PenState* resume);
    /// The text labels and the frame, over the items.
    void FinishDataLayer(TCanvas& canvas, TPoint origin, bool blackWhite);
    bool HasShownLabels() const;
    bool LiveLayerFits();
    void GrowLiveLayer();

    void PaintData(TCanvas& canvas, TPoint origin, bool blackWhite) final;
    void PaintCrossHairs(TCanvas& canvas) final;
    void PaintTextLabels(TCanvas& canvas, TPoint shift, bool blackWhite) const;
    TPoint AnchorOf(const TextLabel& label) const;

    std::shared_ptr<DisplayList<Kind>> items_;
    Item pen_;  // Holds the settings of new items.
    std::bitset<256> hiddenClasses_;
    std::array<CrossHair, kCrossHairCount> crossHairs_;
    std::array<TextLabel, kTextLabelCount> textLabels_;
    TextLabel spareLabel_;
    LiveLayer live_;
};

extern template class BasicChart<zezave::ItemType>;
extern template class BasicChart<polchart::TpcItem>;

}  // namespace orv
