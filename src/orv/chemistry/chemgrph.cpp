/*
 * Draws the structure held in a table of atoms and bonds, and maps the mouse back into its
 * coordinates. A change in the table fires OnChange, which leads to Paint; that composes the
 * picture in a bitmap, fitted to the control or at given coordinates, and copies it over. Whole
 * drawings pass through DrawMolRaw, which records scale and offsets, and mouse moves use this
 * record to find the nearest atom. Label colour and style share one word per atom.
 */
#include <orv/chemistry/chemgrph.h>
#include <orv/chemistry/chemgrph/labels.h>
#include <orv/chemistry/chemgrph/painter.h>
#include <orv/chemistry/chemgrph/picking.h>
#include <orv/gui/frame.h>
#include <orv/runtime/registry.h>

namespace orv {
namespace {

using namespace chemgrph;

constexpr int kStartWidth = 300;
constexpr int kStartHeight = 200;
// Atoms keep this far from the sides, and labels keep inside the frame.
constexpr int kMargin = 8;
constexpr int kFrameWidth = 2;

}  // namespace

TChemGraph::TChemGraph(TOwner owner) : TGraphicControl(owner) {
    SetBounds(0, 0, kStartWidth, kStartHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The handler holds a pointer to this control, which is sound because the table is a member
    // and ends with it. Replacing the handler cuts the link to Paint unless the new one calls
    // StructureHasChanged.
    structure_.OnChange = [this](TObject& sender) { StructureHasChanged(sender); };
}

TColor TChemGraph::AtColor(int atom) const {
    return structure_.GetAtomEntries(atom).ColAttrib & kColorBits;
}

// Works on a copy of the atom's entries and writes it back through the table. The style bits in
// the same word are carried over.
void TChemGraph::SetAtColor(int atom, TColor color) {
    if (color & kSystemColor) color = ColorToRGB(color);  // the word has no room for the mark
    CTElem entries = structure_.GetAtomEntries(atom);
    entries.ColAttrib = (entries.ColAttrib & kStyleBits) | (color & kColorBits);
    structure_.SetAtomEntries(atom, entries);
}

std::uint8_t TChemGraph::VisAttrib(int atom) const {
    return StyleOf(structure_.GetAtomEntries(atom));
}

void TChemGraph::SetVisAttrib(int atom, std::uint8_t attributes) {
    CTElem entries = structure_.GetAtomEntries(atom);
    entries.ColAttrib &= ~kStyleBits;
    // Widened before the shift so that no bit is lost in a narrower or signed type; the mask keeps
    // the attributes from spilling into the colour.
    entries.ColAttrib |= (std::uint32_t{attributes} << kStyleShift) & kStyleBits;
    structure_.SetAtomEntries(atom, entries);
}

void TChemGraph::FindRingNextToCursor(float x, float y, RingType& ring) {
    ring = RingNextTo(structure_, x, y);
}

int TChemGraph::FindChainNexttoCursor(float x, float y, AtListType& list) const {
    list = ChainNextTo(structure_, x, y);
    return list.Count;
}

// The new layout is worked out in full before it replaces the old one, so a further call starts
// from the result of the last.
void TChemGraph::OptimizeMolShape(int bondLength) {
    structure_.CopyFrom(WithBetterShape(structure_, bondLength));
}

void TChemGraph::Paint() {
    // Nothing is drawn or queued here, and the recorded mapping stays that of the last drawing, so
    // mouse positions keep matching what was drawn last.
    if (suppressPaint_) return;
    if (!Visible() && !IsDesigning()) return Invalidate();  // to be made up for when it is shown

    // Background, frame and structure are built up off screen and reach the control in one step,
    // so no half-finished drawing shows.
    TBitmap picture(Width(), Height());
    TCanvas& canvas = picture.Canvas();
    canvas.SetFont(Font());
    canvas.Font().SetColor(colorStructure_);
    canvas.Brush().SetColor(colorBkg_);
    canvas.FillRect(ClientRect());
    const FrameColors frameColors = FrameColors::Of(colorScheme_);
    DrawFrame(canvas, ClientRect(), frameStyle_, frameColors, frameColors.shade);

    if (structure_.NAtoms() == 0) {
        constexpr std::string_view kNote = "no structure loaded";
        canvas.TextOut((Width() - canvas.TextWidth(kNote)) / 2 + 2, (Height() - canvas.TextHeight()) / 2,
                       kNote);
    } else if (drawAsIs_) {
        // Coordinates as pixels from the lower left corner, as on graph paper.
        DrawMolRaw(displayMode_, 1, 0, Height() - 1, false, canvas);
    } else {
        // At 300 x 200 the atoms fit into 8..292 by 8..192, while their labels may reach out to
        // 2..298 by 2..198, just inside the frame.
        DrawFitted(displayMode_, {kMargin, kMargin, Width() - kMargin, Height() - kMargin},
                   {kFrameWidth, kFrameWidth, Width() - kFrameWidth, Height() - kFrameWidth}, maxBondLeng_,
                   canvas);
    }
    // ShowMoleculeInABox changes the name and size of the font on this canvas; here the control's
    // own font comes back.
    Canvas().SetFont(Font());
    Canvas().Draw(0, 0, picture);
}

// Atoms and labels share the same box here. The drawing also replaces the recorded mapping, so
// until the next one mouse positions are worked out from the box.
void TChemGraph::ShowMoleculeInABox(TCGDispMode mode, int left, int top, int right, int bottom,
                                    int maxBondLeng) {
    Canvas().Font().SetName("Courier New");
    DrawFitted(mode, {left, top, right, bottom}, {left, top, right, bottom}, maxBondLeng, Canvas());
}

// FitIntoBox gets a callback that sets a font size and returns the label areas of all atoms at
// that size, in atom order, and from this it settles both the mapping and the font size.
void TChemGraph::DrawFitted(TCGDispMode mode, const TRect& box, const TRect& labelBounds, int maxBondLeng,
                            TCanvas& canvas) {
    const StructurePainter measure = PainterFor(1, 0, 0, false, canvas);
    const auto areas = [&](int fontSize) {
        canvas.Font().SetSize(fontSize);
        std::vector<TRect> areas;
        for (int atom = 1; atom <= structure_.NAtoms(); ++atom) {
            areas.push_back(measure.LabelArea(atom, mode));
        }
        return areas;
    };
    const auto [mapping, fontSize] = FitIntoBox(structure_, box, maxBondLeng, {labelBounds, areas});
    // Measuring leaves the canvas at the size last tried, so the chosen one must be set before
    // drawing.
    canvas.Font().SetSize(fontSize);
    DrawMolRaw(mode, mapping.scale, mapping.offsetX, mapping.offsetY, false, canvas);
}

StructurePainter TChemGraph::PainterFor(double scale, double offsetX, double offsetY, bool clip,
                                        TCanvas& canvas) const {
    StructurePainter::Style style{colorStructure_, colorBkg_, std::nullopt};
    // Relies on the array being ordered left, top, right, bottom. Without clip the style carries
    // no rectangle at all.
    const auto [left, top, right, bottom] = clipBoundary_;
    if (clip) style.clip = TRect{left, top, right, bottom};
    return {canvas, structure_, {scale, offsetX, offsetY}, style};
}

// Records the mapping for any canvas, even one that is not the control's. DrawConnections and
// DispElemSymb leave the record alone.
void TChemGraph::DrawMolRaw(TCGDispMode mode, double scale, double offsetX, double offsetY, bool clip,
                            TCanvas& canvas) {
    drawScale_ = scale;
    drawOffsetX_ = offsetX;
    drawOffsetY_ = offsetY;
    PainterFor(scale, offsetX, offsetY, clip, canvas).DrawAll(mode);
}

void TChemGraph::DrawConnections(int atom, bool once, TCGDispMode mode, double scale, double offsetX,
                                 double offsetY, bool clip, TCanvas& canvas) const {
    PainterFor(scale, offsetX, offsetY, clip, canvas).DrawBonds(atom, once, mode);
}

void TChemGraph::DispElemSymb(int atom, TCGDispMode mode, double scale, double offsetX, double offsetY,
                              bool clip, TCanvas& canvas) const {
    PainterFor(scale, offsetX, offsetY, clip, canvas).DrawLabel(atom, mode);
}

int TChemGraph::ConstructElemSymb(int atom, std::string& label) const {
    label = AtomLabel(structure_, atom);
    return static_cast<int>(label.size());
}

void TChemGraph::ShortenLineAtLabel(int& xa, int& ya, int& xb, int& yb, int halfWidthA, int halfHeightA,
                                    int halfWidthB, int halfHeightB) {
    TPoint a{xa, ya};
    TPoint b{xb, yb};
    ShortenLine(a, b, {halfWidthA, halfHeightA}, {halfWidthB, halfHeightB});
    xa = a.X;
    ya = a.Y;
    xb = b.X;
    yb = b.Y;
}

void TChemGraph::MouseMove(TShiftState shift, int x, int y) {
    TGraphicControl::MouseMove(shift, x, y);
    WMMoveOverStruct(shift, x, y);
}

void TChemGraph::WMMoveOverStruct(TShiftState shift, int x, int y) {
    // A drawing that has shrunk to a point cannot be mapped back; the pixels then count as they are.
    const double scale = drawScale_ != 0 ? drawScale_ : 1;
    // The inverse of the drawing's mapping, with y turned round again. With scale 20 and offsets
    // 100 and 150, the pixel (140, 90) is x = 40 / 20 = 2 and y = 60 / 20 = 3.
    const double structureX = (x - drawOffsetX_) / scale;
    const double structureY = (drawOffsetY_ - y) / scale;
    // What lies under the pointer is what the drawing shows there, whatever the depth of the atoms.
    const auto [atom, dist] = ClosestInPlane(structure_, structureX, structureY);
    MoveOverStruct(atom, dist, shift, structureX, structureY);
}

// An override takes the place of the event; it has to call this one if OnMoveOverStruct is still
// to fire.
void TChemGraph::MoveOverStruct(int closestAtom, double dist, TShiftState shift, double rMousePosX,
                                double rMousePosY) {
    Fire(OnMoveOverStruct, *this, closestAtom, dist, shift, rMousePosX, rMousePosY);
}

void chemgrph::Register() {
    RegisterComponents<TChemGraph>(kPalettePage, "TChemGraph", "orv/chemistry/chemgrph.h");
}

}  // namespace orv
