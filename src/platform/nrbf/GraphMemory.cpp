/*
 * Adds blocks of doubling size to a graph's memory; the rest of the previous block stays unused.
 */
#include "platform/nrbf/GraphMemory.h"

namespace platform::nrbf {

void GraphMemory::AddBlock(std::size_t atLeast) {
    std::size_t size = nextBlock_;
    while (size < atLeast) {
        size *= 2;
    }
    // Plain new leaves the bytes unset; make_unique would zero the whole block first.
    blocks_.push_back(std::unique_ptr<std::byte[]>(new std::byte[size]));
    next_ = blocks_.back().get();
    left_ = size;
    nextBlock_ = size * 2;
}

} // namespace platform::nrbf
