// TMolForm, a control that shows a molecular formula with lowered counts and raised mass numbers, and
// finds the formulas that have a given mass.
//
//     auto* label = new orv::TMolForm(&window);
//     label->SetMolFormula("13C C5 H12 O6");
//     label->ChemMolWgt();   // 181.15, with its 13C at 13.00335
//
// <orv/chemistry/formula.h> has the rules of the text, in which a capital begins a new symbol ("CH4"),
// and does the same work without a window. The control sets its own height, from its font, whenever it paints.
#pragma once

#include <orv/chemistry/formula.h>
#include <orv/gui/graphiccontrol.h>

namespace orv::cform {
ORV_ENUM_NAMESPACE

/// Which mass numbers a formula shows: none, those of other than the principal isotope, or all.
enum TIsotVisib { ivNone, ivSpecial, ivAlways };
ORV_ENUM(TIsotVisib)

/// Puts `TMolForm` on the palette.
void Register();

}  // namespace orv::cform

namespace orv {

ORV_USING_ENUM(cform::TIsotVisib)

/// A molecular formula. It starts 120 pixels wide, with H2O in the middle.
class TMolForm : public TGraphicControl {
    Q_OBJECT

public:
    /// A formula that `owner` frees.
    explicit TMolForm(TOwner owner = {});

    /// Takes the formula, the look and the search of `source`, but not its font and bounds.
    void Assign(const TMolForm& source);
    /// The same the other way round.
    void AssignTo(TMolForm& dest) const { dest.Assign(*this); }

    // ---- The formula

    /// The formula as text. It reads with all mass numbers, "1H2 16O ", and a form stores it so.
    std::string MolFormula() const { return AsString(1); }
    std::string GetMolFormula() const { return MolFormula(); }
    void SetMolFormula(std::string_view text);

    /// The text last given to `SetMolFormula`.
    const std::string& FormulaText() const { return formulaText_; }

    /// As `SetMolFormula`, but leaves `FormulaText` alone.
    void ReadFromString(std::string_view text);

    /// Where the text last read stopped being a formula: the position, from 1, of the first part that was
    /// not read, as `ReadFormula` gives it; 0 when all of it was read.
    int ReadStop() const { return readStop_; }

    /// Empties the formula and `FormulaText`.
    void Clear();

    /// The entries, each followed by a blank; in mode 1 with their mass numbers.
    std::string AsString(int mode) const { return orv::AsString(formula_, mode); }

    /// The text of one entry, as the free function of this name gives it.
    static std::string ChemElem(int atomicNumber, int massNumber, int count, int mode) {
        return orv::ChemElem(atomicNumber, massNumber, count, mode);
    }

    /// Reads one part of a text, as the free function of this name does.
    static bool ScanNextFormPart(std::string_view text, int& pos, int& atomicNumber, int& massNumber,
                                 int& count) {
        return orv::ScanNextFormPart(text, pos, atomicNumber, massNumber, count);
    }

    /// `CompareFormulas` of this formula and the other.
    int CompareTo(const TMolForm& other) const { return CompareFormulas(formula_, other.formula_); }

    /// The molecular weight from the average atomic weights; an entry of another isotope than the principal
    /// one weighs as that isotope.
    double ChemMolWgt() const { return orv::ChemMolWgt(formula_); }

    /// The sum of the mass numbers of all atoms.
    int NominalMolWgt() const { return orv::NominalMolWgt(formula_); }

    // ---- Its entries, numbered from 1. Others read 0 and ignore writing. `ShowIt` shows the changes.

    /// The number of entries. Writing ignores a value outside 1..20.
    int NumAtoms() const { return formula_.NumAtoms; }
    int GetNumAtoms() const { return NumAtoms(); }
    void SetNumAtoms(int entries);

    /// The atomic number. Writing ignores one outside 1..103.
    int GetAtNum(int entry) const { return Has(entry) ? formula_.AtNum[entry - 1] : 0; }
    void SetAtNum(int entry, int atomicNumber);

    /// The mass number.
    int GetAtWgt(int entry) const { return Has(entry) ? formula_.AtWgt[entry - 1] : 0; }
    void SetAtWgt(int entry, std::uint16_t massNumber);

    /// The number of atoms.
    int GetAtCnt(int entry) const { return Has(entry) ? formula_.AtCnt[entry - 1] : 0; }
    void SetAtCnt(int entry, std::uint8_t count);

    // ---- The search by mass; `TFormulaSearch` explains the arguments

    /// Prepares a search. Always true.
    bool InitFindFormula(double mass, double tolerance, const TFormulaRec& lower, const TFormulaRec& upper);

    /// Shows the next formula that fits. False, with the formula unchanged, when there is none; the call
    /// after that starts again.
    bool FindFormulaIntern(bool nominal, bool check);
    bool FindFormulaNominalMass(bool check) { return FindFormulaIntern(true, check); }
    bool FindFormulaExactMass(bool check) { return FindFormulaIntern(false, check); }

    // ---- The look

    /// Where the formula stands; one that is too wide is cut at the other side, or at both.
    TAlignment Alignment() const { return look_.alignment; }
    void SetAlignment(TAlignment alignment) { Change(look_.alignment, alignment); }

    /// The colour of the background.
    TColor ColorBkg() const { return look_.background; }
    void SetColorBkg(TColor color) { Change(look_.background, color); }

    /// The colour of the formula.
    TColor ColorTxt() const { return look_.text; }
    void SetColorTxt(TColor color) { Change(look_.text, color); }

    /// Which mass numbers are shown.
    TIsotVisib IsotopeVis() const { return look_.isotopes; }
    void SetIsotVis(TIsotVisib visibility) { Change(look_.isotopes, visibility); }

    /// Whether `FormulaText` is shown as it is, in place of the entries.
    bool ShowAsText() const { return look_.asText; }
    void SetShowAsText(bool asText) { Change(look_.asText, asText); }

    /// Whether what lies behind the control shows in place of `ColorBkg`.
    bool Transparent() const { return look_.transparent; }
    void SetTransparent(bool transparent) { Change(look_.transparent, transparent); }

    /// Whether hydrogen of mass number 2 is shown as D.
    bool UseDeuterium() const { return look_.deuterium; }
    void SetUseDeuter(bool use) { Change(look_.deuterium, use); }

    /// Has the control painted anew.
    void ShowIt();

    /// Sets the height and draws the formula.
    void Paint() override;

private:
    struct Look {
        TAlignment alignment = taCenter;
        TColor background = clBtnFace;
        TColor text = clBlack;
        TIsotVisib isotopes = ivSpecial;
        bool asText = false;
        bool transparent = false;
        bool deuterium = true;
    };

    void Repaint() override { ShowIt(); }

    bool Has(int entry) const { return entry >= 1 && entry <= NumAtoms(); }

    std::string formulaText_ = "H2O";
    TFormulaRec formula_ = ReadFormula(formulaText_);
    int readStop_ = 0;
    TFormulaSearch search_;
    Look look_;

    ORV_PUBLISH(orv::controltypes::TAlignment, Alignment)
    ORV_PUBLISH(QColor, ColorBkg)
    ORV_PUBLISH(QColor, ColorTxt)
    ORV_PUBLISH_VIA(orv::cform::TIsotVisib, IsotopeVis, SetIsotVis)
    ORV_PUBLISH(QByteArray, MolFormula)
    ORV_PUBLISH(bool, ShowAsText)
    ORV_PUBLISH(bool, Transparent)
    ORV_PUBLISH_VIA(bool, UseDeuterium, SetUseDeuter)
    ORV_PUBLISHED_END
};

}  // namespace orv
