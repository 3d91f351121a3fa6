#include <orv/chemistry/cstruct/bonds.h>
#include <orv/chemistry/cstruct/fields.h>
#include <orv/chemistry/cstruct/mdlblock.h>
#include <orv/runtime/format.h>

#include <utility>

namespace orv::detail {
namespace {

constexpr std::string_view kEndOfRecord = "$$$$";
constexpr std::string_view kEndOfBlock = "M  END";
constexpr std::string_view kPropertyLine = "M  ";
constexpr std::size_t kCountsWidth = 6;

using Point = std::array<double, 3>;

struct AtomLine {
    Point position;
    std::string_view symbol;
    int massDifference;
    int charge;
};

struct BondLine {
    int from;
    int to;
    int type;
};

// ---- Values in fixed columns, counted from 1

std::string_view Columns(std::string_view line, std::size_t first, std::size_t width) {
    return Trim(line.substr(std::min(first - 1, line.size()), width));
}

template <class Value>
Value Required(const std::optional<Value>& value) {
    Require(value.has_value());
    return *value;
}

int IntegerAt(std::string_view line, std::size_t first) {
    return Required(ParseInt(Columns(line, first, 3)));
}

int IntegerOrZero(std::string_view field) {
    return field.empty() ? 0 : Required(ParseInt(field));
}

AtomLine AtomInColumns(std::string_view line) {
    const auto real = [&](std::size_t first) { return Required(ParseReal(Columns(line, first, 10))); };
    return {{real(1), real(11), real(21)},
            Columns(line, 32, 3),
            IntegerOrZero(Columns(line, 35, 2)),
            IntegerOrZero(Columns(line, 37, 3))};
}

BondLine BondInColumns(std::string_view line) {
    return {IntegerAt(line, 1), IntegerAt(line, 4), IntegerAt(line, 7)};
}

// ---- Values between blanks

int TakeInteger(std::string_view& line) {
    return NumberOfWord(TakeWord(line), ParseInt);
}

AtomLine AtomInWords(std::string_view line) {
    constexpr std::size_t kSymbolWidth = 3;
    Point position;
    for (double& coordinate : position) coordinate = NumberOfWord(TakeWord(line), ParseReal);
    const std::string_view symbol = Columns(line, 1, kSymbolWidth);
    line.remove_prefix(std::min(kSymbolWidth, line.size()));
    return {position, symbol, TakeInteger(line), TakeInteger(line)};
}

BondLine BondInWords(std::string_view line) {
    return {TakeInteger(line), TakeInteger(line), TakeInteger(line)};
}

// ---- The block

// Moves the structure to the origin and enlarges it until it covers 800 x 600, as far as 32767 allows.
void StoreScaled(std::span<const Point> points, TCTab& table, FileCoordinates& read) {
    constexpr std::array<double, 2> kCovered{800, 600};
    constexpr double kLeastExtent = 1e-6;
    constexpr double kLargestCoordinate = 32767;

    Point extent;
    for (int axis = 0; axis < 3; ++axis) {
        const auto [low, high] = std::ranges::minmax(points, {}, [&](const Point& p) { return p[axis]; });
        read.origin[axis] = low[axis];
        extent[axis] = high[axis] - low[axis];
    }
    double factor = 0;
    for (const int axis : {0, 1}) {
        if (extent[axis] > kLeastExtent) factor = std::max(factor, kCovered[axis] / extent[axis]);
    }
    const double longest = std::ranges::max(extent);
    if (longest * factor > kLargestCoordinate) factor = kLargestCoordinate / longest;

    read.atoms = static_cast<int>(points.size());
    read.scale = factor;
    std::ranges::copy(points, read.positions.begin());
    for (const int atom : AtomNumbers(table)) {
        const FileCoordinates::Stored stored = read.InTable(atom);
        for (int axis = 0; axis < 3; ++axis) table.SetCoords(atom, axis + 1, stored[axis]);
    }
    // Written back, a coordinate that does not fit its ten columns would shift the fields after it.
    const auto fits = [](double coordinate) { return coordinate >= -9999.9999 && coordinate <= 99999.9999; };
    if (!std::ranges::all_of(points, [&](const Point& p) { return std::ranges::all_of(p, fits); })) read = {};
}

class BlockReader {
public:
    BlockReader(MdlLines& lines, TCTab& table, FileCoordinates& read)
        : lines_(lines), table_(table), read_(read) {}

    BlockResult Read() {
        try {
            const std::string_view counts = Required(lines_.Next());
            const std::string_view stamp = counts.substr(std::min(kCountsWidth, counts.size()));
            const bool extended = stamp.find("V3000") != stamp.npos;
            stamped_ = extended || stamp.find("V2000") != stamp.npos;
            const int atoms = IntegerAt(counts, 1);
            const int bonds = IntegerAt(counts, 4);
            Require(!extended && atoms >= 1 && atoms <= kMaxAtoms);
            Require(bonds >= 0 && bonds <= kMaxAtoms * kMaxBonds);

            ReadAtoms(atoms);
            const BlockResult result = ReadBonds(bonds);
            while (const auto line = NextBeforeEndOfBlock()) ReadProperty(*line);
            return result;
        } catch (const Malformed&) {
            while (NextBeforeEndOfBlock()) continue;
            return BlockResult::kRefused;
        }
    }

private:
    bool InColumns() const { return stamped_ || !lines_.IsRecord(); }

    // Only a stamped block must have an end line. In a record that lacks it, the first data header ends the
    // block. Molfiles and records without the stamp may list charges, radicals and isotopes all the same, as
    // older programs wrote them, and their block ends at the first line that is none of these; the library's
    // own bare tables end with their bonds.
    std::optional<std::string_view> NextBeforeEndOfBlock() {
        if (ended_ || (!stamped_ && lines_.IsBareTable())) return std::nullopt;
        const auto line = lines_.Next();
        const bool dataHeader = line && lines_.IsRecord() && line->starts_with('>');
        const bool beyond = line && !stamped_ && !line->starts_with(kPropertyLine);
        if (dataHeader || beyond) lines_.PutBack();
        ended_ = !line || dataHeader || beyond || line->starts_with(kEndOfBlock);
        return ended_ ? std::nullopt : line;
    }

    std::string_view NextLine() { return Required(stamped_ ? NextBeforeEndOfBlock() : lines_.Next()); }

    void ReadAtoms(int count) {
        std::array<Point, kMaxAtoms> positions;
        for (int i = 0; i < count; ++i) {
            const AtomLine line = InColumns() ? AtomInColumns(NextLine()) : AtomInWords(NextLine());
            std::ranges::transform(line.position, positions[i].begin(), CheckedCoordinate);
            table_.AddAtom(AtomOf(line));
        }
        StoreScaled(std::span(positions).first(count), table_, read_);
    }

    // Molfiles and records hold charge codes, with the stamp or without it, as older programs wrote them.
    // A value that is no code, as a negative one, can only be the charge itself.
    CTElem AtomOf(const AtomLine& line) {
        const int heavyHydrogen = stamped_ ? StringIx(line.symbol, {"D", "T"}) : 0;
        const int element = heavyHydrogen != 0 ? kHydrogen : AtomicNumber(line.symbol);
        const int massNumber = IntAtWeight(element) + heavyHydrogen;
        massOfSymbol_[table_.NAtoms() + 1] = static_cast<std::uint16_t>(massNumber);
        Require(std::in_range<std::int8_t>(line.massDifference) && std::in_range<std::int8_t>(line.charge));
        const bool isCode = line.charge >= 0 && line.charge < std::ssize(kChargeOfCode);
        Require(!stamped_ || isCode);
        const bool coded = isCode && (stamped_ || !lines_.IsBareTable());

        CTElem atom;
        atom.AtNum = static_cast<std::uint8_t>(element);
        atom.AtWeight = static_cast<std::uint16_t>(std::max(massNumber + line.massDifference, 0));
        atom.Charge = static_cast<std::int8_t>(coded ? kChargeOfCode[line.charge] : line.charge);
        if (coded && line.charge == kDoubletCode) atom.Radical = kDoublet;
        return atom;
    }

    void RequireAtom(int atom) const { Require(atom >= 1 && atom <= table_.NAtoms()); }

    BlockResult ReadBonds(int count) {
        BlockResult result = BlockResult::kExact;
        PerAtom<AtomSet> partners{};
        for (int i = 0; i < count; ++i) {
            const auto [from, to, type] = InColumns() ? BondInColumns(NextLine()) : BondInWords(NextLine());
            RequireAtom(from);
            RequireAtom(to);
            Require(from != to && type >= 0);
            partners[from] |= Only(to);
            partners[to] |= Only(from);
            if (type > kAromaticBond) result = BlockResult::kQueryBonds;
            table_.EnterConn(from, to, type > kAromaticBond ? kSingleBond : type);
        }
        Require(std::ranges::all_of(partners, [](AtomSet set) { return std::popcount(set) <= kMaxBonds; }));
        table_.MakeSymmetricConnections();
        return result;
    }

    // The first line of a kind voids all that the atom lines have said about its subject. Charges and
    // radicals share the atom line's field, so a line of either voids both.
    void ReadProperty(std::string_view line) {
        const bool charges = line.starts_with("M  CHG");
        const bool radicals = line.starts_with("M  RAD");
        const bool isotopes = line.starts_with("M  ISO");
        if ((charges || radicals) && !std::exchange(chargesListed_, true)) {
            for (const int atom : AtomNumbers(table_)) {
                table_.SetCharge(atom, 0);
                table_.SetRadical(atom, 0);
            }
        }
        if (isotopes && !std::exchange(isotopesListed_, true)) {
            for (const int atom : AtomNumbers(table_)) table_.SetAtWeight(atom, massOfSymbol_[atom]);
        }
        if (charges) ReadAtomValues(line, &TCTab::SetCharge);
        if (radicals) ReadAtomValues(line, &TCTab::SetRadical);
        if (isotopes) ReadAtomValues(line, &TCTab::SetAtWeight);
    }

    // After its keyword the line has a count, and as many pairs of an atom and its value.
    template <class Value>
    void ReadAtomValues(std::string_view line, void (TCTab::*set)(int, Value)) {
        line.remove_prefix(kEndOfBlock.size());
        const auto take = [&] { return Required(ParseInt(TakeWord(line))); };
        const int count = take();
        Require(count >= 0);
        for (int i = 0; i < count; ++i) {
            const int atom = take();
            const int value = take();
            RequireAtom(atom);
            Require(std::in_range<Value>(value));
            (table_.*set)(atom, static_cast<Value>(value));
        }
    }

    MdlLines& lines_;
    TCTab& table_;
    FileCoordinates& read_;
    PerAtom<std::uint16_t> massOfSymbol_{};
    bool stamped_ = false;
    bool ended_ = false;
    bool chargesListed_ = false;
    bool isotopesListed_ = false;
};

}  // namespace

std::optional<std::string_view> MdlLines::Next() {
    if (!ended_ && !std::exchange(putBack_, false)) {
        // Some programs write a blank or a remark behind the end mark of a record.
        ended_ = !source_.ReadLine(line_) || (IsRecord() && line_.starts_with(kEndOfRecord));
    }
    if (ended_) return std::nullopt;
    return line_;
}

std::optional<MdlLines::Header> MdlLines::ReadHeader() {
    constexpr std::size_t kDimensionColumn = 21;
    const std::optional<std::string_view> name = Next();
    if (!name) return std::nullopt;
    Header header{.name = std::string(*name)};
    if (const auto line = Next()) header.threeD = Columns(*line, kDimensionColumn, 2) == "3D";
    Next();
    return header;
}

std::string_view TakeWord(std::string_view& text) {
    constexpr std::string_view kBlanks = " \t";
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    const std::string_view word = text.substr(0, text.find_first_of(kBlanks));
    text.remove_prefix(word.size());
    return word;
}

BlockResult ReadMdlBlock(MdlLines& lines, TCTab& table, FileCoordinates& read) {
    return BlockReader(lines, table, read).Read();
}

}  // namespace orv::detail
