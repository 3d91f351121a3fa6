// A list of strings, such as the lines of a script or the names found in a folder.
#pragma once

#include <orv/runtime/exceptions.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

/// Strings in the order they were added. Unlike the rest of the library it counts from 0.
class TStringList {
public:
    TStringList() = default;
    TStringList(std::initializer_list<std::string> strings) : strings_(strings) {}

    int Count() const { return static_cast<int>(strings_.size()); }

    /// The string at `index`, 0..Count()-1. Raises `EListError` outside.
    const std::string& Strings(int index) const {
        if (index < 0 || index >= Count()) {
            throw EListError("List index out of bounds (" + std::to_string(index) + ")");
        }
        return strings_[index];
    }

    /// Appends a string and returns its index.
    int Add(std::string_view text) {
        strings_.emplace_back(text);
        return Count() - 1;
    }

    void Clear() { strings_.clear(); }

    auto begin() const { return strings_.begin(); }
    auto end() const { return strings_.end(); }

    friend bool operator==(const TStringList&, const TStringList&) = default;

private:
    std::vector<std::string> strings_;
};

}  // namespace orv
