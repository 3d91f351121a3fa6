/*
 * Shows a molecular formula as a control and steps through the formulas that fit a mass. Text is
 * read into a record of entries, which become raised, level and lowered pieces that are measured
 * and then written side by side. Reading a text, copying a control or searching ends in a repaint,
 * while the setters of single entries change the record alone and leave the call of ShowIt to the
 * caller.
 */
#include <orv/chemistry/cdata.h>
#include <orv/chemistry/cform.h>
#include <orv/runtime/arithmetic.h>
#include <orv/runtime/registry.h>

#include <vector>

namespace orv {
namespace {

constexpr int kStartWidth = 120;
constexpr int kStartHeight = 28;

enum Level { kRaised, kOnLine, kLowered };

struct Piece {
    std::string text;
    Level level;
};

// With the default look, "13C C5 H12 O6" gives a raised 13, C, C, a lowered 5, H, a lowered 12, O
// and a lowered 6. A count of 1 is not written, and an entry with a count of 0 is left out.
std::vector<Piece> PiecesOf(const TMolForm& form) {
    if (form.ShowAsText()) return {{form.FormulaText(), kOnLine}};
    std::vector<Piece> pieces;
    for (int entry = 1; entry <= form.NumAtoms(); ++entry) {
        const int element = form.GetAtNum(entry);
        const int mass = form.GetAtWgt(entry);
        const int count = form.GetAtCnt(entry);
        if (count == 0) continue;
        // The D stands for the mass number too, so it appears without one even under ivAlways, and
        // as D even under ivNone.
        const bool deuterium =
            form.UseDeuterium() && element == detail::kHydrogen && mass == detail::kDeuteriumMass;
        const bool withMass =
            form.IsotopeVis() == ivAlways || (form.IsotopeVis() == ivSpecial && mass != IntAtWeight(element));
        if (withMass && !deuterium) pieces.push_back({std::to_string(mass), kRaised});
        pieces.push_back({deuterium ? "D" : CElemSymb(element), kOnLine});
        if (count > 1) pieces.push_back({std::to_string(count), kLowered});
    }
    return pieces;
}

// Sets the pieces of a formula side by side, the numbers in a smaller font.
class Typesetter {
public:
    Typesetter(TCanvas& canvas, const TFont& font, TColor color) : canvas_(canvas), symbols_(font) {
        // The colour has to be set before the copy, or the numbers would not get it.
        symbols_.SetColor(color);
        numbers_ = symbols_;
        numbers_.SetSize(Round(0.8 * font.Size()) + 1);
        canvas_.SetFont(numbers_);
        height_ = 2 * canvas_.TextHeight();
    }

    int Height() const { return height_; }

    int Width(const std::vector<Piece>& pieces) {
        int width = 0;
        for (const auto& [text, level] : pieces) {
            UseFontOf(level);
            width += canvas_.TextWidth(text);
        }
        return width;
    }

    void Write(const std::vector<Piece>& pieces, int x) {
        canvas_.Brush().SetStyle(bsClear);
        for (const auto& [text, level] : pieces) {
            UseFontOf(level);
            canvas_.TextOut(x, TopOf(level), text);
            x += canvas_.TextWidth(text);
        }
        UseFontOf(kOnLine);
    }

private:
    void UseFontOf(Level level) { canvas_.SetFont(level == kOnLine ? symbols_ : numbers_); }

    // With a height of 30 and numbers of size 9, raised text starts at row 0, symbols at 6 and
    // lowered text at 7 + 9 = 16.
    int TopOf(Level level) const {
        return level == kRaised ? 0 : level == kOnLine ? height_ / 5 : height_ / 4 + numbers_.Size();
    }

    TCanvas& canvas_;
    TFont symbols_;
    TFont numbers_;
    int height_;
};

}  // namespace

TMolForm::TMolForm(TOwner owner) : TGraphicControl(owner) {
    SetBounds(0, 0, kStartWidth, kStartHeight);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);  // a layout must not fight the font
}

void TMolForm::Assign(const TMolForm& source) {
    formulaText_ = source.formulaText_;
    formula_ = source.formula_;
    readStop_ = source.readStop_;
    search_ = source.search_;
    look_ = source.look_;
    ShowIt();
}

void TMolForm::SetMolFormula(std::string_view text) {
    formulaText_ = text;
    ReadFromString(formulaText_);
}

void TMolForm::ReadFromString(std::string_view text) {
    formula_ = ReadFormula(text, readStop_);
    ShowIt();
}

void TMolForm::Clear() {
    SetMolFormula("");
}

// Only the count changes; the arrays keep what they hold. To append an entry, raise the count
// first, since the entry setters ignore an entry beyond it.
void TMolForm::SetNumAtoms(int entries) {
    if (entries >= 1 && entries <= kMaxFormulaEntries) formula_.NumAtoms = entries;
}

void TMolForm::SetAtNum(int entry, int atomicNumber) {
    if (!Has(entry) || atomicNumber < 1 || atomicNumber > kMaxAtomicNumber) return;
    formula_.AtNum[entry - 1] = static_cast<std::uint8_t>(atomicNumber);
}

void TMolForm::SetAtWgt(int entry, std::uint16_t massNumber) {
    if (Has(entry)) formula_.AtWgt[entry - 1] = massNumber;
}

void TMolForm::SetAtCnt(int entry, std::uint8_t count) {
    if (Has(entry)) formula_.AtCnt[entry - 1] = count;
}

bool TMolForm::InitFindFormula(double mass, double tolerance, const TFormulaRec& lower,
                               const TFormulaRec& upper) {
    search_ = TFormulaSearch(mass, tolerance, lower, upper);
    return true;
}

// Without a hit the last formula stays. FormulaText is not touched either way, so a control with
// ShowAsText goes on showing its text.
bool TMolForm::FindFormulaIntern(bool nominal, bool check) {
    const std::optional<TFormulaRec> hit = search_.Next(nominal, check);
    if (hit) formula_ = *hit;
    ShowIt();
    return hit.has_value();
}

// An opaque control covers its whole area and can paint at once; a transparent one lets what lies
// behind show, so it only asks to be repainted.
void TMolForm::ShowIt() {
    if (Transparent()) {
        Invalidate();
    } else {
        Paint();
    }
}

void TMolForm::Paint() {
    if (!Visible() && !IsDesigning()) return Invalidate();  // to be made up for when it is shown

    Typesetter typesetter(Canvas(), Font(), ColorTxt());
    if (Height() != typesetter.Height()) SetHeight(typesetter.Height());
    TCanvas& canvas = Canvas();  // now of the new height
    if (Transparent()) {
        ClearToTransparent();
    } else {
        // A fresh brush drops the bsClear style that Write sets on the canvas, so that the fill
        // starts from a known state.
        canvas.SetBrush({});
        canvas.Brush().SetColor(ColorBkg());
        canvas.FillRect(ClientRect());
    }

    constexpr int kIndent = 1;
    const std::vector<Piece> pieces = PiecesOf(*this);
    // Negative when the formula is too wide. In a width of 120, a formula of 40 pixels leaves 79:
    // centred it starts at 40, right-aligned at 80. One of 140 leaves -21 and, centred, starts at
    // -9.
    const int spare = Width() - kIndent - typesetter.Width(pieces);
    const int shift = Alignment() == taRightJustify ? spare : Alignment() == taCenter ? spare / 2 : 0;
    typesetter.Write(pieces, kIndent + shift);
}

void cform::Register() {
    RegisterComponents<TMolForm>(kPalettePage, "TMolForm", "orv/chemistry/cform.h");
}

}  // namespace orv
