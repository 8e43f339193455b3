#pragma once

#include <functional>

namespace engine {

class GameObject;
class Scene;

// A factory that builds a fresh copy of an object tree under a parent. An empty template builds nothing.
class Template {
public:
    using Factory = std::function<GameObject*(Scene&, GameObject& parent)>;

    Template() = default;
    explicit Template(Factory factory) : factory_(std::move(factory)) {}

    bool Empty() const { return !factory_; }
    // Prefer Scene::Instantiate, which also runs the creation handlers of the copy.
    GameObject* Build(Scene& scene, GameObject& parent) const {
        return factory_ ? factory_(scene, parent) : nullptr;
    }

private:
    Factory factory_;
};

} // namespace engine
