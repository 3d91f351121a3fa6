/*
 * Builds a gallery page of chemical structures: small views with one molecule each, a substructure
 * hit, and a large view that lights up what is next to the mouse. `Molecule` turns short tables
 * into connection tables. `Highlight` paints a mask of atoms and serves both the search and
 * `Pick`, while `Browser` replaces the structure in the large view, to which it keeps a reference.
 * Atoms are numbered from 1 in bonds, member lists and views, but an `AtomMap` is indexed from 0,
 * hence the `atom - 1` throughout.
 */
#include <orv/chemistry/chemgrph.h>
#include <orv/runtime/textfile.h>

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include <vector>

#include "gallery.h"

using namespace orv;

namespace {

constexpr TColor kInk = PackRGB(40, 45, 55);
constexpr TColor kHighlight = PackRGB(0, 115, 190);

struct Atom {
    const char* symbol;
    float x = 0;
    float y = 0;
    std::int8_t charge = 0;
};

// `from` and `to` are positions in the table of atoms, counted from 1. In `Caffeine`, {3, 4, 2}
// joins the third and the fourth atom, both carbon, with bond type 2.
struct Bond {
    int from;
    int to;
    std::uint8_t type = kSingleBond;
};

TCTab Molecule(const char* name, const std::vector<Atom>& atoms, const std::vector<Bond>& bonds) {
    TCTab molecule;
    molecule.SetMolName(name);
    for (const auto& [symbol, x, y, charge] : atoms) {
        const auto element = static_cast<std::uint8_t>(AtomicNumber(symbol));
        molecule.AddAtom({.AtNum = element, .Charge = charge, .Coords = {x, y, 0}});
    }
    // Bonds come after all atoms, since they refer to them by the order in which `AddAtom` entered
    // them.
    for (const auto& [from, to, type] : bonds) molecule.MakeConnection(from, to, type);
    return molecule;
}

// clang-format off
TCTab Caffeine() {
    // The coordinates make a bond about 100 long: from (0, 0) to (87, 50) it is the root of 87² +
    // 50², or 100.3. A new atom should keep to that scale.
    return Molecule("Caffeine",
        {{"N", 0, 0}, {"C", 87, 50}, {"C", 174, 0}, {"C", 174, -100}, {"N", 87, -150}, {"C", 0, -100},
         {"N", 269, 31}, {"C", 328, -50}, {"N", 269, -131}, {"C", -87, 50}, {"O", 87, 150}, {"C", 87, -250},
         {"O", -87, -150}, {"C", 300, 126}},
        {{1, 2}, {2, 3}, {3, 4, 2}, {4, 5}, {5, 6}, {6, 1}, {3, 7}, {7, 8}, {8, 9, 2}, {9, 4}, {1, 10},
         {2, 11, 2}, {5, 12}, {6, 13, 2}, {7, 14}});
}

TCTab Aspirin() {
    return Molecule("Aspirin",
        {{"C", 0, 0}, {"C", 87, 50}, {"C", 174, 0}, {"C", 174, -100}, {"C", 87, -150}, {"C", 0, -100},
         {"C", 87, 150}, {"O", 0, 200}, {"O", 174, 200}, {"O", 261, 50}, {"C", 348, 0}, {"O", 348, -100},
         {"C", 435, 50}},
        {{1, 2, 2}, {2, 3}, {3, 4, 2}, {4, 5}, {5, 6, 2}, {6, 1}, {2, 7}, {7, 8, 2}, {7, 9}, {3, 10},
         {10, 11}, {11, 12, 2}, {11, 13}});
}

TCTab Nitrobenzonitrile() {
    // The nitro group is written with separate charges, +1 on N and -1 on the singly bound O,
    // which add up to 0.
    return Molecule("4-Nitrobenzonitrile",
        {{"C", 0, 0}, {"C", 50, 87}, {"C", 150, 87}, {"C", 200, 0}, {"C", 150, -87}, {"C", 50, -87},
         {"C", -100, 0}, {"N", -200, 0}, {"N", 300, 0, +1}, {"O", 350, 87}, {"O", 350, -87, -1}},
        {{1, 2, 4}, {2, 3, 4}, {3, 4, 4}, {4, 5, 4}, {5, 6, 4}, {6, 1, 4}, {1, 7}, {7, 8, 3}, {4, 9},
         {9, 10, 2}, {9, 11}});
}

TCTab Cysteine() {
    // This is the zwitterion: the nitrogen bears +1 and one oxygen of the acid group -1.
    return Molecule("Cysteine",
        {{"S", -87, -50}, {"C", 0, 0}, {"C", 87, -50}, {"N", 87, -150, +1}, {"C", 174, 0}, {"O", 174, 100},
         {"O", 261, -50, -1}},
        {{1, 2}, {2, 3}, {3, 4}, {3, 5}, {5, 6, 2}, {5, 7}});
}
// clang-format on

TChemGraph& AddView(gallery::Sheet& sheet, const char* caption, TCGDispMode mode, int columns = 1) {
    auto& view = sheet.Add<TChemGraph>(caption, columns);
    view.SetBounds(0, 0, 210 * columns, columns > 1 ? 270 : 180);
    view.SetMaxBondLeng(columns > 1 ? 52 : 30);
    view.SetColorBkg(clWhite);
    view.SetColorStructure(kInk);
    view.SetFrameStyle(fsSimple);
    view.SetDisplayMode(mode);
    return view;
}

void Highlight(TChemGraph& view, const AtomMap& atoms) {
    // Painting is held back during the loop, which makes two changes for each atom, and is let go
    // once they are all in.
    view.SetSuppressPaint(true);
    for (int atom = 1; atom <= view.Structure().NAtoms(); ++atom) {
        // Atoms outside the mask are reset as well, so an earlier highlight needs no clearing of
        // its own.
        view.SetAtColor(atom, atoms[atom - 1] ? kHighlight : kInk);
        view.SetVisAttrib(atom, atoms[atom - 1] ? vaBold | vaInverse : 0);
    }
    view.SetSuppressPaint(false);
}

void AddSubstructureHit(gallery::Sheet& sheet) {
    TChemGraph& view = AddView(sheet, "SearchSubStruc finds the ester group of aspirin", dmAllAtoms, 2);
    view.Structure() = Aspirin();
    // The atoms have no coordinates because this table is only a query and is not drawn. Its
    // pattern C-O-C=O fits atoms 3, 10, 11 and 12 of aspirin; the acid group at atom 7 does not
    // fit, since its oxygen 9 has no second carbon.
    const TCTab ester =
        Molecule("Ester", {{"C"}, {"O"}, {"C"}, {"O"}}, {{1, 2}, {2, 3}, {3, 4, kDoubleBond}});
    AtomMap hit;
    view.Structure().SearchSubStruc(ester, hit, true);
    Highlight(view, hit);
}

// Lights up the ring next to the mouse, or else the chain.
void Pick(TChemGraph& view, float x, float y) {
    RingType ring;
    AtListType chain;
    view.FindRingNextToCursor(x, y, ring);
    if (ring.Size == 0) view.FindChainNexttoCursor(x, y, chain);
    // The braces set every entry to 0. With neither a ring nor a chain found, the mask stays empty
    // and `Highlight` returns the whole view to plain ink.
    AtomMap picked{};
    for (const int atom : ring.Members()) picked[atom - 1] = 1;
    for (const int atom : chain.Members()) picked[atom - 1] = 1;
    Highlight(view, picked);
}

// A molfile is an SD file of one record.
std::vector<TCTab> ReadStructures(const QString& fileName) {
    std::ifstream file = OpenFile(fileName.toStdString());
    std::vector<TCTab> structures;
    TCTab structure;
    TPropRec data;
    // `peek` is needed because a stream notices its end only when a read goes past it; without it,
    // the loop would try one more record after the last.
    while (file && file.peek() != EOF) {
        try {
            // `structure` is reused for each record, so the list takes a copy. A record for which
            // the call returns false is left out silently.
            if (structure.ReadFromMDLSDFile(file, data)) structures.push_back(structure);
        } catch (const EInOutError&) {
            continue;  // a damaged record; the file stands at the next one
        }
    }
    return structures;
}

// Steps through the structures of a file.
class Browser : public QWidget {
public:
    Browser(TChemGraph& view, std::vector<TCTab> structures) : view_(view) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins({});
        gallery::AddButton(*row, "Open a molfile or SD file…", [this] {
            const QString name = QFileDialog::getOpenFileName(this, {}, {}, "Structures (*.mol *.sdf *.sd)");
            if (!name.isEmpty()) Take(ReadStructures(name));
        });
        row->addWidget(record_);
        row->addWidget(summary_, 1);
        connect(record_, &QSpinBox::valueChanged, this, &Browser::ShowRecord);
        Take(std::move(structures));
    }

private:
    void Take(std::vector<TCTab> structures) {
        // An empty list changes neither `structures_` nor the spin box, so the record on show and
        // its number still agree.
        if (structures.empty()) return summary_->Show("The file holds no structure of up to 63 atoms.");
        structures_ = std::move(structures);
        const int count = static_cast<int>(structures_.size());
        // `setRange` and `setValue` could emit `valueChanged` and so call `ShowRecord` halfway.
        // The direct call below is needed in any case, because `setValue(1)` emits nothing when
        // the box already stands at 1.
        const QSignalBlocker quiet(record_);
        record_->setRange(1, count);
        record_->setSuffix(QString(" of %1").arg(count));
        record_->setValue(1);
        ShowRecord(1);
    }

    void ShowRecord(int number) {
        TCTab& structure = view_.Structure();
        // `structure` is a reference, so this assignment replaces what the view holds, by a copy
        // that leaves the list intact. The range of the spin box keeps `number` between 1 and the
        // count.
        structure = structures_[number - 1];
        TFormulaRec formula;
        RingListType rings;
        structure.CalcMolecularFormula(formula);
        // A long name gives way to the figures.
        summary_->Show({}, QString::fromStdString(structure.MolName()),
                       QString("    %1   %2 g/mol    rings: %3")
                           .arg(AsString(formula, 0).c_str())
                           .arg(structure.CalcChemMolWeight(), 0, 'f', 2)
                           .arg(structure.FindSSSR(rings)));
    }

    TChemGraph& view_;
    std::vector<TCTab> structures_;
    QSpinBox* record_ = new QSpinBox(this);
    gallery::Readout* summary_ = new gallery::Readout(this);
};

void Build(gallery::Sheet& sheet) {
    AddView(sheet, "dmSkeleton", dmSkeleton).Structure() = Aspirin();
    AddView(sheet, "dmHeteroOnly, with aromatic bonds", dmHeteroOnly).Structure() = Nitrobenzonitrile();
    AddView(sheet, "dmAllAtoms, with charges", dmAllAtoms).Structure() = Cysteine();
    AddView(sheet, "dmNumbers", dmNumbers).Structure() = Caffeine();
    sheet.NextRow();

    TChemGraph& view = AddView(sheet, "The mouse picks the ring or the chain next to it", dmAllAtoms, 2);
    view.OnMoveOverStruct = [&view](TObject&, int, double, TShiftState, double x, double y) {
        Pick(view, static_cast<float>(x), static_cast<float>(y));
    };
    AddSubstructureHit(sheet);
    sheet.NextRow();
    sheet.Add(new Browser(view, {Caffeine(), Aspirin(), Nitrobenzonitrile(), Cysteine()}), {}, 4);
    // Has to follow the `Browser`, whose constructor puts caffeine into `view`. The point lies by
    // the middle of its five-membered ring: atoms 3, 4, 7, 8 and 9 average to (242.8, -50), so the
    // page opens with that ring picked.
    Pick(view, 240, -50);
}

const gallery::Page page{"TChemGraph", "A chemical structure from a connection table, with picking.", Build};

}  // namespace
