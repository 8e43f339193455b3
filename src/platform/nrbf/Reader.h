#pragma once

#include "platform/nrbf/Graph.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform::nrbf {

// Reads one MS-NRBF stream (header, records, MessageEnd) into a graph of plain values, which owns
// every object and description it holds. Bytes after MessageEnd are not read, as the platform does not read
// them; `trailingBytes`, when given, receives their count. Accepts any legal arrangement of the records the
// platform writes for such a graph: forward and backward references, ClassWithId, strings referenced twice,
// every null run, library records anywhere, negative ids of nested records, the ArraySingle* records.
// Everything else throws FormatError with what was wrong and the byte offset. Lengths are checked against the
// bytes left before anything is allocated; nesting and reference chains are bounded by MaxDepth; dangling and
// cyclic references are refused.
class Reader {
public:
    static constexpr int MaxDepth = 64;

    // With `borrowed`, the graph's names and texts are views of `bytes`, which must then outlive it;
    // otherwise the graph keeps a copy.
    static Graph Read(std::span<const std::uint8_t> bytes, std::size_t* trailingBytes = nullptr,
                      bool borrowed = false);
};

} // namespace platform::nrbf
