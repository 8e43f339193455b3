#pragma once

#include "engine/Component.h"
#include "engine/ComponentKind.h"
#include "engine/Transform.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Scene;

// A scene object: name, tag, active flag, place in the hierarchy, transform and owned components.
// Objects are made by Scene::CreateObject or Scene::Instantiate and removed by Scene::Destroy.
class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";

    // Unique for the life of the process, never reused.
    std::uint64_t Id() const { return id_; }
    Scene& scene() const { return *scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    bool CompareTag(const std::string& other) const { return tag == other; }

    bool ActiveSelf() const { return activeSelf_; }
    // Active together with all its parents.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Removal was requested (it happens in the frame's removal phase).
    bool IsDestroyed() const { return destroyRequested_; }

    GameObject* Parent() const { return parent_; }
    // Keeps the local transform unless worldPositionStays; a cycle is refused with a warning.
    void SetParent(GameObject* parent, bool worldPositionStays = false);
    std::size_t ChildCount() const { return children_.size(); }
    // Null (with a warning) when out of range.
    GameObject* GetChild(std::size_t index) const;
    const std::vector<GameObject*>& Children() const { return children_; }
    // A direct child by name, or a path of names "a/b/c"; null when missing.
    GameObject* Find(const std::string& childPath) const;

    template <typename T, typename... Args> T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component), ComponentKind::Of<T>());
        return ref;
    }
    template <typename T> T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* found = ComponentKind::As<T>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (auto* match = ComponentKind::As<T>(component.get())) {
                found.push_back(match);
            }
        }
        return found;
    }
    // Own object first, then the parents upwards.
    template <typename T> T* GetComponentInParent() const {
        for (const GameObject* object = this; object != nullptr; object = object->parent_) {
            if (T* found = object->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    // This object and its descendants, depth first in child order.
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        auto found = GetComponentsInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Named operations (see Component::RegisterOperation). Call runs every operation of that name in
    // registration order and warns when there is none; returns whether any ran.
    void RegisterOperation(const std::string& name, std::function<void()> operation, const Component* owner);
    bool CallOperation(const std::string& name);
    bool HasOperation(const std::string& name) const;
    void DropOperationsOf(const Component* owner);

    // Engine bookkeeping.
    void MarkDestroyRequested() { destroyRequested_ = true; }
    void DetachFromParent();

private:
    template <typename T> void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) {
            return;
        }
        for (const auto& component : components_) {
            if (auto* match = ComponentKind::As<T>(component.get())) {
                found.push_back(match);
            }
        }
        for (const GameObject* child : children_) {
            child->CollectInChildren<T>(found, includeInactive);
        }
    }
    void Attach(std::unique_ptr<Component> component, std::uint32_t kind);
    void RefreshActiveInHierarchy();

    struct Operation {
        std::string name;
        std::function<void()> call;
        const Component* owner;
    };

    Scene* scene_;
    std::uint64_t id_;
    Transform transform_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Operation> operations_;
};

} // namespace engine
