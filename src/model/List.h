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
    // The file held a null reference instead of a list. The platform reads such a record; the game mends it.
    bool StoredNull = false;

    // Positions inside the stored count (0 to StoredCount() - 1, ascending) whose entry the file held as
    // null. They are not elements: Count() and iteration see only the others.
    std::vector<int> NullEntries;
    int StoredCount() const { return Count() + static_cast<int>(NullEntries.size()); }
    // A null entry at the next stored position.
    void AddNull() {
        if (StoredCount() == Capacity) {
            Capacity = Capacity == 0 ? 4 : Capacity * 2;
        }
        NullEntries.push_back(StoredCount());
        ++Version;
    }

    // Calls f with each stored entry in stored order: a pointer to the element, or nullptr for a null entry.
    template <class F> void ForEachStored(F f) const {
        auto null = NullEntries.begin();
        int position = 0;
        for (const T& item : items_) {
            for (; null != NullEntries.end() && *null == position; ++null, ++position) {
                f(static_cast<const T*>(nullptr));
            }
            f(&item);
            ++position;
        }
        for (; null != NullEntries.end(); ++null) {
            f(static_cast<const T*>(nullptr));
        }
    }

    void Add(T value) {
        if (StoredCount() == Capacity) {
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
