#include <orv/foundation/math1.h>
#include <orv/foundation/streams/extract.h>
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

constinit std::array<std::int64_t, kSlots> marks{};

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

    int Number() { return ScanDecimal(text_, pos_); }
    std::optional<int> Slot() { return NumberBelow(kSlots); }
    std::optional<int> Byte() { return NumberBelow(kByteValues); }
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
        passStarts_.fill(input_.Position());
    }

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

    // Moving
    std::int64_t LastByte() const { return std::max<std::int64_t>(input_.Size() - 1, 0); }
    void GoTo(std::int64_t position) { input_.SetPosition(std::min(position, input_.Size())); }

    void IncPos(Arguments args) {
        GoTo(std::clamp<std::int64_t>(input_.Position() + args.Number(), 0, LastByte()));
    }
    void ResetPos(Arguments) { GoTo(0); }
    void EndPos(Arguments) { GoTo(LastByte()); }

    void SetMark(Arguments args) {
        if (const auto mark = args.Slot()) marks[*mark] = input_.Position();
    }

    void MoveTo(Arguments args) {
        if (const auto mark = args.Slot()) GoTo(marks[*mark]);
    }

    // Searching
    void Find(Arguments args) { Search(args.LowerText(), INT64_MAX); }

    void FindWithin(Arguments args) {
        const int window = args.Number();
        Search(StripLTBlanks(args.LowerText()), window);
    }

    void Search(std::string_view text, std::int64_t window) {
        const std::int64_t start = input_.Position();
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
        output_.SetSize(std::clamp<std::int64_t>(output_.Size() - args.Number(), 0, output_.Size()));
    }

    void CopyRel(Arguments args) {
        Copy(std::min<std::int64_t>(args.Number(), LastByte() - input_.Position()));
    }

    void CopyAbs(Arguments args) {
        const auto from = args.Slot();
        const auto to = args.Slot();
        if (!from || !to) return;
        GoTo(marks[*from]);
        Copy(marks[*to] - marks[*from] + 1);
        GoTo(marks[*to]);
    }

    void Copy(std::int64_t count) {
        std::array<char, kCopyBlock> block{};
        while (count > 0) {
            const std::size_t delivered = input_.Read(std::span(block).first(std::min(count, kCopyBlock)));
            if (delivered == 0) return;
            for (char& c : std::span(block).first(delivered)) c = table_[static_cast<unsigned char>(c)];
            output_.WriteBuffer({block.data(), delivered});
            count -= static_cast<std::int64_t>(delivered);
        }
    }

    // The conversion table
    void ResetTable() { std::iota(table_.begin(), table_.end(), 0); }
    void NoConversion(Arguments) { ResetTable(); }
    void MakeUpper(Arguments) { MapLetters('a', 'A'); }
    void MakeLower(Arguments) { MapLetters('A', 'a'); }

    void MapLetters(char from, char to) {
        ResetTable();
        std::iota(&table_[from], &table_[from + ('z' - 'a' + 1)], to);
    }

    void ConvertByte(Arguments args) {
        const auto from = args.Byte();
        const auto to = args.Byte();
        if (from && to) table_[*from] = static_cast<char>(*to);
    }

    void LoadConvTab(Arguments args) {
        std::ifstream file = OpenFile(args.LowerText());
        if (!file) return;
        std::string line;
        for (int entry = 0; entry < kByteValues && ReadLn(file, line);) {
            int pos = 1;
            for (int i = 0; i < kEntriesPerTableLine; ++i) {
                table_[entry++] = static_cast<char>(ScanHex(line, pos));
            }
        }
    }

    // The flow of the program
    void Label(Arguments args) {
        if (const auto label = args.Slot()) {
            loopStarts_[*label] = next_;
            passStarts_[*label] = input_.Position();
        }
    }

    // A pass of a loop without limit that ends where it began has stopped working through the input, and
    // would most likely be repeated forever: it is the last.
    void Loop(Arguments args) {
        const auto label = args.Slot();
        const int count = args.Number();
        if (!label) return;
        const std::int64_t position = input_.Position();
        const bool again = ++loopCounts_[*label] < count || (count == 0 && position != passStarts_[*label]);
        if (again && position < LastByte()) {
            next_ = loopStarts_[*label];
            passStarts_[*label] = position;
        }
    }

    void IfFound(Arguments) {
        if (!found_) SkipBlock();
    }

    void IfNotFound(Arguments) {
        if (found_) SkipBlock();
    }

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
    int next_ = 0;
    bool found_ = false;
    std::array<int, kSlots> loopStarts_{};  // the line after each label
    std::array<std::int64_t, kSlots> loopCounts_{};
    std::array<std::int64_t, kSlots> passStarts_{};  // where the present pass of each loop began
    std::array<char, kByteValues> table_{};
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

void Interpreter::Execute(std::string_view line) {
    const std::string keyword = LowerCase(line.substr(0, line.find(' ')));
    const auto* command = std::ranges::find(kCommands, keyword, &Command::keyword);
    if (command == std::end(kCommands)) return;
    (this->*command->run)(Arguments(line.substr(std::min(keyword.size() + 1, line.size()))));
}

}  // namespace

void ExtractFromStream(TStream& inStream, TMemoryStream& outStream, const TStringList& commands) {
    outStream.SetPosition(outStream.Size());
    Interpreter(inStream, outStream, commands).Run();
    outStream.SetPosition(0);
}

}  // namespace orv
