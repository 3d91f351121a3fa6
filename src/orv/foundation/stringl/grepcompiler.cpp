#include <orv/foundation/math1.h>
#include <orv/foundation/stringl/grepcompiler.h>
#include <orv/runtime/text.h>

#include <algorithm>
#include <optional>
#include <utility>

namespace orv::stringl {
namespace {

// Replaces each `\#hh` by its byte, which is then parsed like a typed character.
std::string ResolveHexEscapes(std::string_view pattern) {
    std::string resolved;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern.substr(i).starts_with("\\#") && (i == 0 || pattern[i - 1] != '\\')) {
            resolved += static_cast<char>(detail::HexAtStart(pattern.substr(i + 2, 2)));
            i += 3;
        } else {
            resolved += pattern[i];
        }
    }
    return resolved;
}

class Compiler {
public:
    Compiler(std::string_view pattern, bool ignoreCase, std::vector<TGrepToken>& tokens)
        : rest_(pattern), tokens_(tokens), ignoreCase_(ignoreCase) {}

    GrepError Run() {
        tokens_.clear();
        while (!Done()) ParseNext();
        return error_;
    }

private:
    // What was parsed last, which decides what the next character means.
    enum class Place { Start, Literal, AnyByte, Set, Group, Anchor, Repetition, End };

    bool Done() const { return rest_.empty() || error_ != GrepError::None; }

    void Fail(GrepError error) { error_ = error; }

    // Consumes `c` if it comes next, unquoted.
    bool Accept(char c) {
        if (!rest_.starts_with(c)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    // Consumes one character, with the backslash that may quote it.
    unsigned char TakeLiteral() {
        if (rest_.size() > 1) Accept('\\');
        const char c = rest_.front();
        rest_.remove_prefix(1);
        return c;
    }

    bool AddToken(TGrepTokenAct kind, Place place) {
        if (std::ssize(tokens_) == TGrep::kMaxTokens) {
            Fail(GrepError::TooLong);
            return false;
        }
        tokens_.push_back({.Kind = kind});
        place_ = place;
        return true;
    }

    void AppendCharacter(char c) {
        TGrepToken& token = tokens_.back();
        if (token.Length == TGrep::kMaxLiteral) return Fail(GrepError::TooLong);
        token.Characters[++token.Length] = ignoreCase_ ? LowerCase(c) : c;
    }

    void ParseNext() {
        if (place_ == Place::End) return Fail(GrepError::TextAfterEnd);
        if (Accept('*')) return Repeat(taMult0);
        if (Accept('+')) return Repeat(taMult1);
        if (Accept('?')) return Repeat(taOpti);
        if (Accept('(')) return ParseGroup();
        if (Accept('[')) return ParseSet();
        if (Accept(')')) return Fail(GrepError::StrayGroupBracket);
        if (Accept(']')) return Fail(GrepError::StraySetBracket);
        if (place_ == Place::Set && Accept('-')) return Fail(GrepError::MisplacedMinus);
        if (Accept('^')) {
            if (place_ != Place::Start) return Fail(GrepError::MisplacedCircumflex);
            AddToken(taBol, Place::Anchor);
        } else if (Accept('$')) {
            if (place_ == Place::Start) return Fail(GrepError::BadStart);
            AddToken(taEol, Place::End);
        } else if (Accept('.')) {
            AddToken(taAnyByte, Place::AnyByte);
        } else if (place_ == Place::Literal || AddToken(taNormal, Place::Literal)) {
            AppendCharacter(TakeLiteral());
        }
    }

    void Repeat(TGrepTokenAct kind) {
        if (place_ == Place::Start) return Fail(GrepError::BadStart);
        if (place_ == Place::Anchor || place_ == Place::Repetition) return Fail(GrepError::NothingToRepeat);
        if (place_ == Place::Literal && tokens_.back().Length > 1) {
            // Only the last character of a run repeats.
            if (!AddToken(kind, place_)) return;
            TGrepToken& run = tokens_[tokens_.size() - 2];
            AppendCharacter(std::exchange(run.Characters[run.Length--], '\0'));
        }
        // An empty group stays an empty literal: a repetition of length 0 would stand for any byte.
        if (place_ != Place::Group || tokens_.back().Length > 0) tokens_.back().Kind = kind;
        place_ = Place::Repetition;
    }

    void ParseGroup() {
        if (!AddToken(taNormal, Place::Group)) return;
        while (!Done() && !Accept(')')) {
            if (Accept('^')) return Fail(GrepError::MisplacedCircumflex);
            AppendCharacter(TakeLiteral());
        }
    }

    void ParseSet() {
        if (!AddToken(taSet, Place::Set)) return;
        TGrepToken& set = tokens_.back();
        set.Length = TGrepToken::kSetItem;
        set.Characters.fill(TGrepToken::kNonMember);
        if (Accept(']')) return Fail(GrepError::EmptySet);
        const bool negated = Accept('^');
        if (Accept('-')) return Fail(GrepError::MisplacedMinus);

        const bool complete = ReadMembers(set);
        if (ignoreCase_) FoldMembers(set);
        if (!complete || !negated) return;
        for (char& mark : set.Characters) {
            mark = mark == TGrepToken::kMember ? TGrepToken::kNonMember : TGrepToken::kMember;
        }
    }

    // Up to the closing bracket; false at a fault.
    bool ReadMembers(TGrepToken& set) {
        unsigned char lastMember = 0;
        while (!Done() && !Accept(']')) {
            // A minus with nothing behind it to end a range is a member like any other.
            const bool isRange = rest_.size() > 1 && rest_[1] != ']' && Accept('-');
            if (Accept('^')) {
                Fail(GrepError::CircumflexInSet);
                return false;
            }
            const unsigned char member = TakeLiteral();
            const auto [low, high] = std::minmax({isRange ? lastMember : member, member});
            std::fill_n(set.Characters.begin() + low, high - low + 1, TGrepToken::kMember);
            lastMember = low;
        }
        return true;
    }

    // The matcher sees the subject in lower case. The members are folded only once the ranges are
    // drawn, since folding their ends would move them: [A-_] would become [_-a].
    static void FoldMembers(TGrepToken& set) {
        for (int upper = 'A'; upper <= 'Z'; ++upper) {
            const int lower = upper - 'A' + 'a';
            if (set.Characters[upper] == TGrepToken::kMember) set.Characters[lower] = TGrepToken::kMember;
            set.Characters[upper] = TGrepToken::kNonMember;
        }
    }

    std::string_view rest_;
    std::vector<TGrepToken>& tokens_;
    Place place_ = Place::Start;
    GrepError error_ = GrepError::None;
    bool ignoreCase_;
};

}  // namespace

GrepError CompilePattern(std::string_view pattern, bool ignoreCase, std::vector<TGrepToken>& tokens) {
    // Folded after the codes are read, so that a letter given by its code is folded as a typed one is.
    return Compiler(ResolveHexEscapes(pattern), ignoreCase, tokens).Run();
}

}  // namespace orv::stringl
