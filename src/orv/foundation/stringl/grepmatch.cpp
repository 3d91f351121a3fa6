#include <orv/foundation/stringl/grep.h>
#include <orv/runtime/text.h>

#include <algorithm>
#include <span>

namespace orv {
namespace {

using Position = std::ptrdiff_t;

// One search by backtracking.
//
// Whether the rest of a pattern matches from some position does not depend on the way there, and the
// first success ends the search. So a repetition that comes to a position for the second time is known to
// fail there, which one bit per repetition and position records.
class Search {
public:
    Search(std::span<TGrepToken> tokens, std::string_view subject, bool ignoreCase, Position origin,
           std::vector<std::uint64_t>& tried)
        : tokens_(tokens), subject_(subject), ignoreCase_(ignoreCase), origin_(origin), tried_(tried) {
        tried_.clear();
    }

    // The end of the match, once `MatchTokens` has succeeded.
    Position End() const { return end_; }

    // Matches the tokens from `index` on at `p`.
    bool MatchTokens(Position p, std::size_t index) {
        TGrepToken& token = tokens_[index];
        if (!CanBegin(token, p)) return false;
        token.MatchPos = static_cast<int>(p);
        if (index + 1 == tokens_.size()) {
            end_ = EndOfLastToken(token, p);
            return true;
        }
        switch (token.Kind) {
            case taMult0: return MatchFewest(p, index);
            case taMult1: return MatchFewest(p + Width(token), index);
            case taOpti:
                return FirstVisit(p, index) &&
                       (MatchTokens(p, index + 1) ||
                        (Occurs(token, p) && MatchTokens(p + Width(token), index + 1)));
            default: return MatchTokens(p + Width(token), index + 1);
        }
    }

private:
    Position Length() const { return std::ssize(subject_); }

    char At(Position p) const { return ignoreCase_ ? LowerCase(subject_[p - 1]) : subject_[p - 1]; }

    static Position Width(const TGrepToken& token) {
        if (token.Kind == taNormal || token.Kind == taBol) return token.Length;
        return std::max(token.Length, 1);
    }

    // Whether the token's string, set or any byte stands at `p`.
    bool Occurs(const TGrepToken& token, Position p) const {
        if (p + Width(token) - 1 > Length()) return false;
        if (token.Length == TGrepToken::kSetItem) {
            return token.Characters[static_cast<unsigned char>(At(p))] == TGrepToken::kMember;
        }
        for (int i = 0; i < token.Length; ++i) {
            if (At(p + i) != token.Characters[i + 1]) return false;
        }
        return true;
    }

    bool CanBegin(const TGrepToken& token, Position p) const {
        switch (token.Kind) {
            case taBol: return p == 1;
            case taEol: return p > Length();
            case taMult0:
            case taOpti: return true;
            default: return Width(token) == 0 || Occurs(token, p);
        }
    }

    bool MatchFewest(Position p, std::size_t index) {
        for (; FirstVisit(p, index); p += Width(tokens_[index])) {
            if (MatchTokens(p, index + 1)) return true;
            if (!Occurs(tokens_[index], p)) break;
        }
        return false;
    }

    Position EndOfLastToken(const TGrepToken& token, Position p) const {
        if (token.Kind == taBol) return p - 1;  // a bare "^" matches nothing, before the first byte
        if (token.Kind == taEol) return Length();
        if (!token.IsRepetition()) return p + Width(token) - 1;
        if (token.Kind == taOpti) return Occurs(token, p) ? p + Width(token) - 1 : p - 1;
        if (token.Length == 0) return Length();
        while (Occurs(token, p)) p += Width(token);
        return p - 1;
    }

    // The record grows with the distance from the origin, so that a short search in a long text is cheap.
    bool FirstVisit(Position p, std::size_t index) {
        const std::size_t bit = static_cast<std::size_t>(p - origin_) * tokens_.size() + index;
        const std::size_t word = bit / 64;
        const std::uint64_t mask = std::uint64_t{1} << (bit % 64);
        if (word >= tried_.size()) tried_.resize(2 * word + 1);
        const bool first = (tried_[word] & mask) == 0;
        tried_[word] |= mask;
        return first;
    }

    std::span<TGrepToken> tokens_;
    std::string_view subject_;
    bool ignoreCase_;
    Position origin_;
    std::vector<std::uint64_t>& tried_;
    Position end_ = 0;
};

}  // namespace

bool TGrep::MatchString(std::string_view subject, int& pos) {
    if (tokens_.empty()) return false;
    const Position origin = std::max(searchStart_, 1);
    if (takesWholeSubject_) {
        if (origin > std::ssize(subject)) return false;
        pos = matchStart_ = tokens_.front().MatchPos = 1;
        matchEnd_ = static_cast<int>(subject.size());
        return true;
    }

    Search search(tokens_, subject, ignoreCase_, origin, tried_);
    // The last start tried is the last byte, or the origin if that lies beyond it.
    const Position lastStart = tokens_.front().Kind == taBol ? origin : std::max(origin, std::ssize(subject));
    for (Position start = origin; start <= lastStart; ++start) {
        if (!search.MatchTokens(start, 0)) continue;
        pos = matchStart_ = static_cast<int>(start);
        matchEnd_ = static_cast<int>(search.End());
        return true;
    }
    return false;
}

}  // namespace orv
