#include <orv/chemistry/cdata.h>
#include <orv/chemistry/formula.h>
#include <orv/runtime/text.h>

#include <algorithm>
#include <limits>

namespace orv {
namespace {

enum State { kStart, kMass, kAfterMass, kSymbol, kAfterSymbol, kCount, kDone };

struct Transitions {
    State onDigit;
    State onLetter;
    State onSeparator;
};

constexpr Transitions kTransitions[] = {
    /* kStart       */ {kMass, kSymbol, kStart},
    /* kMass        */ {kMass, kSymbol, kAfterMass},
    /* kAfterMass   */ {kDone, kSymbol, kAfterMass},
    /* kSymbol      */ {kCount, kSymbol, kAfterSymbol},
    /* kAfterSymbol */ {kCount, kDone, kAfterSymbol},
    /* kCount       */ {kCount, kDone, kDone},
};

struct Part {
    int mass = 0;
    std::string symbol;
    int count = 0;
};

bool IsCapital(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsSeparator(char c) {
    return c == ' ' || c == ',' || c == '.';
}

// A group in brackets, or behind the dot of a hydrate, stands for more atoms than it shows, so that the
// text cannot be read on. The dots beyond ASCII (the middle dot, the bullet) are known by their first byte,
// as is every other character beyond ASCII. Any other mark, as the hyphen of CH3-CH2-OH, is passed over.
bool EndsReading(char c) {
    constexpr std::string_view kMarks = "()[]{}*";
    return kMarks.find(c) != kMarks.npos || static_cast<unsigned char>(c) >= 0x80;
}

// In "C 16O" the digits are the mass number of the oxygen; in "C 16 O" they count the carbon.
bool BeginsWithMassNumber(std::string_view text) {
    const auto behind = std::ranges::find_if_not(text, IsDigit);
    return behind != text.end() && IsLetter(*behind);
}

void AddDigit(int& number, char digit) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    const int value = digit - '0';
    number = number <= (kLargest - value) / 10 ? number * 10 + value : kLargest;
}

// Leaves `at` on the character that ended the part.
Part ReadPart(std::string_view text, std::size_t& at) {
    Part part;
    for (State state = kStart; at < text.size(); ++at) {
        const char c = text[at];
        if (IsDigit(c)) {
            if (state == kAfterSymbol && BeginsWithMassNumber(text.substr(at))) break;
            state = kTransitions[state].onDigit;
            if (state != kDone) AddDigit(state == kMass ? part.mass : part.count, c);
        } else if (IsLetter(c)) {
            // A capital begins a new symbol, as in CO2; text in lower case alone relies on the rest.
            if (state == kSymbol && IsCapital(c)) break;
            state = kTransitions[state].onLetter;
            if (state != kDone) part.symbol += c;
        } else if (IsSeparator(c)) {
            state = kTransitions[state].onSeparator;
        } else if (EndsReading(c)) {
            break;
        }
        if (state == kDone) break;
    }
    return part;
}

}  // namespace

bool ScanNextFormPart(std::string_view text, int& pos, int& atomicNumber, int& massNumber, int& count) {
    std::size_t at = std::max(pos, 1) - 1;
    const Part part = ReadPart(text, at);
    pos = static_cast<int>(at) + 1;

    std::string symbol = LowerCase(part.symbol);
    if (!symbol.empty()) symbol[0] = UpperCase(symbol[0]);
    const bool deuterium = symbol == "D";
    atomicNumber = deuterium ? detail::kHydrogen : AtomicNumber(symbol);
    if (atomicNumber == 0) return false;

    const int usualMass = deuterium ? detail::kDeuteriumMass : IntAtWeight(atomicNumber);
    massNumber = part.mass != 0 ? part.mass : usualMass;
    count = std::max(part.count, 1);
    return true;
}

TFormulaRec ReadFormula(std::string_view text) {
    int stop = 0;
    return ReadFormula(text, stop);
}

TFormulaRec ReadFormula(std::string_view text, int& stop) {
    TFormulaRec formula;
    int pos = 1;  // where the part being read begins
    int atomicNumber = 0;
    int massNumber = 0;
    int count = 0;
    for (int next = pos; ScanNextFormPart(text, next, atomicNumber, massNumber, count); pos = next) {
        if (!formula.Append(atomicNumber, massNumber, count)) break;
    }
    // The part that was not read begins with its first letter, digit or bracket; with none left, all was
    // read.
    const std::string_view rest = text.substr(std::min<std::size_t>(pos - 1, text.size()));
    const auto first =
        std::ranges::find_if(rest, [](char c) { return IsDigit(c) || IsLetter(c) || EndsReading(c); });
    stop = first == rest.end() ? 0 : pos + static_cast<int>(first - rest.begin());
    return formula;
}

}  // namespace orv
