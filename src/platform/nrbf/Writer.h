#pragma once

#include "platform/nrbf/Object.h"

#include <cstdint>
#include <vector>

namespace platform::nrbf {

// Writes a graph as the platform's own serializer arranges it: header with root id 1, each
// library just before the first record that needs it, objects breadth-first in order of first
// reference, strings where first met, nested values inline with negative ids, a class described
// in full the first time its (name, library) is met and as ClassWithId afterwards when the member
// list matches that first description, null runs as ObjectNull / ObjectNullMultiple256 /
// ObjectNullMultiple, then MessageEnd. Ids follow the platform's counter, gaps included.
// Throws std::invalid_argument for a graph that cannot be written (a value that does not fit the
// member's declared type, a value count that differs from the member count, nesting deeper than
// Reader::MaxDepth).
class Writer {
public:
    static std::vector<std::uint8_t> Write(const Object& root);
};

} // namespace platform::nrbf
