// The records that a connection table (<orv/chemistry/cstruct.h>) takes and fills.
//
// Atom numbers count from 1, but the arrays in these records are standard ones and count from 0.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace orv {

inline constexpr int kMaxAtoms = 63;      ///< The most atoms in a structure.
inline constexpr int kMaxBonds = 10;      ///< The most bonds at an atom.
inline constexpr int kMaxRings = 100;     ///< The most rings in a list.
inline constexpr int kMaxDataItems = 20;  ///< The most data items kept of an SD record.

/// The types of bond.
inline constexpr std::uint8_t kSingleBond = 1;
inline constexpr std::uint8_t kDoubleBond = 2;
inline constexpr std::uint8_t kTripleBond = 3;
inline constexpr std::uint8_t kAromaticBond = 4;

/// The bits of `CTElem::Attrib`.
inline constexpr std::uint8_t kChainAtom = 0x01;       ///< In no ring.
inline constexpr std::uint8_t kInOtherRing = 0x02;     ///< In a ring of neither five nor six atoms.
inline constexpr std::uint8_t kInFiveRing = 0x04;      ///< In a ring of five atoms.
inline constexpr std::uint8_t kInSixRing = 0x08;       ///< In a ring of six atoms.
inline constexpr std::uint8_t kBranchAtom = 0x10;      ///< Has more than two bonds.
inline constexpr std::uint8_t kRingAtom = 0x20;        ///< In some ring.
inline constexpr std::uint8_t kTerminalAtom = 0x40;    ///< Has exactly one bond.
inline constexpr std::uint8_t kInSeveralRings = 0x80;  ///< In more than one ring.

/// The bit of `CTElem::ColAttrib` that gives a label the colour of the whole structure.
inline constexpr std::uint32_t kDefaultAtomColor = 0x80000000;

/// One atom. It starts as the empty atom.
struct CTElem {
    std::uint8_t AtNum = 0;      ///< The atomic number; 0 for an unknown element.
    std::uint16_t AtWeight = 0;  ///< The mass number; 0 if not set.
    std::uint8_t AtFlag = 0;     ///< The label by which fragments are joined; ring searches clear it.
    std::uint8_t Attrib = 0;     ///< What `TCTab::CalcAttributes` has found.
    std::int8_t Charge = 0;      ///< The formal charge.
    std::array<std::uint8_t, kMaxBonds> ConnTo{};   ///< The bonded atoms, followed by zeros.
    std::array<std::uint8_t, kMaxBonds> TypConn{};  ///< The types of those bonds.
    std::array<float, 3> Coords{};                  ///< x, y and z.
    std::uint32_t ColAttrib = kDefaultAtomColor;    ///< Colour and style of the label in a `TChemGraph`.
    /// The radical state, as a molfile gives it: 0 none, 1 singlet, 2 doublet, 3 triplet. It comes last,
    /// so that an atom written field by field in the order above keeps its meaning.
    std::uint8_t Radical = 0;

    friend bool operator==(const CTElem&, const CTElem&) = default;
};

/// Makes `atom` the empty atom.
inline void ClearCTElem(CTElem& atom) {
    atom = {};
}

/// The atoms of a ring, in the order of its bonds.
struct RingType {
    std::uint8_t Size = 0;                 ///< The number of atoms; 0 for no ring.
    std::array<std::uint8_t, 64> Atoms{};  ///< Their numbers.

    /// The atoms in use.
    std::span<const std::uint8_t> Members() const { return std::span(Atoms).first(Size); }
};

/// A list of rings.
struct RingListType {
    int Count = 0;                            ///< The number of rings.
    std::array<RingType, kMaxRings> Rings{};  ///< The rings.

    /// The rings in use.
    std::span<const RingType> Members() const { return std::span(Rings).first(Count); }

    /// Appends a ring unless the list is full or `RingInRingList`; tells whether it did.
    bool AddIfNew(const RingType& ring);
};

/// Whether some ring of `list` contains every atom of `ring`.
bool RingInRingList(const RingType& ring, const RingListType& list);

/// A list of atoms.
struct AtListType {
    int Count = 0;                       ///< The number of atoms.
    std::array<int, kMaxAtoms> Atoms{};  ///< Their numbers, followed by zeros.

    /// The atoms in use.
    std::span<const int> Members() const { return std::span(Atoms).first(Count); }
};

/// A mark for each atom of a structure; element 0 belongs to atom 1.
using AtomMap = std::array<std::uint8_t, kMaxAtoms>;

/// A number that an SD record gives for its structure.
struct TPropItem {
    std::string Name;  ///< Empty for an item that is not in use.
    double Value = 0;  ///< The number.
};

/// The numeric data items of an SD record, in the order of the file.
using TPropRec = std::array<TPropItem, kMaxDataItems>;

/// The bits that `TCTab::CompareWith` returns.
enum TCTabDifference : std::uint16_t {
    cdNAtoms = 0x0001,
    cdMolName = 0x0002,
    cdCoordUnit = 0x0004,
    cdCASNumber = 0x0008,
    cdAtNum = 0x0010,
    cdAtWeight = 0x0020,
    cdAtFlag = 0x0040,
    cdAttrib = 0x0080,
    cdCharge = 0x0100,
    cdX = 0x0200,
    cdY = 0x0400,
    cdZ = 0x0800,
    cdConnTo = 0x1000,
    cdTypConn = 0x2000,
    cdRadical = 0x4000
};

/// What `TCTab::FragmentCount` counts. Only explicit atoms are seen, so remove explicit hydrogen first;
/// "aromatic" means bonds of type 4, not alternating single and double ones.
enum FrgType {
    NSglBnd,   ///< Single bonds.
    NCCSgl,    ///< Single bonds between carbon atoms.
    NDblBnd,   ///< Double bonds.
    NCCDbl,    ///< Double bonds between carbon atoms.
    NTrplBnd,  ///< Triple bonds.
    NCCTrpl,   ///< Triple bonds between carbon atoms.
    NAroBnd,   ///< Aromatic bonds.
    NBranch,   ///< Atoms with more than two bonds.
    XCnt,      ///< Chlorine and bromine atoms.
    COOH,      ///< Carboxyl groups.
    COO,       ///< Ester groups.
    NO2,       ///< Nitro groups, with two double bonds or with separated charges.
    AnyCO,     ///< Carbonyl groups of any kind.
    AroCl,     ///< Chlorine on an aromatic atom.
    AroBr,     ///< Bromine on an aromatic atom.
    AnyOH,     ///< Hydroxyl groups of any kind.
    PhOH,      ///< Hydroxyl groups on an aromatic carbon.
    NH2,       ///< Primary amines; amides and hydrazines do not count as amines.
    NHR,       ///< Secondary amines.
    NR2,       ///< Tertiary amines.
    NCON,      ///< Urea groups.
    CN,        ///< Nitriles.
    CONR2,     ///< Amides.
    CHO,       ///< Aldehydes.
    COX,       ///< Acyl chlorides, bromides and iodides.
    AnySO,     ///< Sulfur with a doubly bonded oxygen and at most three bonds.
    OCH3,      ///< Methoxy groups.
    NO,        ///< Nitroso groups.
    NNH2       ///< Hydrazino groups.
};

/// The unit of a structure's coordinates, for the host's own use.
enum CoordUnitType : std::uint8_t { cuUnknown, cuPixel, cuNanoM, cuPicoM, cuAngstrom };

/// Degrees of strictness of a substructure search, for the host's own use.
enum SSSMode { smSkeleton, smAtoms, smBonds, smAtomAndBonds };

}  // namespace orv
