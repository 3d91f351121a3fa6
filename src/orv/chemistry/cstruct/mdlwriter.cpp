// Writing molfiles and bare connection tables.
#include <orv/chemistry/cstruct/bonds.h>
#include <orv/chemistry/cstruct/fields.h>
#include <orv/chemistry/cstruct/mdlblock.h>
#include <orv/runtime/datetime.h>

#include <vector>

namespace orv {
namespace {

using namespace detail;

constexpr std::uint8_t kLineLength = 80;

// Bare tables carry charges as plain numbers and have neither a version stamp nor property lines,
// so mass numbers and radicals go out only with V2000.
enum class Dialect { Bare, V2000 };

// 0 for the principal isotope, and for an atom without a mass number.
int MassDifference(const CTElem& atom) {
    // The operands widen to int, so a mass number below the reference gives a negative difference;
    // with a reference of 12, 13 gives 1 and 11 gives -1.
    return atom.AtWeight == 0 ? 0 : atom.AtWeight - IntAtWeight(atom.AtNum);
}

// What does not fit the atom line's fields is 0 there, and stands in the property lines alone.
int MassDifferenceField(const CTElem& atom) {
    const int difference = MassDifference(atom);
    return difference >= -3 && difference <= 4 ? difference : 0;
}

// The code is the position in the table: charge 1 gives 3 and -1 gives 5. The search stops at the
// first 0, so a neutral atom gets 0 and never the doublet code 4. A charge outside -3 to 3 also
// gives 0.
int ChargeCode(const CTElem& atom) {
    const auto found = std::ranges::find(kChargeOfCode, atom.Charge);
    return found == kChargeOfCode.end() ? 0 : static_cast<int>(found - kChargeOfCode.begin());
}

std::string AtomLine(const CTElem& atom, const FileCoordinates::Point& position, Dialect dialect) {
    const bool published = dialect == Dialect::V2000;
    std::string line;
    for (const double coordinate : position) line += strff(coordinate, 10, 4);
    const std::string symbol = CElemSymb(atom.AtNum);
    line += ' ' + LeftString(published && symbol.empty() ? "*" : symbol, 3);
    line += IntegerField(published ? MassDifferenceField(atom) : 0, 2);
    line += IntegerField(published ? ChargeCode(atom) : atom.Charge, 3);
    return line + "  0";
}

// Each bond once, from the first atom that lists it.
std::vector<std::string> BondLines(const TCTab& table) {
    std::vector<std::string> lines;
    // Holds, for each atom, the partners that have already listed their bond to it: atom 1 writes
    // bond 1-2 and marks itself under 2, so atom 2 skips it. A bond that just one end lists is
    // still written.
    PerAtom<AtomSet> written{};
    for (const int atom : AtomNumbers(table)) {
        for (const auto [partner, type] : Bonds(table, atom)) {
            if (written[atom] & Only(partner)) continue;
            written[partner] |= Only(atom);
            lines.push_back(IntegerField(atom, 3) + IntegerField(partner, 3) + IntegerField(type, 3));
        }
    }
    return lines;
}

// Lists the atoms for which `valueOf` is not 0.
void WriteProperty(TextSink sink, const TCTab& table, const std::string& keyword,
                   int (*valueOf)(const CTElem&)) {
    constexpr int kPairsPerLine = 8;
    std::string pairs;
    int count = 0;
    for (const int atom : AtomNumbers(table)) {
        if (const int value = valueOf(table.GetAtomEntries(atom)); value != 0) {
            pairs += ' ' + IntegerField(atom, 3) + ' ' + IntegerField(value, 3);
            ++count;
        }
        // A line goes out when it is full or the last atom has been visited, whatever that atom's
        // value: 11 charged atoms give lines of 8 and 3. With no pairs pending nothing is written,
        // so a count of 0 never appears.
        if (count == kPairsPerLine || (count > 0 && atom == table.NAtoms())) {
            sink.WriteLine(keyword + IntegerField(count, 3) + pairs);
            pairs.clear();
            count = 0;
        }
    }
}

void WriteBlock(TextSink sink, const TCTab& table, const FileCoordinates& read, Dialect dialect) {
    // Collected before anything is written, because the counts line precedes the atoms and needs
    // their number.
    const std::vector<std::string> bonds = BondLines(table);
    sink.Write(IntegerField(table.NAtoms(), 3) + IntegerField(static_cast<int>(bonds.size()), 3));
    sink.Write("  0  0  0  0  0  0  0  0");
    sink.WriteLine(dialect == Dialect::V2000 ? "999 V2000" : "  0     ");
    for (const int atom : AtomNumbers(table)) {
        const CTElem entries = table.GetAtomEntries(atom);
        sink.WriteLine(AtomLine(entries, read.InFile(atom, entries.Coords), dialect));
    }
    for (const std::string& bond : bonds) sink.WriteLine(bond);
    if (dialect == Dialect::V2000) {
        // The explicit int matters: Charge is a std::int8_t, and a lambda that returned that type
        // would not convert to the function pointer.
        WriteProperty(sink, table, "M  CHG", [](const CTElem& atom) -> int { return atom.Charge; });
        WriteProperty(sink, table, "M  RAD", [](const CTElem& atom) -> int { return atom.Radical; });
        // The value written is the mass number itself; the difference just decides whether the
        // atom is listed.
        WriteProperty(sink, table, "M  ISO",
                      [](const CTElem& atom) { return MassDifference(atom) != 0 ? atom.AtWeight : 0; });
        sink.WriteLine("M  END");
    }
    sink.Flush();
}

void WriteMolfile(TextSink sink, const TCTab& table, const FileCoordinates& read, std::string_view initials,
                  std::string_view progName, int regNo, std::string_view comment) {
    const std::string name = OnOneLine(table.MolName());
    // The mark takes three of the 80 characters, so 77 of a longer name remain.
    sink.WriteLine(name.size() > kLineLength ? LeftString(".!/" + name, kLineLength) : name);
    // The dimension code repeats the flag kept with the file coordinates; the z values are not
    // examined.
    sink.WriteLine(OnOneLine(LeftString(initials, 2) + LeftString(progName, 8)) +
                   FormatDateTime("mmddyyhhmm", Now()) + (read.threeD ? "3D" : "2D") +
                   " 1   1.00000     0.00000" + IntegerField(regNo, 6));
    sink.WriteLine(OnOneLine(LeftString(comment, kLineLength)));
    WriteBlock(sink, table, read, Dialect::V2000);
}

}  // namespace

void TCTab::WriteToMDLMolFile(std::ostream& file, std::string_view initials, std::string_view progName,
                              int regNo, std::string_view comment) const {
    WriteMolfile(file, *this, data_.read, initials, progName, regNo, comment);
}

void TCTab::WriteToMDLMolStream(TStream& stream, std::string_view initials, std::string_view progName,
                                int regNo, std::string_view comment) const {
    WriteMolfile(stream, *this, data_.read, initials, progName, regNo, comment);
}

// No header precedes the block, so the name is not stored. Read it back as a bare table: the
// molfile reader would take the first three lines as a header and the charges as codes.
void TCTab::WriteToMDLCTabFile(std::ostream& file) const {
    WriteBlock(file, *this, data_.read, Dialect::Bare);
}

void TCTab::WriteToMDLCTabStream(TStream& stream) const {
    WriteBlock(stream, *this, data_.read, Dialect::Bare);
}

}  // namespace orv
