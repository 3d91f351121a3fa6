// Atom-centred fragment codes and the counts of functional groups.
#include <orv/chemistry/cstruct/bonds.h>

#include <functional>

namespace orv {
namespace {

using namespace detail;

// A code holds the index of the centre's element, then a field for each neighbour: the index of its
// element above two bits for the bond. Indexes count from 1; the last one is the unknown element.
constexpr std::array kCodedElements{1, 5, 6, 7, 8, 9, 14, 15, 16, 17, 33, 35, 50, 53, 0};
// Four bits hold the indexes 1 to 15 and leave 0 for an empty field. With four fields of six bits
// a code takes 4 + 4 * 6 = 28 bits, so it is never negative and the negative values are free for
// errors.
constexpr int kElementBits = 4;
constexpr int kBondBits = 2;
constexpr int kFieldBits = kElementBits + kBondBits;
constexpr int kMaxFields = 4;

// Returned when the centre or a neighbour has no index, even if there are too many neighbours as
// well.
constexpr int kUncodedElement = -1;
constexpr int kTooManyNeighbours = -2;

constexpr int LowBits(int value, int bits) {
    return value & ((1 << bits) - 1);
}

// 0 for an element that has no index.
int ElementIndex(int element) {
    const auto found = std::ranges::find(kCodedElements, element);
    return found == kCodedElements.end() ? 0 : static_cast<int>(found - kCodedElements.begin()) + 1;
}

std::string ElementText(int index) {
    if (index == 0) return {};
    const int element = kCodedElements[index - 1];
    return element == 0 ? "RR" : CElemSymb(element);
}

// An atom and its surroundings, in the terms in which functional groups are defined.
class Site {
public:
    Site(const TCTab& table, int atom) : table_(table), atom_(atom), bonds_(table, atom) {}

    // A hydrogen entered as an atom counts as a neighbour, so a hydroxyl oxygen that carries one
    // has degree 2 and fails IsHydroxyl.
    int Degree() const { return bonds_.size(); }
    int Charge() const { return table_.GetCharge(atom_); }
    bool Is(int element) const { return table_.GetAtNum(atom_) == element; }
    bool Is(int element, int degree) const { return Is(element) && Degree() == degree; }

    Site Neighbour(int index) const { return {table_, bonds_[index].partner}; }
    int BondType(int index) const { return bonds_[index].type; }
    int BondsOfType(int type) const { return bonds_.CountOfType(type); }

    // The number of neighbours that pass `test(neighbour, bondType)`.
    template <class Test>
    int Count(Test test) const {
        int count = 0;
        for (int i = 0; i < Degree(); ++i) count += test(Neighbour(i), BondType(i));
        return count;
    }

    int Count(int element, int bondType) const {
        return Count([&](const Site& other, int type) { return other.Is(element) && type == bondType; });
    }

    int Oxo() const { return Count(kOxygen, kDoubleBond); }
    bool IsCarbonyl() const { return Is(kCarbon) && Oxo() > 0; }
    // Goes by the bond type alone: a ring entered with alternating single and double bonds is not
    // aromatic here.
    bool IsAromatic() const { return BondsOfType(kAromaticBond) > 0; }
    bool IsHydroxyl() const { return Is(kOxygen, 1) && BondType(0) == kSingleBond; }

private:
    const TCTab& table_;
    int atom_;
    Bonds bonds_;
};

int CarbonBonds(const Site& site, int type) {
    return site.Is(kCarbon) ? site.Count(kCarbon, type) : 0;
}

// The second oxygen tells the two apart: with no further neighbour it belongs to an acid or its
// anion, with one to an ester. The carbon needs three neighbours, so formic acid without explicit
// hydrogens is neither.
bool IsCarboxyl(const Site& site, bool esterified) {
    const auto isSecondOxygen = [&](const Site& other, int type) {
        return other.Is(kOxygen) && type == kSingleBond && (other.Degree() > 1) == esterified;
    };
    return site.IsCarbonyl() && site.Degree() == 3 && site.Count(isSecondOxygen) > 0;
}

bool IsNitro(const Site& site) {
    // A file without a version stamp may hold the charge code of a cation, 3, in place of the charge.
    const bool cation = site.Charge() == 1 || site.Charge() == 3;
    const bool separated = site.Oxo() == 1 && site.Count(kOxygen, kSingleBond) == 1 && cation;
    return site.Is(kNitrogen, 3) && (site.Oxo() == 2 || separated);
}

bool IsOnAromatic(const Site& site) {
    return site.Degree() > 0 && site.Neighbour(0).IsAromatic();
}

// Every neighbour has to pass, so a single carbonyl, nitrogen or multiple bond rules the atom out.
// The nitrogen of an amide or a hydrazine is therefore no amine.
bool IsAmine(const Site& site, int degree) {
    const auto isPlain = [](const Site& other, int type) {
        return type == kSingleBond && !other.Is(kNitrogen) && !other.IsCarbonyl();
    };
    return site.Is(kNitrogen, degree) && site.Count(isPlain) == degree;
}

// The number of nitrogens must match exactly, so a urea carbon, which has two, counts for NCON and
// not for CONR2.
bool IsAmide(const Site& site, int nitrogens) {
    return site.Is(kCarbon, 3) && site.Oxo() == 1 && site.Count(kNitrogen, kSingleBond) == nitrogens;
}

bool IsAcylHalide(const Site& site) {
    const auto isHalogen = [](const Site& other, int) {
        return other.Is(kChlorine) || other.Is(kBromine) || other.Is(kIodine);
    };
    return site.IsCarbonyl() && site.Degree() <= 3 && site.Count(isHalogen) > 0;
}

// The methyl carbon is one whose only neighbour is this oxygen. The answer is per oxygen, so
// dimethyl ether adds 1, not 2.
bool IsMethoxy(const Site& site) {
    return site.Is(kOxygen, 2) && (site.Neighbour(0).Is(kCarbon, 1) || site.Neighbour(1).Is(kCarbon, 1));
}

// The site is the inner nitrogen. Each side in turn is tried as the terminal nitrogen, while the
// bond on the opposite side must be single: C-N-N gives 1, N-N-N gives 2.
int HydrazinoGroups(const Site& site) {
    if (!site.Is(kNitrogen, 2)) return 0;
    int count = 0;
    for (const int side : {0, 1}) {
        const Site end = site.Neighbour(side);
        count += site.BondType(1 - side) == kSingleBond && end.Is(kNitrogen, 1) &&
                 (end.BondType(0) == kSingleBond || end.BondType(0) == kDoubleBond);
    }
    return count;
}

// What one atom adds to the count of a kind.
int Share(const Site& site, FrgType kind) {
    switch (kind) {
        case NSglBnd: return site.BondsOfType(kSingleBond);
        case NCCSgl: return CarbonBonds(site, kSingleBond);
        case NDblBnd: return site.BondsOfType(kDoubleBond);
        case NCCDbl: return CarbonBonds(site, kDoubleBond);
        case NTrplBnd: return site.BondsOfType(kTripleBond);
        case NCCTrpl: return CarbonBonds(site, kTripleBond);
        case NAroBnd: return site.BondsOfType(kAromaticBond);
        case NBranch: return site.Degree() > 2;
        case XCnt: return site.Is(kChlorine) || site.Is(kBromine);
        case COOH: return IsCarboxyl(site, false);
        case COO: return IsCarboxyl(site, true);
        case NO2: return IsNitro(site);
        case AnyCO: return site.IsCarbonyl() && site.Degree() <= 3;
        case AroCl: return site.Is(kChlorine) && IsOnAromatic(site);
        case AroBr: return site.Is(kBromine) && IsOnAromatic(site);
        case AnyOH: return site.IsHydroxyl();
        case PhOH: return site.IsHydroxyl() && site.Neighbour(0).Is(kCarbon) && IsOnAromatic(site);
        case NH2: return IsAmine(site, 1);
        case NHR: return IsAmine(site, 2);
        case NR2: return IsAmine(site, 3);
        case NCON: return IsAmide(site, 2);
        case CN: return site.Is(kCarbon, 2) && site.Count(kNitrogen, kTripleBond) > 0;
        case CONR2: return IsAmide(site, 1);
        // At most two neighbours leave room for the hydrogen, and the limit of one double bond
        // excludes carbon dioxide and ketenes. Formic acid without explicit hydrogens passes.
        case CHO: return site.IsCarbonyl() && site.Degree() <= 2 && site.BondsOfType(kDoubleBond) == 1;
        case COX: return IsAcylHalide(site);
        case AnySO: return site.Is(kSulfur) && site.Degree() <= 3 && site.Oxo() > 0;
        case OCH3: return IsMethoxy(site);
        case NO: return site.Is(kNitrogen, 2) && site.Oxo() > 0;
        case NNH2: return HydrazinoGroups(site);
    }
    return 0;
}

}  // namespace

// `shell` receives the number of bonds that lead from the neighbours to atoms other than the
// centre. It stays 0 if the centre has no index, but is complete when a neighbour causes the
// error.
int TCTab::FragmentCode(int atom, int& shell) const {
    shell = 0;
    int code = ElementIndex(GetAtNum(atom));
    if (code == 0) return kUncodedElement;

    const Bonds bonds(*this, atom);
    std::array<int, kMaxBonds> fields{};
    bool allCoded = true;
    for (int i = 0; i < bonds.size(); ++i) {
        const int index = ElementIndex(GetAtNum(bonds[i].partner));
        allCoded = allCoded && index != 0;
        // The aromatic type, 4, leaves 0 in the two bits, which FragmentStr turns back into 4. The
        // field as a whole is still not 0, because a coded element's index is at least 1.
        fields[i] = index << kBondBits | LowBits(bonds[i].type, kBondBits);
        shell += GetNBonds(bonds[i].partner) - 1;
    }
    if (!allCoded) return kUncodedElement;
    if (bonds.size() > kMaxFields) return kTooManyNeighbours;

    // Sorting makes the code independent of the order of the bonds and puts empty fields last. A
    // carbon (index 3) with =O and -C has the fields 5 * 4 + 2 = 22 and 3 * 4 + 1 = 13, so its
    // code is 3 + 22 * 16 + 13 * 1024 = 13667.
    std::ranges::sort(fields, std::greater());
    for (int i = 0; i < kMaxFields; ++i) code |= fields[i] << (kElementBits + i * kFieldBits);
    return code;
}

std::string FragmentStr(int code) {
    if (code < 0) return "ERROR";
    std::string text = ElementText(LowBits(code, kElementBits));
    int fields = code >> kElementBits;
    // Empty fields come last, so the first 0 ends the text. The code 13667 gives carbon, then 2
    // and oxygen, then 1 and carbon.
    for (int i = 0; i < kMaxFields && fields != 0; ++i, fields >>= kFieldBits) {
        text += "4123"[LowBits(fields, kBondBits)];
        text += ElementText(LowBits(fields >> kBondBits, kElementBits));
    }
    return text;
}

int TCTab::FragmentCount(FrgType kind) const {
    int count = 0;
    for (const int atom : AtomNumbers(*this)) count += Share({*this, atom}, kind);
    // Each bond has been counted at both of its atoms: the one C-C bond of ethane sums to 2. The
    // comparison relies on the order of the enumeration, with the bond kinds up to NAroBnd and the
    // others after it.
    const bool seenFromBothEnds = kind <= NAroBnd;
    return seenFromBothEnds ? count / 2 : count;
}

}  // namespace orv
