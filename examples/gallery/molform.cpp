/*
 * Shows chemical formulas in three ways: as fixed samples that differ in isotopes and colours, as
 * text typed by the user, and as hits of a search by mass. AddFormula makes the control for all
 * three, and its callers restyle it through the reference it returns. In the typed and the
 * searched part, a Qt signal carries the input into the formula, and the handler then updates a
 * readout. Both signals are connected before the first value is set, so that this value already
 * runs through the handler.
 */
#include <orv/chemistry/cdata.h>
#include <orv/chemistry/cform.h>

#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <string_view>

#include "gallery.h"

using namespace orv;

namespace {

constexpr int kExhibitWidth = 280;

TMolForm& AddFormula(gallery::Sheet& sheet, const char* caption, std::string_view text) {
    auto& formula = sheet.Add<TMolForm>(caption);
    formula.SetWidth(kExhibitWidth);
    formula.Font().SetSize(16);
    formula.SetColorBkg(clWhite);
    formula.SetMolFormula(text);
    return formula;
}

void AddSamples(gallery::Sheet& sheet) {
    AddFormula(sheet, "Caffeine", "C8H10N4O2");
    // One 13C and five C make six carbons, one 18O and five O make six oxygens: C6H12O6 with two
    // labelled atoms.
    AddFormula(sheet, "Labelled glucose: ivSpecial", "13C C5 H12 18O O5");
    AddFormula(sheet, "Chloroform: ivAlways", "C H 35Cl2 37Cl").SetIsotopeVis(ivAlways);
    sheet.NextRow();
    AddFormula(sheet, "Deuterated acetone", "C3D6O").SetAlignment(taLeftJustify);
    TMolForm& spelledOut = AddFormula(sheet, "The same without UseDeuterium", "C3D6O");
    spelledOut.SetUseDeuterium(false);
    spelledOut.SetColorBkg(PackRGB(20, 50, 110));
    spelledOut.SetColorTxt(clWhite);
    TMolForm& salt = AddFormula(sheet, "Transparent, and aligned to the right", "K3 Fe C6 N6");
    salt.SetTransparent(true);
    salt.SetAlignment(taRightJustify);
    salt.SetColorTxt(clMaroon);
    sheet.NextRow();
}

// Keeps a line of text or of inputs level with the formula beside it.
template <class Widget>
Widget& AddLine(gallery::Sheet& sheet, const QString& caption) {
    auto& widget = sheet.Add<Widget>(caption);
    widget.setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return widget;
}

void ShowWeights(gallery::Readout& readout, const TMolForm& formula) {
    // ReadStop is 0 if the text was read to its end, and otherwise a position counted from 1. A
    // stop of 4 makes substr skip three bytes and show the rest.
    if (const int stop = formula.ReadStop(); stop != 0) {
        const std::string_view unread = std::string_view(formula.FormulaText()).substr(stop - 1);
        return readout.Show("No formula from “", QString::fromUtf8(unread.data(), unread.size()), "” on");
    }
    readout.Show(
        QString("%1 g/mol, nominal %2").arg(formula.ChemMolWgt(), 0, 'f', 2).arg(formula.NominalMolWgt()));
}

void AddTyping(gallery::Sheet& sheet) {
    auto& edit = sheet.Add<QLineEdit>("Type a formula; a capital begins a symbol");
    TMolForm& formula = AddFormula(sheet, "MolFormula", "");
    auto& weights = sheet.Add<gallery::Readout>("ChemMolWgt and NominalMolWgt");
    QObject::connect(&edit, &QLineEdit::textChanged, &formula, [&](const QString& text) {
        formula.SetMolFormula(text.toStdString());
        ShowWeights(weights, formula);
    });
    edit.setText("C16H18N3SCl");
    sheet.NextRow();
}

double ExactMass(const TMolForm& formula) {
    double mass = 0;
    // Kinds of atom are numbered from 1, so the last index is NumAtoms itself.
    for (int i = 1; i <= formula.NumAtoms(); ++i)
        mass += ExactAtWeight(formula.GetAtNum(i)) * formula.GetAtCnt(i);
    return mass;
}

void AddSearch(gallery::Sheet& sheet) {
    constexpr double kTolerance = 0.005;
    auto* row =
        new QHBoxLayout(&AddLine<QWidget>(sheet, "An exact mass, to within 0.005, from C, H, N and O"));
    auto* mass = new QDoubleSpinBox;
    row->setContentsMargins({});
    row->addWidget(mass, 1);
    // This must come before setValue, since a spin box rounds to its decimals. With the default of
    // two, 180.0423 would become 180.04.
    mass->setDecimals(4);
    mass->setRange(1, 1000);

    TMolForm& formula = AddFormula(sheet, "FindFormulaExactMass", "");
    auto& result = sheet.Add<gallery::Readout>("The mass of the hit");
    const auto findNext = [&] {
        const bool found = formula.FindFormulaExactMass(true);
        if (!found) formula.Clear();
        result.Show(found ? QString::number(ExactMass(formula), 'f', 4) : "no further formula");
    };
    gallery::AddButton(*row, "Next formula", findNext);
    // The handler takes findNext by value, because the local lambda is gone once AddSearch
    // returns.
    QObject::connect(mass, &QDoubleSpinBox::valueChanged, &formula, [&formula, findNext](double target) {
        // A new mass restarts the search, while the button only continues it. For 180.0423 the
        // hits lie between 180.0373 and 180.0473, with at least one carbon.
        formula.InitFindFormula(target, kTolerance, ReadFormula("C1"), ReadFormula("C60 H120 N10 O20"));
        findNext();
    });
    mass->setValue(180.0423);
}

void Build(gallery::Sheet& sheet) {
    AddSamples(sheet);
    AddTyping(sheet);
    AddSearch(sheet);
}

const gallery::Page page{"TMolForm",
                         "A molecular formula with its isotopes and weights, and a search by mass.", Build};

}  // namespace
