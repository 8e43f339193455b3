#pragma once

#include "engine/Component.h"
#include "scenes/GameZoneFigure.h"

#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace engine {
class Animator;
class GameObject;
class MeshRenderer;
class Transform;
} // namespace engine

class MonsterManager;

// Poses a figure's joints every frame from its animator's state: a walk cycle while it moves, the swing
// of a blow timed to the strike, the cast, a flinch and flash when its health drops, the fall of a corpse.
class GameZonePose : public engine::Component {
public:
    struct Paint {
        engine::MeshRenderer* renderer;
        glm::vec4 color;
        float glow;
    };

    static constexpr std::size_t JointCount = static_cast<std::size_t>(Joint::Count);
    std::array<engine::Transform*, JointCount> joints{};
    std::vector<Paint> paints;
    StrikeStyle strike = StrikeStyle::Chop;
    float strideDegrees = 25.0f;
    float hunchDegrees = 0.0f;
    float reachDegrees = 0.0f;
    // Metres covered by one step.
    float stride = 1.0f;
    // The blow lands this far into the attack state (the cast leaves at once).
    float strikeAt = 0.1f;
    // How long one attack state lasts.
    float attackSeconds = 1.0f;
    // Seconds a flinch and a flash last.
    float flinchSeconds = 0.25f;
    float flashSeconds = 0.14f;
    glm::vec4 flashColor{1.0f, 1.0f, 1.0f, 1.0f};

    engine::GameObject& JointObject(Joint joint) const;
    void Start() override;
    void LateUpdate() override;

    // A flinch and a flash of `color`; health drops start one on their own.
    void Struck(const glm::vec4& color);
    // 1 at the start of a flash, 0 once it is over.
    float Flash() const;
    float WalkWeight() const { return walkWeight; }

private:
    struct Angles {
        std::array<glm::vec3, JointCount> degrees{};
        glm::vec3 bodyShift{0.0f};
    };

    int Health() const;
    void WatchHealth();
    void Walk(Angles& angles, float dt);
    void Idle(Angles& angles) const;
    void Attack(Angles& angles, float t) const;
    void Fall(Angles& angles, float t) const;
    void Flinch(Angles& angles) const;
    void Apply(const Angles& angles);
    void Paint();

    engine::Animator* animator = nullptr;
    MonsterManager* monster = nullptr;
    std::array<glm::quat, JointCount> rest{};
    glm::vec3 bodyRest{0.0f};
    glm::vec3 lastPosition{0.0f};
    bool started = false;
    int lastHealth = -1;
    float phase = 0.0f;
    float walkWeight = 0.0f;
    float breath = 0.0f;
    float flinchLeft = 0.0f;
    float flashLeft = 0.0f;
    glm::vec4 flashing{1.0f};
};
