#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

// Position, rotation and scale of an object relative to its parent.
// World axes: x right, y up, z forward; a rotation of +90 degrees about y turns +z into +x.
// World values are derived once and kept until a local value here or above, or the parent, changes; the
// local fields are plain data, so every query compares them with what the kept values were made from.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    GameObject& gameObject() const { return *owner_; }
    // The parent's transform, null at the root.
    Transform* Parent() const;

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& worldPosition);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& worldRotation);
    // Product of the scales up the hierarchy (exact while no parent is rotated and non-uniformly scaled).
    glm::vec3 LossyScale() const;

    glm::vec3 Forward() const; // local +z in world space
    glm::vec3 Right() const;   // local +x
    glm::vec3 Up() const;      // local +y

    // Turns the object so that its forward axis points at the point; nothing happens when it is the
    // object's own position.
    void LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp = {0.0f, 1.0f, 0.0f});
    // Euler angles in degrees, applied z, x, y as the usual engines do, in local space.
    void Rotate(const glm::vec3& eulerDegrees);
    void Translate(const glm::vec3& worldDelta);

    glm::mat4 LocalMatrix() const;
    glm::mat4 WorldMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;
    glm::vec3 TransformDirection(const glm::vec3& localDirection) const;

    // Engine bookkeeping: changes whenever the world placement changes (never reused, never 0).
    std::uint64_t WorldVersion() const;

private:
    // Brings the kept world values up to date with the local fields here and above.
    void Refresh() const;
    const glm::mat4& InverseWorldMatrix() const;

    GameObject* owner_;
    // What the kept world values were derived from.
    mutable glm::vec3 seenPosition_{0.0f};
    mutable glm::quat seenRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 seenScale_{1.0f};
    mutable const Transform* seenParent_ = nullptr;
    mutable std::uint64_t seenParentVersion_ = 0;
    mutable std::uint64_t version_ = 0;
    mutable glm::mat4 world_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 lossyScale_{1.0f};
    mutable glm::mat4 inverseWorld_{1.0f};
    mutable std::uint64_t inverseVersion_ = 0;
};

} // namespace engine
