#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace engine {
class RectTransform;
class Scene;
} // namespace engine

namespace frontend {

// The left-handed layout: the sticks and the action buttons (cast, potions) change sides of the screen,
// mirrored about its middle; everything else stays.
class HandLayout {
public:
    // Mirrors the scene's sticks and action buttons when `leftHanded` differs from how they stand, and
    // again any the scene placed anew since (its layout follows the window's shape).
    void Apply(engine::Scene& scene, bool leftHanded);
    // A new scene stands as it was built.
    void Forget();

private:
    struct Mirrored {
        engine::RectTransform* rect;
        // How the rect stood once mirrored: anchors min and max, pivot, position.
        glm::vec2 anchorMin;
        glm::vec2 anchorMax;
        glm::vec2 pivot;
        glm::vec2 position;
    };
    static Mirrored Mirror(engine::RectTransform& rect);
    static bool StandsAs(const Mirrored& mirrored);

    bool leftHanded_ = false;
    std::vector<Mirrored> mirrored_;
};

} // namespace frontend
