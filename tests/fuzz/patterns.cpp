// Regular expressions with a subject: a pattern, a NUL byte, and the text it is matched against, for TGrep
// and for SearchAndReplace.
#include <orv/foundation/streams.h>
#include <orv/foundation/stringl.h>

#include "fuzz.h"

namespace orv::fuzz {
namespace {

constexpr std::size_t kMaxSubject = 4096;
constexpr std::string_view kSubject = "ax12.5b (abc) aaaaaaaaaaaaaaaaaaaaaaaa x7abcabcA\r\npage 009\r\n";

struct Case {
    std::string_view pattern;
    std::string_view subject;
};

// Cuts at the first NUL, so the subject may hold further ones. The size that is compared counts
// the NUL too, which leaves a subject of at most 4095 bytes. For "a+", NUL, "baa" the split is 2
// and the two views are "a+" and "baa". Both point into the caller's bytes and must not outlive
// them.
std::optional<Case> Split(std::string_view bytes) {
    const auto split = bytes.find('\0');
    if (split == std::string_view::npos || bytes.size() - split > kMaxSubject) return std::nullopt;
    return Case{bytes.substr(0, split), bytes.substr(split + 1)};
}

void Match(std::string_view bytes, bool ignoreCase) {
    const auto c = Split(bytes);
    if (!c) return;
    TGrep grep;
    grep.SetIgnoreCase(ignoreCase);
    // A pattern that cannot be set ends the run without a failed check; only one that was set goes
    // on to matching.
    if (!Succeeds([&] { grep.SetRegExp(c->pattern); })) return;
    int pos = 0;
    if (!grep.MatchString(c->subject, pos)) return;
    const int length = static_cast<int>(c->subject.size());
    Check(pos == grep.MatchStart(), "the match starts elsewhere than it says");
    // Positions count from 1 and the end is inclusive: a match of "b" in "ab" starts and ends at
    // 2. The added 1 admits an empty match, which ends one before it starts, such as start 1 and
    // end 0.
    Check(1 <= grep.MatchStart() && grep.MatchStart() <= grep.MatchEnd() + 1 && grep.MatchEnd() <= length,
          "the match lies outside the subject");
    for (int token = 1; token <= grep.TokenCount(); ++token) {
        // The check compares addresses, so a token must be a view into the subject itself, not a
        // copy with the same text. An empty token may point elsewhere.
        const std::string_view text = grep.TokenText(c->subject, token);
        Check(text.empty() || (text.data() >= c->subject.data() &&
                               text.data() + text.size() <= c->subject.data() + c->subject.size()),
              "a token's text lies outside the subject");
    }
}

// What is not matched is copied as it is, and a pattern that cannot be used leaves the output alone.
void Replace(std::string_view bytes, bool ignoreCase) {
    const auto c = Split(bytes);
    if (!c) return;
    constexpr std::string_view kBefore = "before";
    TMemoryStream source{std::string(c->subject)};
    // The output starts with known text, so that an untouched output can be told from one that was
    // rewritten.
    TMemoryStream result{std::string(kBefore)};
    bool matched = false;
    const bool usable = Succeeds([&] {
        matched = SearchAndReplace(source, result, c->pattern, "<@1@u@2>", ignoreCase);
    });
    // An empty pattern must leave the output alone even where the call succeeds. After a match the
    // content is not compared.
    if (!usable || c->pattern.empty()) {
        CheckEqual(kBefore, result.Memory(), "a pattern that cannot be used changed the output");
    } else if (!matched) {
        CheckEqual(c->subject, result.Memory(), "without a match the output is not the input");
    }
}

std::vector<std::string> Seeds(std::string_view format) {
    std::vector<std::string> seeds;
    for (const std::string& pattern : SampleOf(format)) {
        // The NUL is added as a character, since a literal would end at it.
        seeds.push_back(pattern + '\0' + std::string(kSubject));
    }
    seeds.push_back(std::string("page [0-9]+") + '\0' + std::string(kSubject));
    return seeds;
}

}  // namespace

const std::vector<Reader>& Readers() {
    // The order matters: the first byte of an input, modulo the number of readers, picks the
    // entry. With these four, byte 6 picks the third. Reordering or adding entries gives stored
    // inputs another meaning.
    static const std::vector<Reader> readers{
        {"Pattern", [](std::string_view b) { Match(b, false); }, [] { return Seeds("Pattern"); }},
        {"PatternIgnoringCase", [](std::string_view b) { Match(b, true); }, [] { return Seeds("Pattern"); }},
        {"Replacement", [](std::string_view b) { Replace(b, false); }, [] { return Seeds("Replacement"); }},
        {"ReplacementIgnoringCase", [](std::string_view b) { Replace(b, true); },
         [] { return Seeds("Replacement"); }},
    };
    return readers;
}

}  // namespace orv::fuzz
