// TChemGraph, a control that draws a chemical structure and tells what lies under the mouse.
//
//     auto* view = new orv::TChemGraph(&window);
//     view->SetDisplayMode(orv::dmHeteroOnly);
//     std::ifstream file = orv::OpenFile("caffeine.mol");
//     view->Structure().ReadFromMDLMolFile(file);
//     view->SetAtColor(1, orv::clBlue);
//
// The control draws the x and y that its `TCTab` holds with y pointing up, as a molfile has it; it invents
// no layout.
// It repaints whenever the table fires `OnChange`, which is the control's to handle.
#pragma once

#include <orv/chemistry/chemgrph/types.h>
#include <orv/chemistry/cstruct.h>
#include <orv/foundation/orvbase.h>
#include <orv/gui/graphiccontrol.h>

namespace orv::chemgrph {

class StructurePainter;

/// Puts `TChemGraph` on the palette.
void Register();

}  // namespace orv::chemgrph

namespace orv {

/// Reports the mouse in the coordinates of the structure, with the atom nearest to it in the plane of the
/// drawing (0 if there is none) and its distance there; the depth of a structure in three dimensions plays
/// no part.
using TMoveOverStructEvent = std::function<void(TObject& sender, int closestAtom, double dist,
                                                TShiftState shift, double rMousePosX, double rMousePosY)>;

/// A drawing of a chemical structure. It starts at 300 x 200 pixels, raised and without a structure.
class TChemGraph : public TGraphicControl {
    Q_OBJECT

public:
    /// A drawing that `owner` frees.
    explicit TChemGraph(TOwner owner = {});

    /// The structure that is drawn.
    TCTab& Structure() { return structure_; }
    const TCTab& Structure() const { return structure_; }

    /// Fired after `OnMouseMove`.
    TMoveOverStructEvent OnMoveOverStruct;

    // ---- The look

    /// The colour of the background.
    TColor ColorBkg() const { return colorBkg_; }
    void SetColorBakG(TColor color) { Change(colorBkg_, color); }

    /// The colour of the bonds, and of the labels that have none of their own.
    TColor ColorStructure() const { return colorStructure_; }
    void SetMolColor(TColor color) { Change(colorStructure_, color); }

    /// The colours of the frame.
    TColorScheme ColorScheme() const { return colorScheme_; }
    void SetColorScheme(TColorScheme scheme) { Change(colorScheme_, scheme); }

    /// Which atoms get a label; `dmSkeleton` at first.
    TCGDispMode DisplayMode() const { return displayMode_; }
    void SetDispMode(TCGDispMode mode) { Change(displayMode_, mode); }

    /// The frame.
    TFrameStyle FrameStyle() const { return frameStyle_; }
    void SetFrameStyle(TFrameStyle style) { Change(frameStyle_, style); }

    /// The most pixels that the mean bond gets, 30 at first; 0 or less lets the structure fill the control.
    int MaxBondLeng() const { return maxBondLeng_; }
    void SetMaxbondleng(int pixels) { Change(maxBondLeng_, pixels); }

    /// Whether the coordinates are taken as pixels from the lower left corner, and the font at its own size.
    /// Otherwise, as at first, both are fitted to the control.
    bool DrawAsIs() const { return drawAsIs_; }
    void SetDrawAsIs(bool asIs) { Change(drawAsIs_, asIs); }

    /// Holds all painting, for a series of changes, until it is set to false.
    bool SuppressPaint() const { return suppressPaint_; }
    void SetSuppressPaint(bool suppress) { Change(suppressPaint_, suppress); }

    /// The colour of an atom's label. Until one is set it reads 0 and the label has `ColorStructure`.
    TColor AtColor(int atom) const;
    TColor GetAtColor(int atom) const { return AtColor(atom); }
    void SetAtColor(int atom, TColor color);

    /// The style of an atom's label: a sum of `TVisAttrib` bits.
    std::uint8_t VisAttrib(int atom) const;
    std::uint8_t GetVisAttrib(int atom) const { return VisAttrib(atom); }
    void SetVisAttrib(int atom, std::uint8_t attributes);

    // ---- Picking and layout, in the coordinates of the structure

    /// The shortest ring through the atom nearest to a point, and of several the one that lies nearest;
    /// of size 0 if that atom is in no ring. Like every ring search, it clears the atoms' `AtFlag`.
    void FindRingNextToCursor(float x, float y, RingType& ring);

    /// The unbranched chain through the nearest atom of at most two bonds, up to and with the end or branch
    /// atoms that close it, from left to right. Returns the number of atoms; 0 if there is no such atom.
    int FindChainNexttoCursor(float x, float y, AtListType& list) const;

    /// Improves the layout by random moves, towards bonds of the given length at angles of 120 degrees,
    /// with the other atoms far apart. Call it repeatedly for more.
    void OptimizeMolShape(int bondLength);

    // ---- Drawing

    /// Draws background, frame and structure.
    void Paint() override;

    /// Draws the structure alone, fitted into a box, over what the control shows until its next `Paint`.
    void ShowMoleculeInABox(TCGDispMode mode, int left, int top, int right, int bottom, int maxBondLeng);

    /// Draws the structure on any canvas, in its font. An atom at x and y lies in the column `offsetX` plus
    /// `scale` times x and in the row `offsetY` less `scale` times y, since y points up. With `clip`, bonds
    /// end 4 pixels inside the `ClipBoundary` and labels keep 40 away.
    void DrawMolRaw(TCGDispMode mode, double scale, double offsetX, double offsetY, bool clip,
                    TCanvas& canvas);

    /// Draws the bonds of one atom with the canvas's pen; with `once` only those to higher atoms.
    void DrawConnections(int atom, bool once, TCGDispMode mode, double scale, double offsetX, double offsetY,
                         bool clip, TCanvas& canvas) const;

    /// Draws the label of one atom; nothing in `dmSkeleton`, nor for carbon in `dmHeteroOnly`.
    void DispElemSymb(int atom, TCGDispMode mode, double scale, double offsetX, double offsetY, bool clip,
                      TCanvas& canvas) const;

    /// The label of an atom, such as "OH", "OH2" or "NH3+": a heteroatom, a charged atom and an atom
    /// without bonds name the hydrogens of `NrHAtoms` that are not drawn as atoms, a bonded carbon without
    /// a charge names none, and heavy hydrogen is D or T. Returns its length.
    int ConstructElemSymb(int atom, std::string& label) const;

    /// Moves the ends of a line to the borders of two boxes around them, given by half their sizes.
    static void ShortenLineAtLabel(int& xa, int& ya, int& xb, int& yb, int halfWidthA, int halfHeightA,
                                   int halfWidthB, int halfHeightB);

    /// A side of the rectangle for drawing with `clip`; 0, 0, 800 and 600 at first.
    int ClipBoundary(TDirection side) const { return clipBoundary_.at(side); }
    int GetClipBoundary(TDirection side) const { return ClipBoundary(side); }
    void SetClipBoundary(TDirection side, int value) { clipBoundary_.at(side) = value; }

    /// The mapping of the last drawing, as `DrawMolRaw` takes it: the column is x times the scale plus
    /// `DrawOffsetX`, the row `DrawOffsetY` less y times the scale.
    double DrawScale() const { return drawScale_; }
    double DrawOffsetX() const { return drawOffsetX_; }
    double DrawOffsetY() const { return drawOffsetY_; }

    /// Repaints. A host that takes over the structure's `OnChange` calls it from there.
    void StructureHasChanged(TObject&) { Paint(); }

protected:
    void MouseMove(TShiftState shift, int x, int y) override;

    /// Fires `OnMoveOverStruct`.
    virtual void MoveOverStruct(int closestAtom, double dist, TShiftState shift, double rMousePosX,
                                double rMousePosY);

private:
    void WMMoveOverStruct(TShiftState shift, int x, int y);
    void DrawFitted(TCGDispMode mode, const TRect& box, const TRect& labelBounds, int maxBondLeng,
                    TCanvas& canvas);
    chemgrph::StructurePainter PainterFor(double scale, double offsetX, double offsetY, bool clip,
                                          TCanvas& canvas) const;

    TCTab structure_;
    TColor colorBkg_ = clBtnFace;
    TColor colorStructure_ = clMaroon;
    TColorScheme colorScheme_ = csBWG;
    TCGDispMode displayMode_ = dmSkeleton;
    TFrameStyle frameStyle_ = fsRaised;
    int maxBondLeng_ = 30;
    bool drawAsIs_ = false;
    bool suppressPaint_ = false;
    std::array<int, 4> clipBoundary_{0, 0, 800, 600};
    double drawScale_ = 1;
    double drawOffsetX_ = 0;
    double drawOffsetY_ = 0;

    ORV_PUBLISH_VIA(QColor, ColorBkg, SetColorBakG)
    ORV_PUBLISH_VIA(QColor, ColorStructure, SetMolColor)
    ORV_PUBLISH(orv::orvbase::TColorScheme, ColorScheme)
    ORV_PUBLISH_VIA(orv::chemgrph::TCGDispMode, DisplayMode, SetDispMode)
    ORV_PUBLISH(orv::orvbase::TFrameStyle, FrameStyle)
    ORV_PUBLISH_VIA(int, MaxBondLeng, SetMaxbondleng)
    ORV_PUBLISHED_END
};

}  // namespace orv
