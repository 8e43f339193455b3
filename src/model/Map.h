#pragma once

#include "model/HashPrimes.h"
#include "model/KeyText.h"
#include "model/LookupError.h"

#include <stdexcept>
#include <utility>
#include <vector>

namespace Assets::Scriptts::Models {

// Key/value pairs kept in insertion order, with the change counter and bucket count of the platform's
// generic map, so a record read from a save file and written back keeps its bytes.
template <class K, class V> class Map {
public:
    // Change counter: one per Add and per Set.
    int Version = 0;
    // Bucket count: 0 until the first Add, then 3, grown to a prime >= 2 x Count when an Add finds it full.
    int HashSize = 0;
    // The file held a null reference instead of a map. The platform reads such a record; the game mends it.
    bool StoredNull = false;

    // A key already present is an error.
    void Add(const K& key, V value) {
        if (ContainsKey(key)) {
            throw std::invalid_argument("duplicate map key " + KeyText(key));
        }
        if (HashSize == 0) {
            HashSize = 3;
        } else if (Count() == HashSize) {
            HashSize = HashPrimeAtLeast(2 * Count());
        }
        entries_.emplace_back(key, std::move(value));
        ++Version;
    }

    // Replaces the value of a present key; a missing key is added, as the platform's indexer does.
    void Set(const K& key, V value) {
        if (auto* entry = Find(key)) {
            entry->second = std::move(value);
            ++Version;
        } else {
            Add(key, std::move(value));
        }
    }

    V& At(const K& key) {
        if (auto* entry = Find(key)) {
            return entry->second;
        }
        throw LookupError("no map entry for key " + KeyText(key));
    }
    const V& At(const K& key) const { return const_cast<Map*>(this)->At(key); }

    // Room for `count` entries without regrowing; the platform's bookkeeping stays as it is.
    void Reserve(int count) { entries_.reserve(count > 0 ? static_cast<std::size_t>(count) : 0); }

    bool ContainsKey(const K& key) const { return const_cast<Map*>(this)->Find(key) != nullptr; }
    int Count() const { return static_cast<int>(entries_.size()); }
    bool Empty() const { return entries_.empty(); }

    // Insertion order; values change only through Set so the counter stays true.
    auto begin() const { return entries_.cbegin(); }
    auto end() const { return entries_.cend(); }

    bool operator==(const Map&) const = default;

private:
    std::pair<K, V>* Find(const K& key) {
        for (auto& entry : entries_) {
            if (entry.first == key) {
                return &entry;
            }
        }
        return nullptr;
    }

    std::vector<std::pair<K, V>> entries_;
};

} // namespace Assets::Scriptts::Models
