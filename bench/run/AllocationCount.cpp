/*
 * Replaces the global new and delete with malloc and free versions that count each request, so a
 * caller can subtract two totals to get the allocations between them.
 */
#include "AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {

std::size_t allocations = 0;

void* Allocate(std::size_t size) {
    ++allocations;
    // malloc may return null for zero bytes, which would look like a failure, so one byte is
    // requested instead.
    if (void* block = std::malloc(size > 0 ? size : 1)) {
        return block;
    }
    throw std::bad_alloc();
}

} // namespace

std::size_t AllocationCount::Total() {
    return allocations;
}

void* operator new(std::size_t size) {
    return Allocate(size);
}

void* operator new[](std::size_t size) {
    return Allocate(size);
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete[](void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
