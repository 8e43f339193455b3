#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform::nrbf {

// Memory of one graph: handed out in order from blocks that all go back when the graph goes. Freeing a
// piece does nothing, so a graph allocates a few blocks rather than a piece per object and value list.
class GraphMemory {
public:
    explicit GraphMemory(std::size_t firstBlock = kFirstBlock) : nextBlock_(firstBlock) {}
    GraphMemory(const GraphMemory&) = delete;
    GraphMemory& operator=(const GraphMemory&) = delete;

    // `alignment` is a power of two.
    void* Allocate(std::size_t bytes, std::size_t alignment) {
        const std::size_t skip = (0 - reinterpret_cast<std::uintptr_t>(next_)) & (alignment - 1);
        if (skip + bytes > left_) [[unlikely]] {
            AddBlock(bytes + alignment);
            return Allocate(bytes, alignment);
        }
        std::byte* piece = next_ + skip;
        next_ = piece + bytes;
        left_ -= skip + bytes;
        return piece;
    }

private:
    static constexpr std::size_t kFirstBlock = 16 * 1024;

    void AddBlock(std::size_t atLeast);

    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::byte* next_ = nullptr;
    std::size_t left_ = 0;
    std::size_t nextBlock_ = kFirstBlock;
};

// A standard allocator over a graph's memory.
template <class T> class GraphAllocator {
public:
    using value_type = T;

    explicit GraphAllocator(GraphMemory& memory) noexcept : memory_(&memory) {}
    template <class U> GraphAllocator(const GraphAllocator<U>& other) noexcept : memory_(other.memory_) {}

    T* allocate(std::size_t count) {
        return static_cast<T*>(memory_->Allocate(count * sizeof(T), alignof(T)));
    }
    void deallocate(T*, std::size_t) noexcept {}

    template <class U> bool operator==(const GraphAllocator<U>& other) const noexcept {
        return memory_ == other.memory_;
    }

private:
    template <class U> friend class GraphAllocator;
    GraphMemory* memory_;
};

} // namespace platform::nrbf
