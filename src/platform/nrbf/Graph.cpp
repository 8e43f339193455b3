#include "platform/nrbf/Graph.h"

#include <utility>

namespace platform::nrbf {

Graph::Graph(std::size_t firstBlock) : memory_(std::make_unique<GraphMemory>(firstBlock)) {}

Graph::Graph(Graph&& other) noexcept
    : memory_(std::move(other.memory_)), objects_(std::move(other.objects_)), infos_(std::move(other.infos_)),
      root_(std::exchange(other.root_, nullptr)) {
    other.objects_.clear();
    other.infos_.clear();
}

Graph& Graph::operator=(Graph&& other) noexcept {
    if (this != &other) {
        Destroy();
        memory_ = std::move(other.memory_);
        objects_ = std::move(other.objects_);
        other.objects_.clear();
        infos_ = std::move(other.infos_);
        other.infos_.clear();
        root_ = std::exchange(other.root_, nullptr);
    }
    return *this;
}

Graph::~Graph() {
    Destroy();
}

// Objects and descriptions go before the memory they live in; what they hold gives nothing back to it.
void Graph::Destroy() noexcept {
    for (Object* object : objects_) {
        object->~Object();
    }
    objects_.clear();
    for (ClassInfo* info : infos_) {
        info->~ClassInfo();
    }
    infos_.clear();
}

} // namespace platform::nrbf
