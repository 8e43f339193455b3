#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

namespace platform::nrbf {

// A small open-addressing map from an id or an address to a 32-bit value. The reader and the
// writer look up every object and class of a stream; a node-based map would spend most of the
// time allocating.
template <typename Key> class IdTable {
public:
    const std::uint32_t* Find(Key key) const {
        if (slots_.empty()) {
            return nullptr;
        }
        for (std::size_t i = Home(key);; i = (i + 1) & mask_) {
            const Slot& slot = slots_[i];
            if (!slot.used) {
                return nullptr;
            }
            if (slot.key == key) {
                return &slot.value;
            }
        }
    }

    // Room for `count` keys before it grows; only on an empty table.
    void Reserve(std::size_t count) {
        std::size_t size = 128;
        while (size < 2 * count) {
            size *= 2;
        }
        if (count_ == 0 && size > slots_.size()) {
            slots_.assign(size, Slot{});
            mask_ = size - 1;
        }
    }

    // Returns false, leaving the old value, when the key is present already.
    bool Insert(Key key, std::uint32_t value) {
        if ((count_ + 1) * 2 > mask_ + 1) [[unlikely]] {
            Grow();
        }
        for (std::size_t i = Home(key);; i = (i + 1) & mask_) {
            Slot& slot = slots_[i];
            if (!slot.used) {
                slot = {key, value, true};
                ++count_;
                return true;
            }
            if (slot.key == key) {
                return false;
            }
        }
    }

private:
    struct Slot {
        Key key{};
        std::uint32_t value = 0;
        bool used = false;
    };

    std::size_t Home(Key key) const {
        std::uint64_t bits = 0;
        // NOLINTNEXTLINE(bugprone-sizeof-expression): the key itself, a pointer in the writer's table
        std::memcpy(&bits, &key, sizeof key < sizeof bits ? sizeof key : sizeof bits);
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & mask_;
    }

    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 128 : old.size() * 2, Slot{});
        mask_ = slots_.size() - 1;
        count_ = 0;
        for (const Slot& slot : old) {
            if (slot.used) {
                Insert(slot.key, slot.value);
            }
        }
    }

    std::vector<Slot> slots_;
    std::size_t mask_ = 0; // slots_.size() - 1, kept: the size is a division by the slot's size
    std::size_t count_ = 0;
};

} // namespace platform::nrbf
