/*
 * Reads integers and real numbers from text, one character at a time. `Scan` feeds a scanner until
 * it refuses a character, then asks it for the value. The caller's position counts from 1 and
 * moves to the first character not taken, so that successive calls can read successive numbers.
 * The integer scanner needs only a few flags, while the real scanner runs a state table and leaves
 * the conversion to `std::from_chars`.
 */
#include <orv/foundation/math1.h>
#include <orv/foundation/univconst.h>
#include <orv/runtime/format.h>
#include <orv/runtime/text.h>

#include <charconv>

namespace orv {
namespace {

// One more than the value of "z", so it fails the test against the base for every base up to 36.
constexpr unsigned kNoDigit = 36;
constexpr int kMaxExponent = 4200;

unsigned DigitValue(char c) {
    if (IsDigit(c)) return c - '0';
    return IsLetter(c) ? LowerCase(c) - 'a' + 10 : kNoDigit;
}

template <class Scanner>
auto Scan(Scanner scanner, std::string_view text, int& pos) {
    pos = std::max(pos, 1);
    while (pos <= std::ssize(text) && scanner.Take(text[pos - 1])) ++pos;
    return scanner.Value();
}

int ScanInteger(std::string_view text, unsigned base, int& pos) {
    pos = std::max(pos, 1);
    // When only blanks are left, the position stays on the last of them.
    if (pos <= std::ssize(text) && text.find_first_not_of(' ', pos - 1) == std::string_view::npos) {
        // Tested before scanning, because the scanner would take the blanks too and leave the
        // position one past the end.
        pos = static_cast<int>(text.size());
        return 0;
    }
    return Scan(IntegerScanner(base), text, pos);
}

}  // namespace

bool IntegerScanner::Take(char c) {
    if (const unsigned digit = DigitValue(c); digit < base_) {
        // Unsigned arithmetic makes the wrap well defined: 4294967295 reads as -1.
        magnitude_ = magnitude_ * base_ + digit;
        begun_ = true;
        return true;
    }
    // A sign has begun the number as well, so the blank in "- 5" ends it with the value 0.
    if (begun_) return false;
    if (base_ == 10 && (c == '-' || c == '+')) {
        negative_ = c == '-';
        begun_ = true;
        return true;
    }
    return c == ' ';
}

RealScanner::CharClass RealScanner::Classify(char c) const {
    switch (c) {
        case '.': return decPMode_ == kDecimalPoint || decPMode_ == kPointOrComma ? Separator : Other;
        case ',': return decPMode_ == kDecimalComma || decPMode_ == kPointOrComma ? Separator : Other;
        case '+':
        case '-': return SignChar;
        case ' ': return Blank;
        case 'E':
        case 'e': return allowExp_ ? ExpMark : Other;
        default: return IsDigit(c) ? Digit : Other;
    }
}

// The rows follow the order of `State` and the columns that of `CharClass`, so a change to either
// enum must be made here too. `End` and `Error` have no row: the comparison with `End` keeps both
// states for good.
RealScanner::State RealScanner::Next(State state, CharClass charClass) {
    // clang-format off
    static constexpr State kNext[][Other + 1] = {
        //               Separator  Digit     SignChar   Blank  ExpMark Other
        /* Start     */ {Separated, Whole,    Signed,    Start, Error,  Error},
        /* Signed    */ {Separated, Whole,    Error,     Error, Error,  Error},
        /* Whole     */ {Separated, Whole,    End,       End,   Marked, End},
        /* Separated */ {Error,     Fraction, End,       End,   Marked, End},
        /* Fraction  */ {Error,     Fraction, End,       End,   Marked, End},
        /* Marked    */ {Error,     Exponent, ExpSigned, Error, Error,  Error},
        /* ExpSigned */ {Error,     Exponent, Error,     Error, Error,  Error},
        /* Exponent  */ {End,       Exponent, End,       End,   End,    End},
    };
    // clang-format on
    return state < End ? kNext[state][charClass] : state;
}

bool RealScanner::Take(char c) {
    state_ = Next(state_, Classify(c));
    switch (state_) {
        case Signed: negative_ = c == '-'; break;
        case ExpSigned: negativeExponent_ = c == '-'; break;
        // Counted even when the digit is a leading zero that is not stored: 0.05 keeps the digit 5
        // and a count of 2, which makes 5e-2.
        case Fraction: ++fractionDigits_; [[fallthrough]];
        case Whole:
            if (c != '0' || !digits_.empty()) digits_ += c;
            break;
        case Exponent: TakeExponentDigit(c - '0'); break;
        default: break;
    }
    return state_ < End;
}

// Digits that would push the exponent past the limit are consumed and dropped. What is kept is then at
// least 420, beyond the range of a double either way.
void RealScanner::TakeExponentDigit(int digit) {
    const int longer = exponent_ * 10 + digit;
    // The flag has to last. After 4201 is refused, 420 remains, and a further 0 would otherwise
    // fit as 4200.
    exponentFull_ = exponentFull_ || longer > kMaxExponent;
    if (!exponentFull_) exponent_ = longer;
}

double RealScanner::Value() const {
    // Offering a character of class `Other` tests whether the number may end here: "5E" leads to
    // `Error` and gives 0. No stored digits means that there were only zeros, or none at all.
    if (Next(state_, Other) != End || digits_.empty()) return 0;
    constexpr double kLimit = MaxDouble;
    // For 12.5e3 the digits are 125 with one fraction digit, so the scale is 3 - 1 = 2 and the
    // text is 125e2.
    const std::int64_t scale = (negativeExponent_ ? -exponent_ : exponent_) - fractionDigits_;
    const std::string text = digits_ + 'e' + std::to_string(scale);
    double magnitude = 0;
    // Only a text beyond the largest double is limited: every double reads back as itself.
    if (std::from_chars(text.data(), text.data() + text.size(), magnitude).ec != std::errc{}) {
        // The scale plus the digit count tells which end of the range was missed: 1e400 gives 401
        // and the limit, 1e-400 gives -399 and 0.
        magnitude = scale + std::ssize(digits_) > 0 ? kLimit : 0;
    }
    return negative_ ? -magnitude : magnitude;
}

int ScanBin(std::string_view text, int& pos) {
    return ScanInteger(text, 2, pos);
}

int ScanOctal(std::string_view text, int& pos) {
    return ScanInteger(text, 8, pos);
}

int ScanHex(std::string_view text, int& pos) {
    return ScanInteger(text, 16, pos);
}

int ScanDecimal(std::string_view text, int& pos) {
    return ScanInteger(text, 10, pos);
}

// Has no special case for blanks: if nothing else is left, the position ends one past the text and
// the value is 0.
double ScanFPNum(std::string_view text, bool allowExp, int decPMode, int& pos) {
    return Scan(RealScanner(allowExp, decPMode), text, pos);
}

int detail::DecimalAtStart(std::string_view text) {
    int pos = 1;
    return ScanDecimal(text, pos);
}

int detail::HexAtStart(std::string_view text) {
    int pos = 1;
    return ScanHex(text, pos);
}

double detail::RealAtStart(std::string_view text) {
    int pos = 1;
    return ScanFPNum(text, true, kPointOrComma, pos);
}

int StrToIntDefault(std::string_view text, int fallback) {
    // Blanks may lead the number, but no other white space, and nothing may follow it.
    const std::size_t first = text.find_first_not_of(' ');
    // A trailing blank, as in "12 ", fails the last test. Any letter passes it, and `ParseInt`
    // then decides.
    if (first == std::string_view::npos || IsControl(text[first]) || DigitValue(text.back()) == kNoDigit) {
        return fallback;
    }
    return ParseInt(text).value_or(fallback);
}

}  // namespace orv
