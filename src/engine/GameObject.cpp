/*
 * Keeps an object's place in the tree, its derived active flag, its components and its named
 * operations. Parent and child point at each other without ownership, so both sides are changed
 * together. A change of parent or of the object's own flag ends in RefreshActiveInHierarchy, which
 * carries the result down the tree and wakes what became active.
 */
#include "engine/GameObject.h"

#include "engine/Component.h"
#include "engine/Scene.h"
#include "platform/Log.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {

// Raised before it is read, so the first id is 1.
std::uint64_t NextObjectId() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

} // namespace

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(&scene), id_(NextObjectId()), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const bool now = activeSelf_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    // The children's flags depend on this one and their own, so when it has not changed the whole
    // subtree is already right and the walk stops.
    if (now == activeInHierarchy_) {
        return;
    }
    // Stored before the children are visited, because each of them reads its parent's flag.
    activeInHierarchy_ = now;
    if (now) {
        scene_->WakeSubtree(*this);
    }
    for (GameObject* child : children_) {
        child->RefreshActiveInHierarchy();
    }
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) {
        return;
    }
    // The walk starts at the new parent itself, so making an object its own parent is refused as
    // well.
    for (const GameObject* up = parent; up != nullptr; up = up->parent_) {
        if (up == this) {
            platform::Log::Warning("GameObject '" + name +
                                   "': cannot become a child of its own descendant '" + parent->name + "'");
            return;
        }
    }
    if (parent != nullptr && parent->scene_ != scene_) {
        platform::Log::Warning("GameObject '" + name + "': parent '" + parent->name +
                               "' belongs to another scene");
        return;
    }
    // Read while the old parent is still in place; after the move the same calls would answer for
    // the new one.
    const glm::vec3 worldPosition = transform_.Position();
    const glm::quat worldRotation = transform_.Rotation();
    DetachFromParent();
    parent_ = parent;
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
    }
    transform_.ParentChanged();
    // Position and rotation are restored, but not scale: under a parent of another scale the
    // object changes its size in the world.
    if (worldPositionStays) {
        transform_.SetPosition(worldPosition);
        transform_.SetRotation(worldRotation);
    }
    RefreshActiveInHierarchy();
}

// Leaves the active flag as it was; SetParent refreshes it once the new parent is set. Later
// siblings move down one index.
void GameObject::DetachFromParent() {
    if (parent_ != nullptr) {
        std::erase(parent_->children_, this);
        parent_ = nullptr;
        transform_.ParentChanged();
    }
}

GameObject* GameObject::GetChild(std::size_t index) const {
    if (index >= children_.size()) {
        platform::Log::Warning("GameObject '" + name + "': no child " + std::to_string(index) + " (it has " +
                               std::to_string(children_.size()) + ")");
        return nullptr;
    }
    return children_[index];
}

GameObject* GameObject::Find(const std::string& childPath) const {
    const GameObject* current = this;
    std::size_t begin = 0;
    while (current != nullptr && begin <= childPath.size()) {
        // For "a/b" the first round looks up "a" and sets begin to 2, the second looks up "b" and
        // ends the loop. Among children of the same name the first is taken, without going back to
        // try another when the rest of the path is missing below it.
        const std::size_t slash = childPath.find('/', begin);
        const std::string part =
            childPath.substr(begin, slash == std::string::npos ? std::string::npos : slash - begin);
        const GameObject* next = nullptr;
        for (const GameObject* child : current->children_) {
            if (child->name == part) {
                next = child;
                break;
            }
        }
        current = next;
        if (slash == std::string::npos) {
            break;
        }
        begin = slash + 1;
    }
    return current == this ? nullptr : const_cast<GameObject*>(current);
}

void GameObject::Attach(std::unique_ptr<Component> component, std::uint32_t kind) {
    // Owner and kind are set before Register, so the scene receives a component that can already
    // reach its object and be looked up by class.
    component->owner_ = this;
    component->kind_ = kind;
    Component& ref = *component;
    components_.push_back(std::move(component));
    scene_->Register(ref);
}

void GameObject::RegisterOperation(const std::string& operationName, std::function<void()> operation,
                                   const Component* owner) {
    operations_.push_back({operationName, std::move(operation), owner});
}

bool GameObject::CallOperation(const std::string& operationName) {
    // Operations registered by a call wait for the next one; each call runs from its own copy, so that a
    // registration that moves the list cannot pull it away mid-call.
    const std::size_t count = operations_.size();
    bool any = false;
    // The second bound covers an operation that drops others and so shortens the list during the
    // loop.
    for (std::size_t i = 0; i < count && i < operations_.size(); ++i) {
        if (operations_[i].name == operationName && operations_[i].call) {
            any = true;
            const std::function<void()> call = operations_[i].call;
            call();
        }
    }
    if (!any) {
        platform::Log::Warning("GameObject '" + name + "': no operation named '" + operationName + "'");
    }
    return any;
}

// Goes by the name alone, so an entry with an empty function counts here, while CallOperation
// passes over it.
bool GameObject::HasOperation(const std::string& operationName) const {
    return std::any_of(operations_.begin(), operations_.end(),
                       [&](const Operation& operation) { return operation.name == operationName; });
}

void GameObject::DropOperationsOf(const Component* owner) {
    std::erase_if(operations_, [&](const Operation& operation) { return operation.owner == owner; });
}

} // namespace engine
