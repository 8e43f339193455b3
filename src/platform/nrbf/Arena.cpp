/*
 * Carves allocations from blocks that grow by doubling and frees them together when the last
 * reference is released. Sealing sends later requests to the heap, so deallocation must then tell
 * the two kinds of memory apart.
 */
#include "platform/nrbf/Arena.h"

#include <cstdint>
#include <new>

namespace platform::nrbf {

namespace {

constexpr std::size_t kBlockAlignment = alignof(std::max_align_t);

} // namespace

Arena* Arena::Create(std::size_t firstBlock) {
    return new Arena(firstBlock);
}

// The minimum also keeps the size above zero, without which the doubling in AddBlock would never
// end.
Arena::Arena(std::size_t firstBlock) : nextBlock_(firstBlock < 1024 ? 1024 : firstBlock) {}

Arena::~Arena() {
    for (const Block& block : blocks_) {
        ::operator delete (block.begin, std::align_val_t{kBlockAlignment});
    }
}

void Arena::Release() noexcept {
    // fetch_sub returns the count before the decrement, so 1 means this was the last reference.
    if (refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        delete this;
    }
}

void Arena::AddBlock(std::size_t atLeast) {
    std::size_t size = nextBlock_;
    // With 1024 next and 3000 needed, the block gets 4096 bytes and the following one starts at
    // 8192.
    while (size < atLeast) {
        size *= 2;
    }
    // Room for the entry is made first, so push_back cannot throw and lose the new block.
    blocks_.reserve(blocks_.size() + 1);
    auto* begin = static_cast<std::byte*>(::operator new (size, std::align_val_t{kBlockAlignment}));
    blocks_.push_back({begin, size});
    next_ = begin;
    end_ = begin + size;
    nextBlock_ = size * 2;
}

void* Arena::do_allocate(std::size_t bytes, std::size_t alignment) {
    if (sealed_) {
        return ::operator new (bytes, std::align_val_t{alignment});
    }
    for (;;) {
        const auto at = reinterpret_cast<std::uintptr_t>(next_);
        // Rounds up to a power-of-two alignment: address 1001 with alignment 16 gives 1008.
        const std::uintptr_t aligned = (at + alignment - 1) & ~(std::uintptr_t{alignment} - 1);
        const auto room = static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(end_) - at);
        if (next_ && aligned - at <= room && bytes <= room - (aligned - at)) {
            next_ = reinterpret_cast<std::byte*>(aligned + bytes);
            return reinterpret_cast<void*>(aligned);
        }
        // Adding the alignment leaves space for padding, so the next pass fits; the old block's
        // remainder stays unused.
        AddBlock(bytes + alignment);
    }
}

void Arena::do_deallocate(void* pointer, std::size_t /*bytes*/, std::size_t alignment) {
    // Arena memory goes back with the arena; only what came from the heap after sealing is freed here.
    if (sealed_ && !Owns(pointer)) {
        ::operator delete (pointer, std::align_val_t{alignment});
    }
}

bool Arena::Owns(const void* pointer) const noexcept {
    const auto* at = static_cast<const std::byte*>(pointer);
    for (const Block& block : blocks_) {
        if (at >= block.begin && at < block.begin + block.size) {
            return true;
        }
    }
    return false;
}

} // namespace platform::nrbf
