// Numbers in the text and XML files of matrices. Nothing is returned for a text that is no number or does
// not fit the type. NAN, INF and -INF, as the writers spell them, are real numbers.
#pragma once

#include <optional>
#include <string_view>

namespace orv::detail {

/// The number that is all of `text`.
template <class T>
std::optional<T> WholeNumber(std::string_view text);

/// The number at the start of `text`, whatever follows it.
template <class T>
std::optional<T> LeadingNumber(std::string_view text);

template <>
std::optional<int> WholeNumber(std::string_view text);
template <>
std::optional<double> WholeNumber(std::string_view text);
template <>
std::optional<int> LeadingNumber(std::string_view text);
template <>
std::optional<double> LeadingNumber(std::string_view text);

/// The integer at the start of `text`, which is shortened by it.
std::optional<int> TakeInteger(std::string_view& text);

}  // namespace orv::detail
