// How a numeric field reads and writes its text.
#pragma once

#include <orv/controls/numio.h>

#include <optional>
#include <string>
#include <string_view>

namespace orv::numio {

/// The format and the decimal separator of a field.
class Notation {
public:
    /// The notation that `field` has now.
    explicit Notation(const TNumIO& field);

    /// The separators that are read. The first is the one that is written.
    std::string_view Separators() const;

    /// The number that is the whole text, or that it has begun to be: "-" reads 0 and "1e-" reads 1.
    std::optional<double> Read(std::string_view text) const;

    /// Whether digits typed into `text`, which reads `value`, could still bring it into `low`..`high`. Digits
    /// take a number away from zero, and an exponent takes it anywhere on its side of zero.
    bool MayReach(std::string_view text, double value, double low, double high) const;

    /// Nothing if the format has no text for the value.
    std::optional<std::string> Write(double value) const;

private:
    std::optional<double> ReadReal(std::string_view text, bool withExponent) const;
    std::string WriteReal(double value) const;

    TInFormat format_;
    TDecPSep separator_;  // never `dsSystem`
    int decimals_;
};

}  // namespace orv::numio
