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

    /// Whether the text is a number in full and not only the start of one, as "-", "." or "1e-" are. An
    /// empty text is the number 0.
    bool IsNumber(std::string_view text) const;

    /// Nothing if the format has no text for the value.
    std::optional<std::string> Write(double value) const;

    /// The text of `value` if it reads back within `low`..`high`. A format that rounds to whole numbers or
    /// to its decimals may take a limit outside; then the text is that of its neighbour inside. Nothing if
    /// neither is in range.
    std::optional<std::string> WriteWithin(double value, double low, double high) const;

private:
    std::optional<double> ReadReal(std::string_view text, bool withExponent) const;
    std::string WriteReal(double value) const;

    TInFormat format_;
    TDecPSep separator_;  // never `dsSystem`
    int decimals_;
};

}  // namespace orv::numio
