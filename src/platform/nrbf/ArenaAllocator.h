#pragma once

#include "platform/nrbf/Arena.h"

#include <cstddef>

namespace platform::nrbf {

// Allocates from an Arena and keeps it alive as long as a copy exists: allocate_shared stores one
// in each object's control block, so the arena goes when the graph's last object does.
template <class T> class ArenaAllocator {
public:
    using value_type = T;

    explicit ArenaAllocator(Arena& arena) noexcept : arena_(&arena) { arena_->Retain(); }
    ArenaAllocator(const ArenaAllocator& other) noexcept : arena_(other.arena_) { arena_->Retain(); }
    template <class U> ArenaAllocator(const ArenaAllocator<U>& other) noexcept : arena_(other.arena_) {
        arena_->Retain();
    }
    ArenaAllocator& operator=(const ArenaAllocator& other) noexcept {
        other.arena_->Retain();
        arena_->Release();
        arena_ = other.arena_;
        return *this;
    }
    ~ArenaAllocator() { arena_->Release(); }

    T* allocate(std::size_t count) {
        return static_cast<T*>(arena_->allocate(count * sizeof(T), alignof(T)));
    }
    void deallocate(T* pointer, std::size_t count) noexcept {
        arena_->deallocate(pointer, count * sizeof(T), alignof(T));
    }

    template <class U> bool operator==(const ArenaAllocator<U>& other) const noexcept {
        return arena_ == other.arena_;
    }

private:
    template <class U> friend class ArenaAllocator;
    Arena* arena_;
};

} // namespace platform::nrbf
