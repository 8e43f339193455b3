#pragma once

#include <cstddef>

// Heap allocations made by this program so far: the run benchmarks replace the global operator new to
// count them, so a steady frame can show that it makes none.
namespace AllocationCount {

std::size_t Total();

} // namespace AllocationCount
