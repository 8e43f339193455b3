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

    // Room for `count` objects of type T, not yet constructed. Every piece starts on a grain.
    template <class T> T* Allocate(std::size_t count) {
        static_assert(alignof(T) <= kGrain);
        const std::size_t bytes = (count * sizeof(T) + kGrain - 1) & ~(kGrain - 1);
        if (bytes > left_) [[unlikely]] {
            AddBlock(bytes);
        }
        std::byte* piece = next_;
        next_ += bytes;
        left_ -= bytes;
        return reinterpret_cast<T*>(piece);
    }

private:
    static constexpr std::size_t kFirstBlock = 16 * 1024;
    // Enough for all that a graph holds; blocks start on one, as new[] aligns them further.
    static constexpr std::size_t kGrain = 8;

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

    T* allocate(std::size_t count) { return memory_->Allocate<T>(count); }
    void deallocate(T*, std::size_t) noexcept {}

    template <class U> bool operator==(const GraphAllocator<U>& other) const noexcept {
        return memory_ == other.memory_;
    }

private:
    template <class U> friend class GraphAllocator;
    GraphMemory* memory_;
};

} // namespace platform::nrbf
