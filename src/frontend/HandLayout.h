#pragma once

namespace engine {
class Scene;
} // namespace engine

namespace frontend {

// The left-handed layout: the sticks and the action buttons (cast, potions) change sides of the screen,
// mirrored about its middle; everything else stays.
class HandLayout {
public:
    // Mirrors the scene's sticks and action buttons when `leftHanded` differs from how they stand.
    void Apply(engine::Scene& scene, bool leftHanded);
    // A new scene stands as it was built.
    void Forget() { mirrored_ = false; }

private:
    bool mirrored_ = false;
};

} // namespace frontend
