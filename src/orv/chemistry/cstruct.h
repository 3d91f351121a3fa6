// TCTab, a chemical structure as a connection table: up to 63 atoms with up to 10 bonds each. It reads
// and writes molfiles, finds formulas, rings, functional groups and substructures, and needs no window.
//
//     std::ifstream file = orv::OpenFile("compounds.sdf");
//     orv::TCTab molecule;
//     orv::TPropRec data;
//     orv::AtomMap hit;
//     while (file.peek() != EOF) {
//         if (!molecule.ReadFromMDLSDFile(file, data)) continue;
//         if (molecule.SearchSubStruc(amide, hit, true)) report(molecule.CalcChemMolWeight());
//     }
//
// Atoms, bond slots and coordinates are numbered from 1. Reading outside them gives 0, and writing there
// does nothing. Hydrogen atoms are usually left out and follow from the valences. A bond is listed at both
// of its atoms. Bonds are aromatic only if they have that type: nothing perceives aromaticity.
//
// The `Set` methods of atoms, `Clear`, `CopyFrom` and the readers fire `OnChange`. Adding and deleting atoms
// and bonds does not, so call `Changed` when the editing is done.
//
// The files are described in docs/formats/chemical-structures.md.
#pragma once

#include <orv/chemistry/cdata.h>
#include <orv/chemistry/cstruct/filecoordinates.h>
#include <orv/chemistry/cstruct/records.h>
#include <orv/chemistry/formula.h>
#include <orv/runtime/object.h>
#include <orv/runtime/stream.h>
#include <orv/runtime/textfile.h>

#include <mutex>
#include <span>
#include <string>
#include <string_view>

namespace orv {

class TextSource;

/// The text of a code from `TCTab::FragmentCode`: the atom's symbol, then the type of each bond and the
/// symbol of its partner, as in "C1O1C". "RR" is an unknown element; a negative code gives "ERROR".
std::string FragmentStr(int code);

/// One chemical structure. It starts empty.
class TCTab : public TObject {
public:
    TCTab() = default;

    /// A copy has all of the structure, but not its `OnChange`.
    TCTab(const TCTab& other) : TObject(other), data_(other.data_) {}

    /// Takes all of `other` but its `OnChange`, and fires its own.
    TCTab& operator=(const TCTab& other);

    /// Fired after a change; see above.
    TNotifyEvent OnChange;

    /// Fires `OnChange`.
    void Changed() { Fire(OnChange, *this); }

    // ---- The structure as a whole

    /// The number of atoms.
    int NAtoms() const { return data_.nAtoms; }

    /// The name of the structure, or a comment.
    const std::string& MolName() const { return data_.molName; }
    void SetMolName(std::string_view name) { data_.molName = name; }

    /// The CAS registry number; 0 for none.
    int CASNumber() const { return data_.casNumber; }
    void SetCASNumber(int number) { data_.casNumber = number; }

    /// The registry number as text. Writing ignores an invalid one, and fires `OnChange` either way.
    std::string CASNr() const { return FormatCASNr(CASNumber()); }
    std::string GetCASNr() const { return CASNr(); }
    void SetCASNr(std::string_view text);

    /// Whether `number` has the right check digit.
    static bool CheckCASNr(int number) { return orv::CheckCASNr(number); }

    /// The unit of the coordinates. It is only copied and compared.
    CoordUnitType CoordUnit() const { return data_.coordUnit; }
    void SetCoordUnit(CoordUnitType unit) { data_.coordUnit = unit; }

    /// Whether any coordinate differs from 0. Writing false makes them all 0; true does nothing.
    bool CoordsPresent() const;
    bool GetCoordsPresent() const { return CoordsPresent(); }
    void SetCoordsPresent(bool present);

    /// Removes the atoms, the name, the registry number and the unit.
    void Clear();

    /// Takes over the structure of `source`, but keeps the colours and styles of its own labels.
    void CopyFrom(const TCTab& source);

    /// The `TCTabDifference` bits of all fields that differ, atom by atom and slot by slot. The case of
    /// the name and the colours of the labels do not count.
    std::uint16_t CompareWith(const TCTab& other) const;

    // ---- Atoms

    /// The whole of an atom; `CTElem` describes the fields.
    CTElem GetAtomEntries(int atom) const { return At(atom); }
    void SetAtomEntries(int atom, const CTElem& entries);

    /// The atomic number. Writing ignores one outside 1..103.
    std::uint8_t GetAtNum(int atom) const { return At(atom).AtNum; }
    void SetAtNum(int atom, int atomicNumber);

    /// The mass number.
    std::uint16_t GetAtWeight(int atom) const { return At(atom).AtWeight; }
    void SetAtWeight(int atom, std::uint16_t massNumber);

    /// The label for `JoinFragment` and `LinkFragment`.
    std::uint8_t GetAtFlag(int atom) const { return At(atom).AtFlag; }
    void SetAtFlag(int atom, std::uint8_t label);

    /// The attribute bits.
    std::uint8_t GetAttrib(int atom) const { return At(atom).Attrib; }
    void SetAttrib(int atom, std::uint8_t bits);

    /// The formal charge.
    std::int8_t GetCharge(int atom) const { return At(atom).Charge; }
    void SetCharge(int atom, std::int8_t charge);

    /// The radical state: 0 none, 1 singlet, 2 doublet, 3 triplet. A radical atom carries fewer hydrogens.
    std::uint8_t GetRadical(int atom) const { return At(atom).Radical; }
    void SetRadical(int atom, std::uint8_t radical);

    /// The coordinate x (`axis` 1), y (2) or z (3).
    float GetCoords(int atom, int axis) const;
    void SetCoords(int atom, int axis, float value);

    /// Appends an atom, without its `ColAttrib`; false if the table is full. Its bonds are entered at
    /// this atom only: `MakeSymmetricConnections` completes them.
    bool AddAtom(const CTElem& entries);

    /// Removes an atom and bonds its neighbours to one another. The last atom takes its number.
    void DeleteAtom(int atom);

    /// The number of atoms of an element.
    int AtomCount(int atomicNumber) const;

    /// Whether some atom has no bond.
    bool ContainsUnconnectedAtom() const;

    /// The atoms of an element with a number of bonds. For both, a negative value excludes instead and 0
    /// accepts all. An atom must also have a bond of its own for each entry of `bondTypes` but 0.
    void MatchAtomTemplate(int element, int nBonds, std::span<const std::uint8_t> bondTypes,
                           AtListType& list) const;

    // ---- Bonds

    /// The partner in a bond slot; 0 for a free slot. A writer keeps the free slots at the end.
    std::uint8_t GetConnTo(int atom, int slot) const;
    void SetConnTo(int atom, int slot, std::uint8_t partner);

    /// The type of the bond in a slot: 1 single, 2 double, 3 triple, 4 aromatic.
    std::uint8_t GetTypConn(int atom, int slot) const;
    void SetTypConn(int atom, int slot, std::uint8_t type);

    /// The number of bonds of an atom.
    int GetNBonds(int atom) const;

    /// The most bonds that an atom has. Unless that is 0, `atom` receives the first such atom.
    int MaxNBonds(int& atom) const;

    /// The type of the bond from `a` to `b`; 0 if there is none.
    std::uint8_t CheckConnect(int a, int b) const;

    /// Makes a bond or changes its type; type 0 removes it. False, with nothing changed, if the atoms are
    /// not two of this table, if one has no free slot, or if there is nothing to remove.
    bool MakeConnection(int a, int b, std::uint8_t type);

    /// Enters a bond, or its new type, at `a` only, if there is room. `b` may be an atom yet to be added.
    void EnterConn(int a, int b, int type);

    /// Lists every bond at its other atom too. Where the two types differ, that of the lower atom holds.
    void MakeSymmetricConnections();

    // ---- Composition

    /// The hydrogen atoms that an atom carries, implied by its valence, charge and radical state, or
    /// explicit. Aromatic bonds count as in a Kekulé form of their rings, in which an atom left without a
    /// double bond, as the nitrogen of pyrrole, keeps a hydrogen. An isocyanide drawn without charges has
    /// 1 at the carbon and -1 at the nitrogen, so none in all.
    int NrHAtoms(int atom) const;

    /// The sum of `NrHAtoms`.
    int CalcMissingH() const;

    /// Deletes all hydrogen atoms, whatever their mass number.
    void RemoveHydrogen();

    /// The formula, with C, H, N, O, S, P, F, Cl, Br and I first and an entry for each isotope. Implied
    /// hydrogen is the light one, and an explicit hydrogen atom counts once with its mass number, whatever
    /// it is bonded to, so that D2O drawn with its two atoms of deuterium is 2H2 16O, H-H is H2 and the
    /// bridging hydrogens of diborane count once each. False, with `formula` unchanged, if it needs over
    /// 20 entries.
    bool CalcMolecularFormula(TFormulaRec& formula) const;

    /// The molecular weight from the average atomic weights; an atom of another isotope than the principal
    /// one weighs as that isotope.
    double CalcChemMolWeight() const;

    /// An atom and its bonded neighbours as one number, the same wherever they occur alike. It is -1 if
    /// one of them is none of H, B, C, N, O, F, Si, P, S, Cl, As, Br, Sn, I or unknown, and -2 for more
    /// than four neighbours. `shell` receives the number of the neighbours' other bonds.
    int FragmentCode(int atom, int& shell) const;

    /// The number of bonds or functional groups of a kind.
    int FragmentCount(FrgType kind) const;

    // ---- Rings. The searches clear every `AtFlag`.

    /// Bonds - atoms + 1: the number of independent rings, if the structure is in one piece.
    int RingsInMolecule() const;

    /// All rings through `atom` that have the least size, each beginning with it. Returns their number.
    int FindShortestRings(int atom, RingListType& rings);

    /// Rings that together span every ring of the structure, each as small as it can be: the distinct
    /// shortest rings of all atoms and, where those leave a cycle out (the squares of prismane, whose
    /// atoms all lie in triangles), the smallest rings that close it. Returns their number: that of the
    /// independent rings (bonds - atoms + fragments), or more for a cage that keeps all its faces of one
    /// size. Cubane has its six faces, and C60 its twelve pentagons and nineteen of its hexagons.
    int FindSSSR(RingListType& rings);

    /// Works out `Attrib` for every atom, and returns the number of rings.
    int CalcAttributes();

    /// Sets every `Attrib` to 0.
    void ClearAttributes();

    /// The first atom from `start` on that has exactly one bond; 0 if there is none.
    int FindNextEndAtom(int start) const;

    /// Deletes the side chains, leaving the rings and what connects them. Returns the atoms left.
    int StripfromChains();

    // ---- Substructures

    /// Whether `sub` occurs in this structure; `map` is 1 for the atoms of one occurrence and else 0.
    /// Each atom of `sub` needs an atom of its own with the same element and all of its `Attrib` bits,
    /// and each bond a bond, with `compareBonds` of the same type. An empty `sub` occurs nowhere.
    bool SearchSubStruc(const TCTab& sub, AtomMap& map, bool compareBonds) const;

    /// Whether this structure has at least as many atoms of every element as `sub`.
    bool SumForContained(const TCTab& sub) const;

    /// Adds a fragment. An atom of it with an `AtFlag` is merged into the last atom here with that label,
    /// which takes its element, mass number, charge and radical state; without such an atom, or room, it
    /// is left out.
    void JoinFragment(const TCTab& fragment);

    /// Appends a fragment, if all of it fits, with single bonds between old and new atoms of equal `AtFlag`.
    void LinkFragment(const TCTab& fragment);

    // ---- Geometry

    /// The mean position of the atoms; the origin for an empty table.
    void CalcMolCenter(double& x, double& y, double& z) const;

    /// The bounds and the mean position in the plane; returns the mean bond length there. Fewer than two
    /// atoms give the fixed frame 1..10000 by 1..7000.
    double CalcMolExtents(double& minX, double& minY, double& maxX, double& maxY, double& centerX,
                          double& centerY) const;

    /// The last atom within `dx`, `dy` and `dz` of a point; -1 if there is none.
    int FindAtomInBox(double x, double y, double z, double dx, double dy, double dz) const;

    /// The first of the atoms nearest to a point, and its distance; 0 and `MaxDouble` for an empty table.
    void FindClosestAtom(double x, double y, double z, int& atom, double& dist) const;

    /// Turns the flat projection about the origin until its longest extent lies along x, and rounds the
    /// coordinates. Replaces the result of the last eigen analysis. A single atom stays where it is; an
    /// empty table raises `EORVMatrixError`.
    void RotateWithPCA();

    // ---- Files
    // The caller opens the file or stream; the work starts at its position and ends behind the structure.
    // A failure to read or write raises `EInOutError`. A reader returns false for what is no structure of
    // 1 to 63 atoms, and leaves the atoms as they were.

    /// Writes a V2000 molfile, as other programs read it. A structure read from a molfile or an SD record
    /// gets the coordinates and the dimension code that its file gave it, and atoms moved since then stand
    /// in that file's frame; the coordinates of a structure built in code are divided by 1000.
    void WriteToMDLMolFile(std::ostream& file, std::string_view initials, std::string_view progName,
                           int regNo, std::string_view comment) const;
    void WriteToMDLMolStream(TStream& stream, std::string_view initials, std::string_view progName, int regNo,
                             std::string_view comment) const;

    /// Writes a bare connection table: without header, version and isotopes, and with plain charges. The
    /// coordinates are those of a molfile.
    void WriteToMDLCTabFile(std::ostream& file) const;
    void WriteToMDLCTabStream(TStream& stream) const;

    /// Reads a molfile and scales its coordinates to whole numbers from 0 up; those of the file are kept
    /// for the writers. The name is taken even if the rest is refused. A query bond (type 5 and up) is
    /// read as a single bond, with the result false.
    bool ReadFromMDLMolFile(std::istream& file);
    bool ReadFromMDLMolStream(TStream& stream);

    /// The same for a connection table without the three header lines.
    bool ReadFromMDLCTabFile(std::istream& file);
    bool ReadFromMDLCTabStream(TStream& stream);

    /// Reads the next record of an SD file like a molfile, with its registry number and the data items
    /// that are known by name. An item whose value is no number, such as "123-125" or ">300", is left
    /// out. A refused record, as one with a query bond is, changes nothing in the table. The file always
    /// moves on to the next one.
    bool ReadFromMDLSDFile(std::istream& file, TPropRec& props);

    /// Writes the clear-text table; nothing for an empty structure.
    void WriteToClearTextFile(std::ostream& file) const;

    /// Reads the next clear-text table. Raises `EInOutError` for a value that is no number.
    bool ReadFromClearTextFile(std::istream& file);

    /// The same, when the keyword "/CONTAB " has already been read.
    bool ReadConnTabBody(std::istream& file);

    /// Reads the next clear-text table of the kind that has one line for each atom.
    bool ReadFromClearTextFileCTABG(std::istream& file);

    /// Writes the input of the MolConnX program.
    void WriteToMolConnXFile(int id, std::ostream& file) const;

private:
    // The atoms that take a double bond in the Kekulé form of the aromatic bonds. Finding the form costs
    // as much as the rest of a formula, so it is kept until the atoms change; a copy or an assignment
    // finds it anew.
    struct KekuleCache {
        KekuleCache() = default;
        KekuleCache(const KekuleCache&) {}
        KekuleCache& operator=(const KekuleCache&) {
            valid = false;
            return *this;
        }

        std::mutex guard;  // const calls from several threads share the cache
        bool valid = false;
        std::uint64_t doubled = 0;
    };

    struct Data {
        int nAtoms = 0;
        std::string molName;
        int casNumber = 0;
        CoordUnitType coordUnit = cuUnknown;
        std::array<CTElem, kMaxAtoms> atoms{};
        detail::FileCoordinates read;  ///< Where the atoms stood in the file that they were read from.
        mutable KekuleCache kekule;
    };

    static constexpr CTElem kEmptyAtom{};

    bool Has(int atom) const { return atom >= 1 && atom <= data_.nAtoms; }
    const CTElem& At(int atom) const { return Has(atom) ? data_.atoms[atom - 1] : kEmptyAtom; }

    // Every change of the atoms goes through these two, or assigns the whole of `data_`.
    CTElem& Slot(int atom) {
        Touch();
        return data_.atoms[atom - 1];
    }
    std::span<CTElem> Atoms() {
        Touch();
        return std::span(data_.atoms).first(data_.nAtoms);
    }
    std::span<const CTElem> Atoms() const { return std::span(data_.atoms).first(data_.nAtoms); }
    void Touch() { data_.kekule.valid = false; }
    std::uint64_t DoubledInKekuleForm() const;

    template <class Edit>
    void EditAtom(int atom, Edit edit);
    void ClearFlags();
    bool ReadMdl(TextSource source, bool withHeader);

    Data data_;
};

}  // namespace orv
