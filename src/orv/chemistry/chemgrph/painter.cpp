/*
 * Draws a structure's bonds and then its atom labels on a canvas, with atom positions turned into
 * pixels by the mapping. A bond end is first drawn back to the border of its atom's label box and
 * then pulled inside the clip rectangle. Bonds, labels and label areas all read the canvas's
 * current font, so its size must be set before any of them is asked for. Symbol texts are kept per
 * atom once worked out, so a painter must not outlive a change to its structure.
 */
#include <orv/chemistry/chemgrph/labels.h>
#include <orv/chemistry/chemgrph/painter.h>
#include <orv/chemistry/cstruct/bonds.h>
#include <orv/runtime/arithmetic.h>
#include <orv/runtime/scopeguard.h>

namespace orv::chemgrph {
namespace {

using namespace detail;

// How far bonds and labels keep from the sides of the clip rectangle.
constexpr double kBondMargin = 4;
constexpr double kLabelMargin = 40;

// How far the outer lines of a bond lie from its axis.
constexpr double kDoubleBondGap = 1.65;
constexpr double kTripleBondGap = 3;

// The test is on the atom's pixel, not on the extent of its text. Both comparisons are strict:
// with a clip from 0 to 200, the pixels 41 to 159 pass, and a clip 80 wide or less lets no label
// through.
bool LeavesRoomForLabel(const TRect& clip, TPoint at) {
    return at.X > clip.Left + kLabelMargin && at.X < clip.Right - kLabelMargin &&
           at.Y > clip.Top + kLabelMargin && at.Y < clip.Bottom - kLabelMargin;
}

}  // namespace

void StructurePainter::DrawAll(TCGDispMode mode) const {
    // The captures copy the tools before the lines below change them, and the guard puts them back
    // on every way out, an exception included.
    const ScopeGuard restoreTools(
        [this, pen = canvas_.Pen(), brush = canvas_.Brush(), font = canvas_.Font()] {
            canvas_.SetPen(pen);
            canvas_.SetBrush(brush);
            canvas_.SetFont(font);
        });
    canvas_.Pen().SetColor(style_.ink);
    canvas_.Pen().SetMode(pmCopy);
    canvas_.Brush().SetStyle(bsClear);

    for (const int atom : AtomNumbers(structure_)) {
        DrawBonds(atom, true, mode == dmSkeleton && StandsOut(atom) ? dmHeteroOnly : mode);
    }
    for (const int atom : AtomNumbers(structure_)) DrawLabel(atom, LabelModeIn(atom, mode));
}

void StructurePainter::DrawBonds(int atom, bool once, TCGDispMode mode) const {
    for (const auto [partner, type] : Bonds(structure_, atom)) {
        // A bond is listed at both of its atoms, so the lower one draws it: bond 3-7 is drawn at
        // atom 3 and passed over at atom 7.
        if (once && partner < atom) continue;
        TPoint from = PixelOf(atom);
        TPoint to = PixelOf(partner);
        ShortenLine(from, to, LabelHalfSize(atom, mode), LabelHalfSize(partner, mode));
        DrawBondLine(PulledInside(from), PulledInside(to), type);
    }
}

// Takes `mode` as it stands. A charged carbon under `dmHeteroOnly` is labelled only if the caller
// has passed the mode through `LabelModeIn`, as `DrawAll` does.
void StructurePainter::DrawLabel(int atom, TCGDispMode mode) const {
    const CTElem entries = structure_.GetAtomEntries(atom);
    const TPoint at = PixelOf(atom);
    if (atom < 1 || atom > structure_.NAtoms() || !HasLabel(atom, mode)) return;
    if (style_.clip && !LeavesRoomForLabel(*style_.clip, at)) return;

    const TColor color = entries.ColAttrib & kDefaultAtomColor ? style_.ink : entries.ColAttrib & kColorBits;
    const std::uint8_t look = StyleOf(entries);
    // Must come before the text is measured below, since bold or italic letters can change its
    // width.
    TakeLabelStyle(entries);
    canvas_.Font().SetColor(look & vaInverse ? style_.background : color);
    if (look & vaInverse) canvas_.Brush().SetColor(color);
    // Set for both looks, so that the solid box of an inverse label does not carry over to the
    // next one.
    canvas_.Brush().SetStyle(look & vaInverse ? bsSolid : bsClear);

    const std::string text = LabelText(atom, mode);
    canvas_.TextOut(at.X - canvas_.TextWidth(text) / 2, at.Y - canvas_.TextHeight() / 2, text);
}

TRect StructurePainter::LabelArea(int atom, TCGDispMode mode) const {
    const TCGDispMode labelMode = LabelModeIn(atom, mode);
    if (atom < 1 || atom > structure_.NAtoms() || !HasLabel(atom, labelMode)) return {};
    // Measuring needs the atom's own style, which must not stay in the font for the caller.
    const ScopeGuard restoreStyle([this, style = canvas_.Font().Style()] { canvas_.Font().SetStyle(style); });
    TakeLabelStyle(structure_.GetAtomEntries(atom));
    const int width = canvas_.TextWidth(LabelText(atom, labelMode));
    // The halves are cut down and the rest goes to the far side: a width of 7 gives -3 to 4, which
    // is still 7 pixels.
    const int height = canvas_.TextHeight();
    // As `DrawLabel` writes it.
    return {-(width / 2), -(height / 2), width - width / 2, height - height / 2};
}

// The mode in which `DrawAll` labels an atom.
TCGDispMode StructurePainter::LabelModeIn(int atom, TCGDispMode mode) const {
    // Numbers are left alone, as a charged atom would otherwise show its symbol among them.
    return mode != dmNumbers && StandsOut(atom) ? dmAllAtoms : mode;
}

bool StructurePainter::HasLabel(int atom, TCGDispMode labelMode) const {
    return labelMode != dmSkeleton && !(labelMode == dmHeteroOnly && structure_.GetAtNum(atom) == kCarbon);
}

void StructurePainter::TakeLabelStyle(const CTElem& entries) const {
    const std::uint8_t look = StyleOf(entries);
    canvas_.Font().SetStyle({look & vaBold ? fsBold : fsRegular, look & vaItalic ? fsItalic : fsRegular});
}

// Such an atom is labelled in every mode.
bool StructurePainter::StandsOut(int atom) const {
    return structure_.GetCharge(atom) != 0 || structure_.GetNBonds(atom) == 0;
}

std::string StructurePainter::LabelText(int atom, TCGDispMode mode) const {
    if (mode == dmNumbers) return std::to_string(atom);
    // The hydrogens at an aromatic bond come from a Kekulé form of the whole structure, so each label is
    // worked out once, although the bonds and the fit ask for it several times.
    if (atom < 1 || atom > kMaxAtoms) return AtomLabel(structure_, atom);
    // An empty entry means not yet worked out. Atoms count from 1, the entries from 0.
    std::optional<std::string>& label = labels_[atom - 1];
    if (!label) label = AtomLabel(structure_, atom);
    return *label;
}

// An estimate from the font size and the number of characters, not a measured width. At size 10
// the unit is 10 / 2 + 1 = 6, so "NH3+" gets 24 by 6. An atom without a label gets zero, and its
// bonds run right up to its pixel.
TPoint StructurePainter::LabelHalfSize(int atom, TCGDispMode mode) const {
    const bool plain = mode == dmSkeleton || (mode == dmHeteroOnly && structure_.GetAtNum(atom) == kCarbon);
    const int characters = plain && !StandsOut(atom) ? 0 : static_cast<int>(LabelText(atom, mode).size());
    const int unit = canvas_.Font().Size() / 2 + 1;
    return {unit * characters, characters > 0 ? unit : 0};
}

TPoint StructurePainter::PulledInside(TPoint point) const {
    if (!style_.clip) return point;
    const auto between = [](double value, int low, int high) {
        // The lower limit is applied last and so wins where the clip is narrower than both
        // margins. With a clip from 0 to 200, -5 becomes 4 and 199 becomes 196.
        return Round(std::max(std::min(value, high - kBondMargin), low + kBondMargin));
    };
    const auto [left, top, right, bottom] = *style_.clip;
    return {between(point.X, left, right), between(point.Y, top, bottom)};
}

void StructurePainter::DrawBondLine(TPoint from, TPoint to, int type) const {
    const double dx = static_cast<double>(to.X) - from.X;
    const double dy = static_cast<double>(to.Y) - from.Y;
    const double length = std::hypot(dx, dy);
    const auto drawBeside = [&](double gap) {
        if (length == 0) return;
        // The bond's direction turned by a right angle and scaled to `gap`. A level bond 30 pixels
        // long with a gap of 1.65 shifts by -1.65 rows, rounded to -2. A bond of length 0 has no
        // direction and is left out above, before the division.
        const TPoint shift{Round(dy * gap / length), Round(-dx * gap / length)};
        canvas_.Polyline({from + shift, to + shift});
    };
    switch (type) {
        case kSingleBond: return drawBeside(0);
        case kDoubleBond:
            for (const double gap : {kDoubleBondGap, -kDoubleBondGap}) drawBeside(gap);
            return;
        case kTripleBond:
            for (const double gap : {0.0, kTripleBondGap, -kTripleBondGap}) drawBeside(gap);
            return;
        case kAromaticBond:
            canvas_.Pen().SetWidth(1);
            canvas_.Pen().SetStyle(psDash);
            drawBeside(0);
            // Bonds drawn after this one share the pen and would be dashed too.
            canvas_.Pen().SetStyle(psSolid);
            return;
    }
}

}  // namespace orv::chemgrph
