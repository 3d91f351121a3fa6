#include <orv/charts/common/basicchart.h>
#include <orv/charts/common/labelformat.h>
#include <orv/charts/common/listfile.h>
#include <orv/charts/common/listqueries.h>
#include <orv/runtime/textfile.h>

namespace orv {
namespace {

// Creates a file, lets `write` fill it, and tells whether everything has reached it.
template <class Write>
bool WriteFile(std::string_view fileName, Write write) {
    std::ofstream file = CreateFile(fileName);
    if (file) write(file);
    file.close();
    return !file.fail();
}

// The element with the given number, counted from 1, or null.
template <class Array>
auto* Numbered(Array& elements, int number) {
    return number >= 1 && number <= std::ssize(elements) ? &elements[number - 1] : nullptr;
}

// Finds the number of the first candidate with the least squared distance; 1 without a candidate.
struct NearestNumber {
    void Consider(int candidate, double dx, double dy) {
        if (const double squared = dx * dx + dy * dy; squared < least) {
            least = squared;
            number = candidate;
        }
    }

    int number = 1;
    double least = RcMaxDouble;
};

}  // namespace

template <class Kind>
BasicChart<Kind>::BasicChart(TOwner owner, Manner manner) : TCustomChart(owner, manner) {
    UseOwnItems();
    pen_.FillColor = clSilver;
    pen_.LineWidth = 1;
    const auto repaint = [this](TObject& sender) { StyleChanged(sender); };
    for (CrossHair& crossHair : crossHairs_) crossHair.OnChange = repaint;
    for (TextLabel& label : textLabels_) {
        label.SetFont(Font());
        label.OnChange = repaint;
    }
}

template <class Kind>
void BasicChart<Kind>::UseOwnItems() {
    items_ = std::make_shared<DisplayList<Kind>>();
}

// ---- Recording

template <class Kind>
void BasicChart<Kind>::SetClassDefault(std::uint8_t value) {
    if (value != kAnyClass) pen_.ClassNum = value;
}

template <class Kind>
auto BasicChart<Kind>::Record(Kind kind, double x, double y, double x2, double y2) -> Item& {
    Item& item = items_->Append(kind);
    item.X = x;
    item.Y = y;
    item.X2 = x2;
    item.Y2 = y2;
    item.Color = pen_.Color;
    item.FillColor = pen_.FillColor;
    item.PenStyle = pen_.PenStyle;
    item.LineWidth = pen_.LineWidth;
    item.ClassNum = pen_.ClassNum;
    item.DataTag = pen_.DataTag;
    return item;
}

template <class Kind>
void BasicChart<Kind>::MoveTo(double x, double y) {
    Record(Kind::tkMoveTo, x, y);
}

template <class Kind>
void BasicChart<Kind>::DrawTo(double x, double y) {
    Record(Kind::tkLineto, x, y);
}

template <class Kind>
void BasicChart<Kind>::MoveToRelPix(int dx, int dy) {
    Record(Kind::tkMoveRelPix, dx, dy);
}

template <class Kind>
void BasicChart<Kind>::DrawToRelPix(int dx, int dy) {
    Record(Kind::tkLineRelPix, dx, dy);
}

template <class Kind>
void BasicChart<Kind>::Line(double x1, double y1, double x2, double y2) {
    Record(Kind::tkLine, x1, y1, x2, y2);
}

template <class Kind>
void BasicChart<Kind>::MarkAt(double x, double y, std::uint8_t markType) {
    Record(Kind::tkMarkAt, x, y).MarkType = markType;
}

template <class Kind>
void BasicChart<Kind>::Text(double x, double y, int size, std::string_view text) {
    Item& item = Record(Kind::tkText, x, y);
    item.TextStr = text;
    item.TextSize = size;
}

template <class Kind>
void BasicChart<Kind>::Rectangle(double x1, double y1, double x2, double y2) {
    Record(Kind::tkRect, x1, y1, x2, y2);
}

template <class Kind>
void BasicChart<Kind>::RectFrame(double x1, double y1, double x2, double y2, TRFrameStyle style,
                                 TColor shadowColor, TColor hiliteColor) {
    Item& item = Record(Kind::tkRectFrame, x1, y1, x2, y2);
    item.LineWidth = 1;
    item.FrameStyle = style;
    item.FrameShadowColor = shadowColor;
    item.FrameHiliteColor = hiliteColor;
}

// ---- Showing

template <class Kind>
void BasicChart<Kind>::ShowGraf() {
    if (!Visible()) return Invalidate();
    items_->MarkShown();
    AutoRedraw() ? RepaintPlotArea() : Paint();
}

template <class Kind>
void BasicChart<Kind>::ShowGrafNewOnly() {
    if (!Visible()) return Invalidate();
    if (IsPainting()) return;
    // Before the first picture, or after a resize, there is nothing to add the items to.
    if (!DataBmpFits()) {
        Paint();
    } else if (!LiveLayerFits()) {
        RepaintPlotArea();
    } else {
        AsPainting([&] { GrowLiveLayer(); });
        ShowDataBmp();
    }
    items_->MarkShown();
}

template <class Kind>
bool BasicChart<Kind>::HasShownLabels() const {
    return std::ranges::any_of(textLabels_, [](const TextLabel& label) { return label.Mode() != tlOff; });
}

template <class Kind>
bool BasicChart<Kind>::LiveLayerFits() {
    if (!live_.end) return false;
    if (!live_.apart) return !HasShownLabels();
    return live_.items.Width() == DataBmp().Width() && live_.items.Height() == DataBmp().Height();
}

// The new items go onto the layer without labels, and the labels onto a fresh copy of it; without labels
// the data layer itself is that layer. It holds every item up to the record that was the tail when it
// was drawn, unless records have been removed since.
template <class Kind>
void BasicChart<Kind>::GrowLiveLayer() {
    const Item* const start =
        live_.generation == items_->Generation() ? live_.end : items_->FirstUnshownItem();
    TCanvas& layer = live_.apart ? live_.items.Canvas() : DataBmp().Canvas();
    const auto [target, pen] = DrawItemLayer(layer, {}, false, start, false, &live_.pen);
    live_.end = items_->TailItem();
    live_.generation = items_->Generation();
    live_.pen = pen;
    if (live_.apart) DataBmp() = live_.items;
    FinishDataLayer(DataBmp().Canvas(), {}, false);
}

template <class Kind>
void BasicChart<Kind>::ClearGraf() {
    InitGraf(DataBmp().Canvas(), 0, 0);
    live_.end = nullptr;
    items_->Clear();
}

template <class Kind>
void BasicChart<Kind>::SetClassVisib(std::uint8_t classNumber, bool visible) {
    if (GetClassVisib(classNumber) == visible) return;
    hiddenClasses_[classNumber] = !visible;
    Paint();
}

template <class Kind>
void BasicChart<Kind>::PaintData(TCanvas& canvas, TPoint origin, bool blackWhite) {
    // The screen's data layer has just been cleared, so what the items leave on it is worth keeping.
    const bool screen = &canvas == &DataBmp().Canvas();
    const auto [target, pen] = DrawItemLayer(canvas, origin, blackWhite, items_->FirstItem(), true, nullptr);
    if (screen) {
        // A copy is only needed to keep the labels apart; it would cost a little on every paint.
        live_.apart = HasShownLabels();
        live_.items = live_.apart ? DataBmp() : TBitmap();
        live_.end = target == &canvas ? items_->TailItem() : nullptr;
        live_.generation = items_->Generation();
        live_.pen = pen;
    }
    FinishDataLayer(*target, origin, blackWhite);
}

template <class Kind>
void BasicChart<Kind>::ConstructDataBmp(TCanvas& canvas, int left, int top, bool blackWhite,
                                        const Item* startItem) {
    if (&canvas == &DataBmp().Canvas()) live_.end = nullptr;
    const TPoint origin{left, top};
    const bool withGrid = startItem == items_->FirstItem();
    TCanvas* const target = DrawItemLayer(canvas, origin, blackWhite, startItem, withGrid, nullptr).first;
    FinishDataLayer(*target, origin, blackWhite);
}

template <class Kind>
auto BasicChart<Kind>::DrawItemLayer(TCanvas& canvas, TPoint origin, bool blackWhite, const Item* start,
                                     bool withGrid, const ItemPainter::PenState* resume)
    -> std::pair<TCanvas*, ItemPainter::PenState> {
    const TPoint shift = origin - PlotArea().TopLeft();
    TCanvas* target = &canvas;
    if (withGrid) {
        target = &DrawGrid(canvas, shift);
        start = items_->FirstItem();  // A handler may have changed the list meanwhile.
    }
    ItemPainter painter(*target, {.origin = origin,
                                  .shift = shift,
                                  .blackWhite = blackWhite,
                                  .wholeRectFrame = DrawingManner().wholeRectFrame,
                                  .hiddenClasses = hiddenClasses_,
                                  .font = Font(),
                                  .text = TextItems()});
    if (resume) painter.ResumeAt(*resume);
    DrawItems(painter, start ? start : items_->TailItem());
    return {target, painter.Pen()};
}

template <class Kind>
void BasicChart<Kind>::FinishDataLayer(TCanvas& canvas, TPoint origin, bool blackWhite) {
    const TPoint shift = origin - PlotArea().TopLeft();
    PaintTextLabels(canvas, shift, blackWhite && DrawingManner().blackWhiteLabels);
    FinishData(canvas, origin);
}

// ---- Queries, edits and files

template <class Kind>
Kind BasicChart<Kind>::GetTypeOfLastItem() const {
    const Item* const last = GetLastItemLL();
    return last ? last->ElemType : Kind::tkNone;
}

template <class Kind>
void BasicChart<Kind>::SetItemParams(Item* item, const Item& params) {
    if (item) items_->Replace(*item, params);
}

template <class Kind>
void BasicChart<Kind>::FindMinMax(double lowX, double lowY, double highX, double highY, double& minX,
                                  double& minY, double& maxX, double& maxY) const {
    const Extents found = LLFindMinMax<Kind>(GetFirstItemLL(), {lowX, lowY, highX, highY});
    minX = found.minX;
    minY = found.minY;
    maxX = found.maxX;
    maxY = found.maxY;
}

template <class Kind>
int BasicChart<Kind>::MarkItemsInWindow(double x1, double y1, double x2, double y2, Kind kind,
                                        std::uint8_t classNumber) {
    return LLMarkItemsInWindow(GetFirstItemLL(), {x1, y1, x2, y2}, kind, classNumber);
}

template <class Kind>
void BasicChart<Kind>::MarkAllItems(Kind kind, std::uint8_t classNumber) {
    LLMarkAllItems(GetFirstItemLL(), kind, classNumber);
}

template <class Kind>
void BasicChart<Kind>::NewColorOfClassItems(TColor color, std::uint8_t classNumber) {
    for (Item& item : ItemsFrom(GetFirstItemLL())) {
        if (classNumber == kAnyClass || item.ClassNum == classNumber) item.Color = color;
    }
}

template <class Kind>
bool BasicChart<Kind>::SaveLinkedList(std::string_view fileName) const {
    return WriteFile(fileName, [&](std::ostream& file) { WriteItems(file, *items_); });
}

template <class Kind>
bool BasicChart<Kind>::SaveLinkedListASC(std::string_view fileName) const {
    return WriteFile(fileName, [&](std::ostream& file) { DumpItems(file, *items_); });
}

template <class Kind>
bool BasicChart<Kind>::LoadLinkedList(std::string_view fileName, bool append) {
    if (!append) items_->Clear();
    std::ifstream file = OpenFile(fileName);
    const bool loaded = file && ReadItems(file, *items_);
    Paint();
    return loaded;
}

// ---- Cross-hairs

template <class Kind>
void BasicChart<Kind>::CrossHairSetup(int index, TColor color, typename CrossHair::ModeType mode,
                                      TPenStyle lineType, int lineWid) {
    CrossHair* const crossHair = Numbered(crossHairs_, index);
    if (!crossHair) return;
    auto& settings = crossHair->Settings();
    settings = {settings.x, settings.y, color, mode, lineType, lineWid};
    ShowDataBmp();
}

template <class Kind>
void BasicChart<Kind>::CrossHairSetPos(int index, double x, double y) {
    CrossHair* const crossHair = Numbered(crossHairs_, index);
    if (!crossHair) return;
    crossHair->Settings().x = x;
    crossHair->Settings().y = y;
    if (crossHair->Mode() != CrossHair::ModeType::chOff) ShowDataBmp();
}

template <class Kind>
auto BasicChart<Kind>::CrossHairPos(int index) const -> DataPoint {
    const CrossHair* const crossHair = Numbered(crossHairs_, index);
    return crossHair ? DataPoint{crossHair->Settings().x, crossHair->Settings().y} : DataPoint{};
}

template <class Kind>
void BasicChart<Kind>::PaintCrossHairs(TCanvas& canvas) {
    // Wide pens reach beyond the lines they follow; the frame and the axes must stay as they are.
    const PixelArea frame = FrameLines();
    const std::optional<TRect> formerClip = canvas.ClipRect();
    TRect inside{frame.left + 1, frame.top + 1, frame.right, frame.bottom};
    if (formerClip) {
        inside = {std::max(inside.Left, formerClip->Left), std::max(inside.Top, formerClip->Top),
                  std::min(inside.Right, formerClip->Right), std::min(inside.Bottom, formerClip->Bottom)};
    }
    canvas.SetClipRect(inside);
    const ScopeGuard unclip([&] { canvas.SetClipRect(formerClip); });
    for (const CrossHair& crossHair : crossHairs_) {
        if (crossHair.Mode() == CrossHair::ModeType::chOff) continue;
        canvas.SetPen({});
        canvas.Pen().SetColor(crossHair.Color());
        canvas.Pen().SetWidth(crossHair.LineWid());
        canvas.Pen().SetStyle(crossHair.LineType());
        DrawCrossHair(canvas, crossHair);
    }
}

template <class Kind>
void BasicChart<Kind>::DrawCrossHair(TCanvas& canvas, const CrossHair& crossHair) {
    const auto& settings = crossHair.Settings();
    DrawCrossLines(canvas, LinesOf(settings.mode), ToPixel(settings.x, settings.y), settings.lineWidth,
                   FrameLines());
}

template <class Kind>
int BasicChart<Kind>::NearestCrossHair(int x, int y) const {
    NearestNumber nearest;
    for (int number = 1; number <= kCrossHairCount; ++number) {
        const auto& settings = crossHairs_[number - 1].Settings();
        const TPoint at = ToPixel(settings.x, settings.y);
        if (LinesOf(settings.mode).vertical) nearest.Consider(number, static_cast<double>(at.X) - x, 0);
        if (LinesOf(settings.mode).horizontal) nearest.Consider(number, 0, static_cast<double>(at.Y) - y);
    }
    return nearest.number;
}

template <class Kind>
void BasicChart<Kind>::DragCrossHair(int index, int x, int y) {
    CrossHair* const crossHair = Numbered(crossHairs_, index);
    if (!crossHair) return;
    M2R(x, y, crossHair->Settings().x, crossHair->Settings().y);
    Paint();
    DoCrossHMoveEvent(*crossHair);
}

template <class Kind>
void BasicChart<Kind>::DoCrossHMoveEvent(CrossHair& whichCrossHair) {
    Fire(OnCrossHairMove, *this, whichCrossHair);
}

// ---- Text labels

template <class Kind>
auto BasicChart<Kind>::GetFTextLabel(int index) -> TextLabel& {
    if (TextLabel* const label = Numbered(textLabels_, index)) return *label;
    return spareLabel_ = TextLabel{};
}

template <class Kind>
void BasicChart<Kind>::SetFTextLabel(int index, const TextLabel& value) {
    if (TextLabel* const label = Numbered(textLabels_, index)) label->Assign(value);
}

template <class Kind>
int BasicChart<Kind>::AddTextLabel(double x, double y, TColor color, std::string_view caption,
                                   int attribSource) {
    const auto unused = std::ranges::find(textLabels_, tlOff, &TextLabel::Mode);
    if (unused == textLabels_.end()) return 0;

    TextLabelSettings model;
    model.background = ChartColor();
    model.border = ScaleColor();
    if (const TextLabel* const source = Numbered(textLabels_, attribSource)) model = source->Settings();

    TextLabelSettings& label = unused->Settings();
    label.x = x;
    label.y = y;
    label.caption = caption;
    label.font.SetColor(color);
    label.attachToData = model.attachToData;
    label.alignment = model.alignment;
    label.background = model.background;
    label.border = model.border;
    label.transparent = model.transparent;
    label.mode = model.mode == tlOff ? tlsimple : model.mode;
    return static_cast<int>(unused - textLabels_.begin()) + 1;
}

template <class Kind>
TPoint BasicChart<Kind>::AnchorOf(const TextLabel& label) const {
    const TextLabelSettings& settings = label.Settings();
    if (settings.attachToData) return FarPixel(ToPixel(settings.x, settings.y));
    return FarPixel(PixelPos{settings.x, settings.y});
}

template <class Kind>
void BasicChart<Kind>::PaintTextLabels(TCanvas& canvas, TPoint shift, bool blackWhite) const {
    // Label 1 comes last and so lies on top.
    for (auto label = textLabels_.rbegin(); label != textLabels_.rend(); ++label) {
        if (label->Mode() == tlOff) continue;
        const TextLabelSettings& settings = label->Settings();
        PaintTextLabel(canvas, blackWhite ? InBlackAndWhite(settings) : settings, AnchorOf(*label) + shift);
    }
}

template <class Kind>
int BasicChart<Kind>::NearestTextLabel(int x, int y) const {
    NearestNumber nearest;
    for (int number = 1; number <= kTextLabelCount; ++number) {
        const TextLabel& label = textLabels_[number - 1];
        if (label.Mode() == tlOff) continue;
        const TPoint away = AnchorOf(label) - TPoint{x, y};
        nearest.Consider(number, away.X, away.Y);
    }
    return nearest.number;
}

template <class Kind>
void BasicChart<Kind>::DragTextLabel(int index, int x, int y) {
    TextLabel& label = GetFTextLabel(index);
    TextLabelSettings& settings = label.Settings();
    settings.x = x;
    settings.y = y;
    if (settings.attachToData) M2R(x, y, settings.x, settings.y);
    Paint();
    DoTxtLblMoveEvent(label);
}

template <class Kind>
void BasicChart<Kind>::DoTxtLblMoveEvent(TextLabel& whichTextLabel) {
    Fire(OnTextLabelMove, *this, whichTextLabel);
}

template <class Kind>
std::string BasicChart<Kind>::ExtractUserText(std::string_view text, int index) {
    return orv::ExtractUserText(text, index);
}

template class BasicChart<zezave::ItemType>;
template class BasicChart<polchart::TpcItem>;

}  // namespace orv
