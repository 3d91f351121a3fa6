/*
 * Draws molecular formulas in a control and judges the result mostly by its pixels: where the ink
 * begins and ends, and how many pixels two pictures differ in. The fixture holds one form, and its
 * helpers set a formula on that form before drawing it, so checks that ask the form itself speak
 * of the formula drawn last. Two tests build a window of their own, to put the control in a
 * layout, next to a field that is typed into or over a coloured background.
 */
#include <orv/chemistry/cform.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>

#include "support/gui/forms.h"
#include "support/gui/input.h"
#include "support/gui/picture.h"

namespace orv {
namespace {

using namespace test;

// GoogleTest builds a new fixture for each test, so a changed alignment, width or search does not
// reach the next one. The pixel margins in the checks go with font size 14.
class MolForm : public testing::Test {
protected:
    MolForm() {
        form.Font().SetSize(14);
        form.SetColorBkg(clWhite);
        form.SetAlignment(taLeftJustify);
    }

    // Leaves the formula set on the shared form, so ReadStop, ChemMolWgt and the like answer for
    // the picture taken last.
    TBitmap Picture(std::string_view formula) {
        form.SetMolFormula(formula);
        return PictureOf(form);
    }

    TRect Ink(std::string_view formula) { return InkBounds(Picture(formula)); }

    TMolForm form;
};

TEST_F(MolForm, LowersCountsAndRaisesMassNumbers) {
    const TRect plain = Ink("C");
    EXPECT_GT(Ink("C6").Bottom, plain.Bottom + 3);
    EXPECT_EQ(Ink("C6").Top, plain.Top);
    EXPECT_LT(Ink("C6").Bottom, form.Height());
    EXPECT_LT(Ink("13C").Top, plain.Top - 3);
    EXPECT_EQ(Ink("13C").Bottom, plain.Bottom);
    EXPECT_TRUE(Ink("").IsEmpty());
}

TEST_F(MolForm, ShowsTheMassNumbersThatAreAskedFor) {
    const struct {
        TIsotVisib visibility;
        bool deuterium;
        const char* formula;
        bool raised;
    } cases[] = {{ivNone, true, "13C", false},  {ivSpecial, true, "12C", false},
                 {ivAlways, true, "12C", true}, {ivAlways, true, "D", false},
                 {ivSpecial, false, "D", true}, {ivSpecial, true, "Fm", false}};
    const int capitals = Ink("C").Top;
    for (const auto& [visibility, deuterium, formula, raised] : cases) {
        form.SetIsotopeVis(visibility);
        form.SetUseDeuterium(deuterium);
        EXPECT_EQ(Ink(formula).Top < capitals - 3, raised) << formula;
    }
    form.SetIsotopeVis(ivNone);
    form.SetUseDeuterium(false);
    EXPECT_EQ(CountDifferences(Picture("D"), Picture("H")), 0);
}

// A capital begins a new symbol: CO2 shows carbon and two oxygens, as "C O2" does, and not cobalt.
TEST_F(MolForm, ShowsAFormulaInTheUsualNotationAsAChemistMeansIt) {
    const struct {
        const char* usual;
        const char* parted;
        double weight;
    } cases[] = {{"CO2", "C O2", 44.01},
                 {"CH4", "C H4", 16.04},
                 {"C6H5NO2", "C6 H5 N O2", 123.11},
                 {"NaCl", "Na Cl", 58.44}};
    for (const auto& [usual, parted, weight] : cases) {
        // Drawn first, because the next checks read the form while it still holds the usual
        // notation; drawing the parted one replaces it.
        const TBitmap shown = Picture(usual);
        EXPECT_EQ(form.ReadStop(), 0) << usual;
        EXPECT_NEAR(form.ChemMolWgt(), weight, 0.005) << usual;
        EXPECT_EQ(form.MolFormula(), AsString(ReadFormula(parted), 1)) << usual;
        EXPECT_EQ(CountDifferences(shown, Picture(parted)), 0) << usual;
    }
    EXPECT_GT(CountDifferences(Picture("CO2"), Picture("Co2")), 0);

    const TBitmap carbon = Picture("C2");
    EXPECT_EQ(CountDifferences(Picture("C2 Xx H6"), carbon), 0);
    // The stop counts from 1: in "C2 Xx H6" the unknown symbol begins at character 4, so just C2
    // was drawn and the H6 behind it is left out. Zero means that the whole text was read.
    EXPECT_EQ(form.ReadStop(), 4);
    form.SetMolFormula("12C1 16O2 ");  // as a form stores it
    EXPECT_EQ(form.MolFormula(), "12C 16O2 ");
    EXPECT_EQ(form.ReadStop(), 0);
}

// A person types a formula into a field that hands it on; where the control cannot read on, it says so
// rather than weighing a formula that was not meant.
TEST(MolFormInAWindow, TellsWhereATypedFormulaStopsAtABracket) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QLineEdit(&window);
    auto* form = new TMolForm(&window);
    layout->addWidget(edit);
    layout->addWidget(form);
    QObject::connect(edit, &QLineEdit::textChanged, form,
                     [form](const QString& text) { form->SetMolFormula(text.toStdString()); });
    Show(window);
    edit->setFocus();
    // The weight covers what stands before the stop: 40.08 is calcium alone, and 159.61 is CuSO4
    // without the water behind the dot at character 6.
    const struct {
        QString typed;
        int stop;
        double weight;
    } cases[] = {{"Ca(OH)2", 3, 40.08}, {QString::fromUtf8("CuSO4·5H2O"), 6, 159.61}, {"CaO2H2", 0, 74.09}};
    for (const auto& [typed, stop, weight] : cases) {
        edit->clear();
        Type(*edit, typed);
        EXPECT_EQ(form->FormulaText(), typed.toStdString());
        EXPECT_EQ(form->ReadStop(), stop) << typed.toStdString();
        EXPECT_NEAR(form->ChemMolWgt(), weight, 0.01) << typed.toStdString();
    }
}

TEST_F(MolForm, AlignsAndCutsAWideFormulaAtTheFarSide) {
    form.SetAlignment(taCenter);
    const TRect centred = Ink("H H");
    EXPECT_NEAR(centred.Left, form.Width() - centred.Right, 2);

    form.SetAlignment(taRightJustify);
    EXPECT_NEAR(Ink("H H").Right, form.Width(), 3);
    form.SetWidth(30);
    // Both formulas end in three H and are wider than 30 pixels. Aligned right, they lose their
    // beginnings, so the same end is left in both pictures.
    EXPECT_EQ(CountDifferences(Picture("C60 N20 S Cl Br H H H"), Picture("H H H H")), 0);
}

TEST_F(MolForm, ShowsTheGivenTextWhateverTheEntriesBecome) {
    form.SetShowAsText(true);
    const TBitmap text = Picture("CH4");
    EXPECT_FALSE(InkBounds(text).IsEmpty());
    // Changes the entries but not the shown text: the picture stays CH4 while the nominal weight
    // becomes 2 * 1 + 16 = 18.
    form.ReadFromString("H2O");
    EXPECT_EQ(CountDifferences(PictureOf(form), text), 0);
    EXPECT_EQ(form.NominalMolWgt(), 18);
}

TEST_F(MolForm, EntriesOutsideTheFormulaAreIgnored) {
    // A new form already has two entries, hydrogen and oxygen, so entry 3 does not exist. Atomic
    // number 104 and the lengths 21 and 0 are refused too; just the last two calls take effect and
    // give 18O and three hydrogens.
    form.SetAtNum(3, 6);
    form.SetAtNum(2, 104);
    form.SetNumAtoms(21);
    form.SetNumAtoms(0);
    form.SetAtWgt(2, 18);
    form.SetAtCnt(1, 3);
    EXPECT_EQ(form.MolFormula(), "1H3 18O ");
    EXPECT_EQ(form.GetAtNum(3) + form.GetAtWgt(0) + form.GetAtCnt(21), 0);
}

TEST_F(MolForm, ShowsEachHitAndHandsItsSearchOn) {
    EXPECT_FALSE(form.FindFormulaNominalMass(false));
    form.InitFindFormula(18.0106, 0.05, {}, ReadFormula("C10 H20 O5"));
    // Two formulas within the limits come near enough to 18.0106: CH6 at about 18.047, and H2O.
    // The first hit is CH6; the copy goes on from there to H2O and then finds no more.
    EXPECT_TRUE(form.FindFormulaExactMass(false));
    const TBitmap hit = PictureOf(form);

    TMolForm copy;
    form.AssignTo(copy);
    EXPECT_EQ(copy.Alignment(), taLeftJustify);
    EXPECT_TRUE(copy.FindFormulaExactMass(false));
    EXPECT_FALSE(copy.FindFormulaExactMass(false));
    EXPECT_EQ(copy.AsString(0), " H2 O ");
    EXPECT_EQ(CountDifferences(hit, Picture("C H6")), 0);
}

TEST(MolFormInAWindow, TakesItsHeightFromTheFontAndLetsTheBackgroundThrough) {
    QWidget window;
    window.setPalette(QPalette(Qt::yellow, Qt::yellow));
    window.resize(200, 200);
    auto* form = new TMolForm(&window);
    (new QVBoxLayout(&window))->addWidget(form);
    Show(window);
    const int small = form->Height();
    form->Font().SetSize(30);
    form->SetTransparent(true);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    EXPECT_GT(form->Height(), 2 * small);
    EXPECT_LT(form->Height(), 100);

    const TBitmap transparent = PictureOf(window);
    EXPECT_EQ(CountPixels(transparent, ColorToRGB(clBtnFace)), 0);
    EXPECT_GT(CountPixels(transparent, clBlack), 50);

    // The background is changed while the control is hidden, and must be filled once it is shown
    // again.
    form->SetVisible(false);
    form->SetTransparent(false);
    form->SetVisible(true);
    EXPECT_GT(CountPixels(PictureOf(window), ColorToRGB(clBtnFace)), 1000);
}

TEST_F(MolForm, SurvivesAForm) {
    ExpectPropertiesSurviveAForm<TMolForm>({{"MolFormula", QByteArray("12C 16O2 ")}});
}

}  // namespace
}  // namespace orv
