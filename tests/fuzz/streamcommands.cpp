// The stream-command language: a program, a NUL byte, and the input that it runs on.
#include <orv/foundation/streams.h>
#include <orv/runtime/stringlist.h>

#include <sstream>

#include "fuzz.h"

namespace orv::fuzz {
namespace {

constexpr std::size_t kMaxProgram = 2048;
constexpr std::size_t kMaxInput = 2048;
constexpr int kBudget = 20'000;  // uses of the input by one run
constexpr std::string_view kSubject = "Name: Smith; ax12.5b (abc) aaaaaaaaaaaaaaaa x7abcabcA\r\nend\r\n";

struct OutOfSteps {};

// Stops a run after a budget of reads and moves. A loop may be told to run two billion times, and one
// without limit whose passes move to and fro never ends by itself.
class BoundedInput : public TMemoryStream {
public:
    using TMemoryStream::TMemoryStream;

    std::size_t Read(std::span<char> buffer) override {
        Spend();
        return TMemoryStream::Read(buffer);
    }
    std::int64_t Position() const override {
        Spend();
        return TMemoryStream::Position();
    }
    void SetPosition(std::int64_t position) override {
        Spend();
        TMemoryStream::SetPosition(position);
    }

private:
    void Spend() const {
        if (++spent_ > kBudget) throw OutOfSteps{};
    }

    mutable int spent_ = 0;
};

// The marks outlive a run, so each run begins by setting them all; their lines do not move.
std::optional<std::string> Run(const TStringList& program, std::string_view input) {
    TStringList commands;
    for (int mark = 0; mark <= 9; ++mark) commands.Add("setmark " + std::to_string(mark));
    for (int line = 0; line < program.Count(); ++line) commands.Add(program.Strings(line));
    BoundedInput in{std::string(input)};
    TMemoryStream out;
    try {
        ExtractFromStream(in, out, commands);
    } catch (const OutOfSteps&) {
        return std::nullopt;
    }
    Check(out.Position() == 0, "the output is not rewound");
    CheckEqual(input, in.Memory(), "the program changed its input");
    return std::string(out.Memory());
}

void RunProgram(std::string_view bytes) {
    const auto split = bytes.find('\0');
    if (split == std::string_view::npos) return;
    const std::string_view text = bytes.substr(0, split);
    const std::string_view input = bytes.substr(split + 1);
    if (text.size() > kMaxProgram || input.size() > kMaxInput) return;
    TStringList program;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) program.Add(line);
    const auto first = Run(program, input);
    if (first) CheckEqual(*first, Run(program, input).value_or(""), "the same program gives another output");
}

std::vector<std::string> Seeds() {
    const std::string separator(1, '\0');
    std::vector<std::string> seeds;
    std::vector<std::string> programs = SampleOf("StreamCommands");
    // The example of the documentation, and a loop that moves.
    programs.emplace_back("find name:\nincpos 1\nsetmark 0\nfind ;\nincpos -2\nsetmark 1\ncopyabs 0 1\n");
    programs.emplace_back("label 1\nfind a\niffound\ncopyrel 2\ninsert $0D$0A\nendif\nloop 1 0\n");
    for (const std::string& program : programs) seeds.push_back(program + separator + std::string(kSubject));
    return seeds;
}

}  // namespace

const std::vector<Reader>& Readers() {
    static const std::vector<Reader> readers{{.name = "StreamCommands", .run = RunProgram, .seeds = Seeds}};
    return readers;
}

}  // namespace orv::fuzz
