/*
 * Uses the kind numbers a component recorded on joining to find its lists, then forgets them, so
 * removing again does nothing.
 */
#include "engine/SceneLists.h"

namespace engine {

void SceneLists::Remove(Component& component) {
    for (std::uint8_t i = 0; i < component.joinedCount_; ++i) {
        const std::uint32_t kind = component.joined_[i];
        if (kind < lists_.size() && lists_[kind]) {
            lists_[kind]->Remove(component);
        }
    }
    component.joinedCount_ = 0;
}

} // namespace engine
