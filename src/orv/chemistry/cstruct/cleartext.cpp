// The two clear-text connection tables, and the input of MolConnX.
#include <orv/chemistry/cstruct/bonds.h>
#include <orv/chemistry/cstruct/fields.h>
#include <orv/foundation/math1.h>
#include <orv/foundation/streams/textio.h>
#include <orv/runtime/format.h>

#include <utility>

namespace orv {
namespace {

using namespace detail;

constexpr std::size_t kCommentWidth = 70;

// `BodyReader` takes from here all that differs between the two formats. In reading,
// `linesPerAtom` only tells how many lines the comment has: the atoms are read word by word,
// wherever their lines break.
struct Layout {
    std::string_view keyword;
    int linesPerAtom;
    bool numbered;  // an atom begins with its number
    int axes;
    std::optional<int> fixedSlots;  // otherwise an atom states its number of bonds
};

constexpr Layout kConTab{
    .keyword = "CONTAB", .linesPerAtom = 2, .numbered = true, .axes = 3, .fixedSlots = {}};
// An atom has 22 words here: 4 whole numbers, 2 coordinates, 8 partners and 8 bond types. A free
// slot has partner 0.
constexpr Layout kCTabG{.keyword = "CTABG", .linesPerAtom = 1, .numbered = false, .axes = 2, .fixedSlots = 8};

// Reads on to behind the next word that follows a slash and has `keyword` in its first characters.
void SkipThroughHeader(TextSource source, std::string_view keyword) {
    constexpr std::size_t kLongestKeyword = 8;
    while (source.SkipThrough('/')) {
        std::string word;
        // Only a space ends the word; a line end counts as part of it. A slash starts the word
        // afresh, so "A/CONTAB " gives "CONTAB".
        for (int c = source.Get(); c != ' ' && c != TextSource::kEnd; c = source.Get()) {
            if (c == '/') {
                word.clear();
            } else if (word.size() < kLongestKeyword) {
                word += static_cast<char>(c);
            }
        }
        if (word.find(keyword) != word.npos) return;
    }
}

class BodyReader {
public:
    BodyReader(TextSource source, const Layout& layout) : source_(source), layout_(layout) {}

    // Fills a table of its own, so that a refusal halfway leaves the caller's alone. `Malformed`
    // becomes an empty result, while other exceptions pass through.
    std::optional<TCTab> Read() {
        try {
            const int lines = Next<int>();
            const int atoms = Next<int>();
            source_.SkipThrough('\n');
            Require(lines > 0 && atoms >= 0 && atoms <= kMaxAtoms);

            TCTab table;
            // The line count covers the comment and the atoms: 6 lines for 2 atoms of `kConTab`
            // leave 6 - 2 * 2 = 2 for the comment. A difference of 0 or less gives an empty name.
            table.SetMolName(ReadComment(lines - layout_.linesPerAtom * atoms));
            for (int atom = 1; atom <= atoms; ++atom) table.AddAtom(ReadAtom(atom, atoms));
            // This has to wait for the last atom. `Bonds` leaves out partners above `NAtoms`, so a
            // bond from atom 1 to atom 3 would be missed while the table holds two atoms.
            CompleteBonds(table);
            return table;
        } catch (const Malformed&) {
            return std::nullopt;
        }
    }

private:
    std::string NextWord() {
        int c = source_.Get();
        while (c != TextSource::kEnd && c <= ' ') c = source_.Get();
        std::string word;
        for (; c > ' '; c = source_.Get()) word += static_cast<char>(c);
        // `Read` skips to the line end after the atom count. If that line end were consumed here,
        // the skip would swallow the first comment line.
        if (c != TextSource::kEnd) source_.Unget();
        return word;
    }

    template <class Integer>
    Integer Next() {
        const int value = NumberOfWord(NextWord(), ParseInt);
        // A 300 for a `std::uint8_t` is refused here instead of wrapping round to 44.
        Require(std::in_range<Integer>(value));
        return static_cast<Integer>(value);
    }

    std::string ReadComment(int lines) {
        std::string comment;
        for (std::string line; lines > 0; --lines) {
            Require(source_.ReadLine(line));
            // Drops the space that begins each comment line. The pieces are joined with nothing
            // between them, because the writer cuts at a fixed width, even inside a word.
            if (!line.empty()) comment += line.substr(1);
        }
        return comment;
    }

    CTElem ReadAtom(int number, int atoms) {
        CTElem atom;
        // The number is read but not compared: the position in the file decides which atom this
        // is.
        if (layout_.numbered) Next<int>();
        atom.AtNum = Next<std::uint8_t>();
        atom.AtWeight = Next<std::uint16_t>();
        atom.Attrib = Next<std::uint8_t>();
        atom.Charge = Next<std::int8_t>();
        for (float& coordinate : std::span(atom.Coords).first(layout_.axes)) {
            coordinate = static_cast<float>(CheckedCoordinate(NumberOfWord(NextWord(), ParseReal)));
        }
        const int slots = layout_.fixedSlots ? *layout_.fixedSlots : Next<std::uint8_t>();
        atom.ConnTo = ReadSlots(slots);
        atom.TypConn = ReadSlots(slots);
        // Compared with the atom count of the header, since a partner may come later in the file.
        // A free slot, 0, passes.
        for (const int partner : atom.ConnTo) Require(partner <= atoms && partner != number);
        return atom;
    }

    std::array<std::uint8_t, kMaxBonds> ReadSlots(int count) {
        std::array<std::uint8_t, kMaxBonds> slots{};
        for (int slot = 0; slot < count; ++slot) {
            const auto value = Next<std::uint8_t>();
            // Values beyond the last slot are still consumed, so that the following words stay in
            // step: of 12 bonds, the last two partners and the last two types are dropped.
            if (slot < kMaxBonds) slots[slot] = value;
        }
        return slots;
    }

    // For a bond that the file lists at one atom only. Each end that is listed keeps its own type.
    static void CompleteBonds(TCTab& table) {
        for (const int atom : AtomNumbers(table)) {
            for (const auto [partner, type] : Bonds(table, atom)) {
                if (table.CheckConnect(partner, atom) == 0) table.EnterConn(partner, atom, type);
            }
        }
    }

    TextSource source_;
    const Layout& layout_;
};

// Replaces `table` only after a complete read, then including its registry number and unit, which
// the formats do not carry. `OnChange` fires on refusal too: the assignment fires it in the one
// case, `Changed` in the other.
bool ReadBody(std::istream& file, const Layout& layout, TCTab& table) {
    const std::optional<TCTab> read = BodyReader(file, layout).Read();
    if (read) {
        table = *read;
    } else {
        table.Changed();
    }
    return read.has_value();
}

std::string Field(int value, int width) {
    return ' ' + IntegerField(value, width);
}

}  // namespace

void TCTab::WriteToClearTextFile(std::ostream& file) const {
    if (NAtoms() == 0) return;
    TextSink sink(file);
    const std::string name = OnOneLine(MolName());
    // Rounded up: 71 characters need (71 + 69) / 70 = 2 lines, and an empty name none. The reader
    // relies on this number being part of the line count.
    const int commentLines = static_cast<int>((name.size() + kCommentWidth - 1) / kCommentWidth);
    sink.WriteLine("/CONTAB" + Field(kConTab.linesPerAtom * NAtoms() + commentLines, 4) + Field(NAtoms(), 4));
    for (int line = 0; line < commentLines; ++line) {
        sink.WriteLine(' ' + name.substr(line * kCommentWidth, kCommentWidth));
    }
    for (const int atom : AtomNumbers(*this)) {
        const CTElem& entries = At(atom);
        sink.Write(Field(atom, 3) + Field(entries.AtNum, 3) + Field(entries.AtWeight, 3) +
                   Field(entries.Attrib, 3) + Field(entries.Charge, 2));
        for (const float coordinate : entries.Coords) sink.Write(' ' + MakeEFormat(coordinate, 12, 5));
        sink.WriteLine();

        // The count comes from the filtered bonds, so it matches the partners and types written
        // after it.
        const Bonds bonds(*this, atom);
        sink.Write(Field(bonds.size(), 2));
        for (const Bond& bond : bonds) sink.Write(Field(bond.partner, 2));
        for (const Bond& bond : bonds) sink.Write(Field(bond.type, 1));
        sink.WriteLine();
    }
    sink.Flush();
}

bool TCTab::ReadFromClearTextFile(std::istream& file) {
    SkipThroughHeader(file, kConTab.keyword);
    const bool read = ReadConnTabBody(file);
    Changed();
    return read;
}

bool TCTab::ReadConnTabBody(std::istream& file) {
    return ReadBody(file, kConTab, *this);
}

bool TCTab::ReadFromClearTextFileCTABG(std::istream& file) {
    SkipThroughHeader(file, kCTabG.keyword);
    return ReadBody(file, kCTabG, *this);
}

// Each atom line has the number, the hydrogens, the symbol and the partners, without bond types:
// "1,3,C,2" for the first carbon of ethane. A line with -1 ends the list.
void TCTab::WriteToMolConnXFile(int id, std::ostream& file) const {
    constexpr std::uint8_t kNameWidth = 60;
    TextSink sink(file);
    sink.Write(std::to_string(id) + ',');
    sink.WriteLine(MolName().empty() ? "NoName" : LeftString(OnOneLine(MolName()), kNameWidth));
    for (const int atom : AtomNumbers(*this)) {
        sink.Write(std::to_string(atom) + ',' + std::to_string(NrHAtoms(atom)) + ',' +
                   CElemSymb(GetAtNum(atom)));
        for (const Bond& bond : Bonds(*this, atom)) sink.Write(',' + std::to_string(bond.partner));
        sink.WriteLine();
    }
    sink.WriteLine("-1");
    sink.Flush();
}

}  // namespace orv
