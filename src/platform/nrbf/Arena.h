#pragma once

#include <atomic>
#include <cstddef>
#include <memory_resource>
#include <vector>

namespace platform::nrbf {

// Memory for the objects and value vectors of one graph the reader builds: a bump allocator whose
// blocks go back all at once when the last object allocated from it is gone. Objects keep it alive
// through their allocator (Retain / Release). While the reader fills the graph, blocks are carved up;
// once sealed, later growth of a vector comes from the heap, so a finished graph may be edited on
// any thread as one allocated by hand.
class Arena : public std::pmr::memory_resource {
public:
    // Held once by the caller, who releases it.
    static Arena* Create(std::size_t firstBlock);

    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;

    void Retain() noexcept { refs_.fetch_add(1, std::memory_order_relaxed); }
    void Release() noexcept;

    // From now on new memory comes from the heap.
    void Seal() noexcept { sealed_ = true; }

private:
    explicit Arena(std::size_t firstBlock);
    ~Arena() override;

    void* do_allocate(std::size_t bytes, std::size_t alignment) override;
    void do_deallocate(void* pointer, std::size_t bytes, std::size_t alignment) override;
    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override {
        return this == &other;
    }

    bool Owns(const void* pointer) const noexcept;
    void AddBlock(std::size_t atLeast);

    struct Block {
        std::byte* begin;
        std::size_t size;
    };

    std::atomic<long> refs_{1};
    bool sealed_ = false;
    std::byte* next_ = nullptr;
    std::byte* end_ = nullptr;
    std::size_t nextBlock_;
    std::vector<Block> blocks_;
};

} // namespace platform::nrbf
