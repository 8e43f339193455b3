#include "platform/nrbf/Graph.h"

#include <type_traits>
#include <utility>

namespace platform::nrbf {

// Freeing the blocks ends them all: an array's elements are in graph memory too, which its list's
// destructor would not give back anyway.
static_assert(std::is_trivially_destructible_v<ClassObject> &&
              std::is_trivially_destructible_v<StringObject> && std::is_trivially_destructible_v<ClassInfo>);

Graph::Graph(std::size_t firstBlock) : memory_(std::make_unique<GraphMemory>(firstBlock)) {}

Graph::Graph(Graph&& other) noexcept
    : memory_(std::move(other.memory_)), count_(std::exchange(other.count_, 0)),
      root_(std::exchange(other.root_, nullptr)) {}

Graph& Graph::operator=(Graph&& other) noexcept {
    memory_ = std::move(other.memory_);
    count_ = std::exchange(other.count_, 0);
    root_ = std::exchange(other.root_, nullptr);
    return *this;
}

} // namespace platform::nrbf
