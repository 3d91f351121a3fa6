// Draws the bonds and the labels of a structure.
#pragma once

#include <orv/chemistry/chemgrph/layout.h>
#include <orv/chemistry/chemgrph/types.h>
#include <orv/gui/canvas.h>

#include <array>
#include <optional>
#include <string>

namespace orv::chemgrph {

class StructurePainter {
public:
    struct Style {
        TColor ink;
        TColor background;
        std::optional<TRect> clip;
    };

    StructurePainter(TCanvas& canvas, const TCTab& structure, const Mapping& mapping, const Style& style)
        : canvas_(canvas), structure_(structure), mapping_(mapping), style_(style) {}

    /// All bonds, then the labels over them. The canvas keeps its tools.
    void DrawAll(TCGDispMode mode) const;

    /// The bonds of an atom, stopping short of the labels of `mode`; with `once` only those to higher atoms.
    void DrawBonds(int atom, bool once, TCGDispMode mode) const;

    void DrawLabel(int atom, TCGDispMode mode) const;

    /// The rectangle that `DrawAll` covers with an atom's label, around the atom's pixel, in the canvas's
    /// font; empty if the atom has no label in `mode`.
    TRect LabelArea(int atom, TCGDispMode mode) const;

private:
    TPoint PixelOf(int atom) const { return mapping_.PixelOf(structure_.GetAtomEntries(atom)); }
    bool StandsOut(int atom) const;
    TCGDispMode LabelModeIn(int atom, TCGDispMode mode) const;
    bool HasLabel(int atom, TCGDispMode labelMode) const;
    void TakeLabelStyle(const CTElem& entries) const;
    std::string LabelText(int atom, TCGDispMode mode) const;
    TPoint LabelHalfSize(int atom, TCGDispMode mode) const;
    TPoint PulledInside(TPoint point) const;
    void DrawBondLine(TPoint from, TPoint to, int type) const;

    TCanvas& canvas_;
    const TCTab& structure_;
    Mapping mapping_;
    Style style_;
    mutable std::array<std::optional<std::string>, kMaxAtoms> labels_;
};

}  // namespace orv::chemgrph
