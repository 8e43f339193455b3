#pragma once

#include "engine/Component.h"
#include "engine/ComponentKind.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Component;

// The scene's lists of components by kind, each in creation order, for the phases and the front end to
// walk. A kind joins its own list when it is attached (Component::Join); the scene knows no kind by name.
class SceneLists {
public:
    // Adds the component to the list of T and returns how many have ever joined it in this scene.
    template <typename T> std::uint64_t Add(T& component);
    template <typename T> const std::vector<T*>& Of() const {
        static const std::vector<T*> none;
        const std::uint32_t kind = ComponentKind::Of<T>();
        return kind < lists_.size() && lists_[kind] ? static_cast<const List<T>&>(*lists_[kind]).items : none;
    }
    // Takes the component out of every list it joined.
    void Remove(Component& component);
    void Clear() { lists_.clear(); }

private:
    struct AnyList {
        virtual ~AnyList() = default;
        virtual void Remove(Component& component) = 0;
        std::uint64_t joined = 0;
    };
    template <typename T> struct List : AnyList {
        std::vector<T*> items;
        // The same components as components: removal needs no cast to T, which clang instantiates with
        // the vtable even where T is only declared.
        std::vector<Component*> bases;
        void Remove(Component& component) override {
            const auto at = std::find(bases.begin(), bases.end(), &component);
            if (at != bases.end()) {
                items.erase(items.begin() + (at - bases.begin()));
                bases.erase(at);
            }
        }
    };

    std::vector<std::unique_ptr<AnyList>> lists_;
};

template <typename T> std::uint64_t SceneLists::Add(T& component) {
    const std::uint32_t kind = ComponentKind::Of<T>();
    if (kind >= lists_.size()) {
        lists_.resize(kind + 1);
    }
    if (!lists_[kind]) {
        lists_[kind] = std::make_unique<List<T>>();
    }
    auto& list = static_cast<List<T>&>(*lists_[kind]);
    list.items.push_back(&component);
    Component& base = component;
    list.bases.push_back(&base);
    if (base.joinedCount_ < base.joined_.size()) {
        base.joined_[base.joinedCount_++] = kind;
    }
    return ++list.joined;
}

} // namespace engine
