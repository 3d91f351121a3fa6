// The number scanners, fed one character at a time, so that strings and streams share one syntax.
//
//     RealScanner scanner(true, kDecimalPoint);
//     while (HasMore() && scanner.Take(Peek())) Advance();
//     const double value = scanner.Value();
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orv {

/// The values of `decPMode`: which decimal separator a real number may have.
inline constexpr int kDecimalPoint = 1;
inline constexpr int kDecimalComma = 2;
inline constexpr int kPointOrComma = 3;

/// Reads blanks, then in base 10 an optional sign, then digits. The value wraps around in 32 bits.
class IntegerScanner {
public:
    /// `base` is 2 to 16.
    explicit IntegerScanner(unsigned base = 10) : base_(base) {}

    /// Offers the next character. False means that it does not belong to the number, which is then over.
    bool Take(char c);

    /// The number read so far; 0 without digits.
    int Value() const { return static_cast<int>(negative_ ? 0U - magnitude_ : magnitude_); }

private:
    unsigned base_;
    std::uint32_t magnitude_ = 0;
    bool begun_ = false;
    bool negative_ = false;
};

/// Reads blanks, an optional sign, digits with at most one decimal separator, and an optional exponent.
class RealScanner {
public:
    /// `decPMode` selects the separator: 1 the point, 2 the comma, 3 either, anything else none.
    RealScanner(bool allowExp, int decPMode) : allowExp_(allowExp), decPMode_(decPMode) {}

    /// Offers the next character. False means that it ends the number or breaks its syntax.
    bool Take(char c);

    /// The number if the text ends here, ±1.7e308 beyond the largest double; 0 if the text is no number.
    double Value() const;

private:
    enum State { Start, Signed, Whole, Separated, Fraction, Marked, ExpSigned, Exponent, End, Error };
    enum CharClass { Separator, Digit, SignChar, Blank, ExpMark, Other };

    CharClass Classify(char c) const;
    static State Next(State state, CharClass charClass);
    void TakeExponentDigit(int digit);

    bool allowExp_;
    int decPMode_;
    State state_ = Start;
    std::string digits_;  // of the mantissa, without leading zeros
    std::int64_t fractionDigits_ = 0;
    int exponent_ = 0;
    bool exponentFull_ = false;
    bool negative_ = false;
    bool negativeExponent_ = false;
};

namespace detail {

/// The number that opens `text`, or 0: for the readers that do not ask where it ends.
int DecimalAtStart(std::string_view text);
int HexAtStart(std::string_view text);
double RealAtStart(std::string_view text);

}  // namespace detail
}  // namespace orv
