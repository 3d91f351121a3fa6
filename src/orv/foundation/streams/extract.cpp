/*
 * Runs a small line-based program that copies chosen parts of an input stream to a memory stream,
 * through a table that can convert each byte. `Run` prepares a line, `Execute` finds its keyword
 * in `kCommands`, and the handler takes its operands from an `Arguments`. Handlers report the
 * state they use through `Read` and `Write`, which lets `Loop` stop an unlimited loop that would
 * only repeat itself. A handler that bypasses this reporting can make such a loop end too early or
 * never.
 */
#include <orv/foundation/math1.h>
#include <orv/foundation/streams/extract.h>
#include <orv/foundation/streams/looppasses.h>
#include <orv/foundation/streams/textio.h>
#include <orv/foundation/stringl.h>
#include <orv/runtime/text.h>
#include <orv/runtime/textfile.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>

namespace orv {
namespace {

constexpr int kSlots = 10;  // of marks and of labels
constexpr int kByteValues = 256;
constexpr int kEntriesPerTableLine = 16;
constexpr std::size_t kMaxTextLength = 255;
constexpr std::int64_t kCopyBlock = 1024;

// Shared by all runs and not cleared between them, so a program can move to a mark that an earlier
// one has set.
constinit std::array<std::int64_t, kSlots> marks{};

// The values that the lines of a run leave to the lines after them, as numbered parts: the entries of the
// conversion table, the input position, the found flag, the marks, where each label stands, and the loop
// counters. The output is apart: only "dellast" reads it, and only its size.
constexpr int kPosition = kByteValues;
// The parts lie end to end: 0..255 the table, 256 the position, 257 the flag, 258..267 the marks,
// 268..277 the label lines, 278..287 the counters. `Value` relies on this order.
constexpr int kFound = kPosition + 1;
constexpr int kMarks = kFound + 1;
constexpr int kLoopStarts = kMarks + kSlots;
constexpr int kLoopCounts = kLoopStarts + kSlots;
constexpr int kParts = kLoopCounts + kSlots;
using Passes = detail::LoopPasses<kSlots, kParts>;

// Turns each $hh into its byte.
std::string ReplaceByteCodes(std::string line) {
    for (std::size_t at = line.find('$'); at != std::string::npos; at = line.find('$', at)) {
        const int byte = detail::HexAtStart(line.substr(at + 1, 2));
        line.replace(at, 3, 1, static_cast<char>(byte));
    }
    return line;
}

// What follows a keyword and its blank, taken from left to right.
class Arguments {
public:
    explicit Arguments(std::string_view text) : text_(text) {}

    // Moves on past the number, so the order of calls is the order of the operands. A missing
    // operand reads as 0, so `Slot` then gives slot 0 rather than nothing.
    int Number() { return ScanDecimal(text_, pos_); }
    std::optional<int> Slot() { return NumberBelow(kSlots); }
    std::optional<int> Byte() { return NumberBelow(kByteValues); }
    // The position is at most one past the end, so the start is at most the size, which `substr`
    // accepts.
    std::string_view Rest() const { return text_.substr(pos_ - 1); }
    std::string LowerText() const { return LowerCase(Rest().substr(0, kMaxTextLength)); }

private:
    std::optional<int> NumberBelow(int limit) {
        const int number = Number();
        return number >= 0 && number < limit ? std::optional(number) : std::nullopt;
    }

    std::string_view text_;
    int pos_ = 1;
};

// One run of a program.
class Interpreter {
public:
    Interpreter(TStream& input, TMemoryStream& output, const TStringList& lines)
        : input_(input), output_(output), lines_(lines) {
        ResetTable();
        for (int label = 0; label < kSlots; ++label) BeginPass(label);
    }

    // Blanks are stripped before the codes are replaced, so a final blank can be written as $20.
    // The index moves on before the line runs: `Label` can store it as it is, and `Loop` and
    // `SkipBlock` can overwrite it.
    void Run() {
        while (next_ < lines_.Count()) Execute(ReplaceByteCodes(StripLTBlanks(lines_.Strings(next_++))));
    }

private:
    struct Command {
        std::string_view keyword;
        void (Interpreter::*run)(Arguments);
    };
    static const Command kCommands[];

    void Execute(std::string_view line);

    // The parts, read and written under the eyes of the loops
    std::int64_t Value(int part) const {
        // Each test relies on the ones before it having ruled out the lower parts.
        if (part < kPosition) return table_[part];
        if (part == kPosition) return input_.Position();
        if (part == kFound) return found_;
        if (part < kLoopStarts) return marks[part - kMarks];
        if (part < kLoopCounts) return loopStarts_[part - kLoopStarts];
        return loopCounts_[part - kLoopCounts];
    }

    std::int64_t Read(int part) {
        passes_.Read(part);
        return Value(part);
    }

    // Must be called before the change, because it hands over the value that is about to be
    // replaced.
    void Write(int part) { passes_.Write(part, Value(part)); }

    // Moving
    std::int64_t LastByte() const { return std::max<std::int64_t>(input_.Size() - 1, 0); }

    // Limits only the upper end, so callers must not pass a negative position.
    void GoTo(std::int64_t position) {
        Write(kPosition);
        input_.SetPosition(std::min(position, input_.Size()));
    }

    // The number may be negative to move back. In an input of 10 bytes, 5 on from position 8 stops
    // at 9, the last byte.
    void IncPos(Arguments args) {
        GoTo(std::clamp<std::int64_t>(Read(kPosition) + args.Number(), 0, LastByte()));
    }
    void ResetPos(Arguments) { GoTo(0); }
    void EndPos(Arguments) { GoTo(LastByte()); }

    void SetMark(Arguments args) {
        if (const auto mark = args.Slot()) {
            Write(kMarks + *mark);
            marks[*mark] = Read(kPosition);
        }
    }

    void MoveTo(Arguments args) {
        if (const auto mark = args.Slot()) GoTo(Read(kMarks + *mark));
    }

    // Searching
    void Find(Arguments args) { Search(args.LowerText(), INT64_MAX); }

    // The number has to be taken first, as the text is what remains after it. Blanks around that
    // text are stripped, whereas `Find` keeps them as part of what it looks for.
    void FindWithin(Arguments args) {
        const int window = args.Number();
        Search(StripLTBlanks(args.LowerText()), window);
    }

    // Keeps the last bytes read, as many as the text has, and compares them after each new one.
    // Both sides are in lower case, so case does not matter. The window counts bytes read, so a
    // match must end within it: "abc" within 4 can start at the first or second byte. An empty
    // text is never found.
    void Search(std::string_view text, std::int64_t window) {
        const std::int64_t start = Read(kPosition);
        // Reported before the source is set up, while the old position is still in place.
        Write(kPosition);
        Write(kFound);
        TextSource source(input_);
        std::string recent;
        found_ = false;
        for (int c; !found_ && !text.empty() && window-- > 0 && (c = source.Get()) != TextSource::kEnd;) {
            if (recent.size() == text.size()) recent.erase(0, 1);
            recent += LowerCase(static_cast<char>(c));
            found_ = recent == text;
        }
        if (!found_) GoTo(start);
    }

    // Writing
    void Insert(Arguments args) { output_.WriteBuffer(args.Rest()); }

    void InsertByte(Arguments args) {
        if (const auto byte = args.Byte()) output_.WriteBuffer(std::string(1, static_cast<char>(*byte)));
    }

    void DelLast(Arguments args) {
        const std::int64_t size = output_.Size() - args.Number();
        // Removing 5 bytes from an output of 3 gives -2 and counts as a cut. From then on the
        // result depends on how long the output was, which `RepeatsForEver` has to know.
        cuts_ += size < 0;
        output_.SetSize(std::clamp<std::int64_t>(size, 0, output_.Size()));
    }

    void CopyRel(Arguments args) {
        Copy(std::min<std::int64_t>(args.Number(), LastByte() - Read(kPosition)));
    }

    // Both marks are included: 4 and 9 copy 6 bytes. The position ends on the second mark, not
    // after it. If the marks are in reverse order nothing is copied, but the position still moves
    // there.
    void CopyAbs(Arguments args) {
        const auto from = args.Slot();
        const auto to = args.Slot();
        if (!from || !to) return;
        const std::int64_t first = Read(kMarks + *from);
        const std::int64_t last = Read(kMarks + *to);
        GoTo(first);
        Copy(last - first + 1);
        GoTo(last);
    }

    // Reports only the write of the position, since both callers have read or set it already. A
    // count of 0 or less copies nothing, and the end of the input ends the copy early.
    void Copy(std::int64_t count) {
        Write(kPosition);
        std::array<char, kCopyBlock> block{};
        while (count > 0) {
            const std::size_t delivered = input_.Read(std::span(block).first(std::min(count, kCopyBlock)));
            if (delivered == 0) return;
            Passes::PartSet entries;
            for (char& c : std::span(block).first(delivered)) {
                // Collects only the entries that the data really uses, so a change to another
                // entry does not keep a loop going. The cast avoids a negative index for bytes
                // from 128 on, and the byte must be noted before it is converted.
                entries.set(static_cast<unsigned char>(c));
                c = table_[static_cast<unsigned char>(c)];
            }
            passes_.Read(entries);
            output_.WriteBuffer({block.data(), delivered});
            count -= static_cast<std::int64_t>(delivered);
        }
    }

    // The conversion table
    void SetEntry(int entry, int value) {
        Write(entry);
        // Keeps the low eight bits, so a larger number from a table file is reduced to a byte.
        table_[entry] = static_cast<char>(value);
    }

    void ResetTable() {
        for (int entry = 0; entry < kByteValues; ++entry) SetEntry(entry, entry);
    }

    void NoConversion(Arguments) { ResetTable(); }
    void MakeUpper(Arguments) { MapLetters('a', 'A'); }
    void MakeLower(Arguments) { MapLetters('A', 'a'); }

    void MapLetters(char from, char to) {
        // Starting afresh drops earlier conversions. Without it, "makelower" after "makeupper"
        // would swap the cases instead of making everything lower.
        ResetTable();
        for (int letter = 0; letter <= 'z' - 'a'; ++letter) SetEntry(from + letter, to + letter);
    }

    void ConvertByte(Arguments args) {
        const auto from = args.Byte();
        const auto to = args.Byte();
        if (from && to) SetEntry(*from, *to);
    }

    void LoadConvTab(Arguments args) {
        std::ifstream file = OpenFile(args.LowerText());
        if (!file) return;
        std::string line;
        for (int entry = 0; entry < kByteValues && ReadLn(file, line);) {
            int pos = 1;
            // No check against the table size is needed, because 256 is a multiple of 16: the last
            // line fills 240..255. Values missing from a short line become 0, while lines missing
            // from the file leave their entries unchanged.
            for (int i = 0; i < kEntriesPerTableLine; ++i) SetEntry(entry++, ScanHex(line, pos));
        }
    }

    // The flow of the program
    void Label(Arguments args) {
        if (const auto label = args.Slot()) {
            Write(kLoopStarts + *label);
            loopStarts_[*label] = next_;
            BeginPass(*label);
        }
    }

    // The body has already run once when the loop is met, so a count of 3 makes three passes in
    // all: 1 and 2 go back, 3 goes on. The counter is not set back afterwards. A count of 0 means
    // no limit, and a negative one never goes back. Whatever the count, no further pass starts
    // once the position has reached the last byte.
    void Loop(Arguments args) {
        const auto label = args.Slot();
        const int count = args.Number();
        if (!label) return;
        const int counter = kLoopCounts + *label;
        // Raised before `RepeatsForEver` is asked, which cuts the counters off at this limit.
        limits_[*label] = std::max(limits_[*label], count);
        const std::int64_t passes = Read(counter) + 1;
        Write(counter);
        loopCounts_[*label] = passes;
        const bool again = passes < count || (count == 0 && !RepeatsForEver(*label));
        if (again && Read(kPosition) < LastByte()) {
            next_ = static_cast<int>(Read(kLoopStarts + *label));
            // The jump lands on the line after the label, so `Label` does not run again and the
            // new pass must be begun here.
            BeginPass(*label);
        }
    }

    void BeginPass(int label) {
        passes_.Begin(label);
        passOutputs_[label] = {output_.Size(), cuts_};
    }

    // Whether the pass of `label` that ends now leaves all that it read as it found it, so that a loop
    // without limit would repeat it alike for ever. A loop counter counts only up to the highest limit that
    // its loops have, and the output only by its size, which "dellast" reads: an output that has grown makes
    // no difference unless a "dellast" of the pass has met its start.
    bool RepeatsForEver(int label) const {
        const auto counted = [&](int part, std::int64_t value) {
            // With a highest limit of 3, counts of 5 and 6 are equal here, as neither lets a loop
            // go back. If a label has only unlimited loops, its limit is 0 and its counter never
            // makes a difference.
            return part < kLoopCounts ? value : std::min<std::int64_t>(value, limits_[part - kLoopCounts]);
        };
        for (const auto& [part, value] : passes_.Changes(label)) {
            if (counted(part, Value(part)) != counted(part, value)) return false;
        }
        const auto [size, cuts] = passOutputs_[label];
        return output_.Size() == size || (output_.Size() > size && cuts_ == cuts);
    }

    // Before the first search of a run the flag is false, so the block is skipped.
    void IfFound(Arguments) {
        if (!Read(kFound)) SkipBlock();
    }

    void IfNotFound(Arguments) {
        if (Read(kFound)) SkipBlock();
    }

    // Starts one level deep and returns after the matching "endif", or at the end of the program
    // if there is none. An inner block raises the level to 2, and its own "endif" brings it back
    // to 1. The words count wherever they stand in a line, even within the text of an "insert".
    void SkipBlock() {
        for (int level = 1; next_ < lines_.Count();) {
            const std::string line = LowerCase(lines_.Strings(next_++));
            const auto holds = [&](std::string_view word) { return line.find(word) != std::string::npos; };
            if (holds("endif") && --level == 0) return;
            if (holds("iffound") || holds("ifnotfound")) ++level;
        }
    }

    TStream& input_;
    TMemoryStream& output_;
    const TStringList& lines_;
    // The line to run next; while a line runs, it already points past it.
    int next_ = 0;
    bool found_ = false;
    std::array<int, kSlots> loopStarts_{};  // the line after each label
    std::array<std::int64_t, kSlots> loopCounts_{};
    std::array<int, kSlots> limits_{};  // the highest count met in each label's loops
    std::array<char, kByteValues> table_{};
    std::int64_t cuts_ = 0;  // the times that "dellast" has met the start of the output
    Passes passes_;
    std::array<std::pair<std::int64_t, std::int64_t>, kSlots>
        passOutputs_{};  // size and cuts at each pass start
};

// "#" and "endif" need no entry: like any other unknown word, they do nothing.
constinit const Interpreter::Command Interpreter::kCommands[] = {
    {"incpos", &Interpreter::IncPos},
    {"resetpos", &Interpreter::ResetPos},
    {"find", &Interpreter::Find},
    {"insert", &Interpreter::Insert},
    {"dellast", &Interpreter::DelLast},
    {"copyrel", &Interpreter::CopyRel},
    {"endpos", &Interpreter::EndPos},
    {"setmark", &Interpreter::SetMark},
    {"moveto", &Interpreter::MoveTo},
    {"makeupper", &Interpreter::MakeUpper},
    {"makelower", &Interpreter::MakeLower},
    {"noconversion", &Interpreter::NoConversion},
    {"loadconvtab", &Interpreter::LoadConvTab},
    {"copyabs", &Interpreter::CopyAbs},
    {"label", &Interpreter::Label},
    {"loop", &Interpreter::Loop},
    {"iffound", &Interpreter::IfFound},
    {"ifnotfound", &Interpreter::IfNotFound},
    {"findwithin", &Interpreter::FindWithin},
    {"insertbyte", &Interpreter::InsertByte},
    {"convertbyte", &Interpreter::ConvertByte},
};

// Only one blank separates keyword and operands, so a second one after "insert" belongs to the
// text. A keyword alone has no blank after it, and limiting the start to the line's size then
// gives empty operands instead of an exception from `substr`.
void Interpreter::Execute(std::string_view line) {
    const std::string keyword = LowerCase(line.substr(0, line.find(' ')));
    const auto* command = std::ranges::find(kCommands, keyword, &Command::keyword);
    if (command == std::end(kCommands)) return;
    (this->*command->run)(Arguments(line.substr(std::min(keyword.size() + 1, line.size()))));
}

}  // namespace

// Appends to what the output already holds, which "dellast" can therefore also remove. The input
// is read from its current position, and the output is rewound at the end so that the caller can
// read it from the start.
void ExtractFromStream(TStream& inStream, TMemoryStream& outStream, const TStringList& commands) {
    outStream.SetPosition(outStream.Size());
    Interpreter(inStream, outStream, commands).Run();
    outStream.SetPosition(0);
}

}  // namespace orv
