#pragma once

#include "model/LookupError.h"

#include <string>
#include <vector>

namespace Assets::Scriptts::Models {

// An ordered list that also keeps the capacity and modification counter of the platform's generic list,
// so a record read from a save file and written back keeps its bytes.
template <class T> class List {
public:
    // Array length the platform would have allocated: 0, then 4, doubled whenever an Add finds it full.
    int Capacity = 0;
    // Modification counter: one per Add.
    int Version = 0;

    void Add(T value) {
        if (Count() == Capacity) {
            Capacity = Capacity == 0 ? 4 : Capacity * 2;
        }
        items_.push_back(std::move(value));
        ++Version;
    }

    // Room for `count` elements without regrowing; the platform's bookkeeping stays as it is.
    void Reserve(int count) { items_.reserve(count > 0 ? static_cast<std::size_t>(count) : 0); }

    int Count() const { return static_cast<int>(items_.size()); }
    bool Empty() const { return items_.empty(); }

    T& operator[](int index) { return items_[Checked(index)]; }
    const T& operator[](int index) const { return items_[Checked(index)]; }

    // First element the predicate accepts, or null.
    template <class Pred> T* FindFirst(Pred pred) {
        for (auto& item : items_) {
            if (pred(item)) {
                return &item;
            }
        }
        return nullptr;
    }
    template <class Pred> const T* FindFirst(Pred pred) const {
        return const_cast<List*>(this)->FindFirst(pred);
    }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    bool operator==(const List&) const = default;

private:
    std::size_t Checked(int index) const {
        if (index < 0 || index >= Count()) {
            throw LookupError("list index " + std::to_string(index) + " out of range (count " +
                              std::to_string(Count()) + ")");
        }
        return static_cast<std::size_t>(index);
    }

    std::vector<T> items_;
};

} // namespace Assets::Scriptts::Models
