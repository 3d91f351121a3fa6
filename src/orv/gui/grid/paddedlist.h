// What a grid knows about each of its rows or columns.
#pragma once

#include <utility>
#include <vector>

namespace orv::detail {

/// An endless list, indexed from 0, that stores its entries only as far as they have been written; all
/// later ones equal the padding. A million untouched rows, or those that a file merely announces, thus
/// take no memory.
template <class T>
class PaddedList {
public:
    explicit PaddedList(T padding = {}) : padding_(std::move(padding)) {}

    const T& operator[](int index) const { return index < std::ssize(stored_) ? stored_[index] : padding_; }

    /// An entry for writing, valid until the next call.
    T& Edit(int index) {
        if (index >= std::ssize(stored_)) stored_.resize(index + 1, padding_);
        return stored_[index];
    }

    void Swap(int a, int b) {
        T held = (*this)[a];
        Edit(a) = T((*this)[b]);
        Edit(b) = std::move(held);
    }

    void Insert(int index, T value) {
        Edit(index);
        stored_.insert(stored_.begin() + index, std::move(value));
    }

    void Erase(int index) {
        if (index < std::ssize(stored_)) stored_.erase(stored_.begin() + index);
    }

    /// Returns the entries from `count` on to the padding.
    void Truncate(int count) {
        if (count < std::ssize(stored_)) stored_.resize(count);
    }

    /// Keeps the first `count` entries and makes all later ones equal to the last of them.
    void RepeatLast(int count) {
        Truncate(count);
        padding_ = (*this)[count - 1];
    }

private:
    std::vector<T> stored_;
    T padding_;
};

}  // namespace orv::detail
