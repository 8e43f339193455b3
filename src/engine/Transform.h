#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

// Position, rotation and scale of an object relative to its parent.
// World axes: x right, y up, z forward; a rotation of +90 degrees about y turns +z into +x.
// Every setter marks this transform and everything below it as changed; world values are derived once, on
// the first read after a change, and kept until the next.
class Transform {
public:
    explicit Transform(GameObject& owner);

    const glm::vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& position);
    const glm::quat& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& rotation);
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& scale);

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

    // Engine bookkeeping: changes whenever the world placement may have changed (never reused, never 0).
    std::uint64_t WorldVersion() const { return version_; }
    // Engine bookkeeping: the parent changed.
    void ParentChanged() { MarkChanged(); }

private:
    // Marks this transform and its subtree; a marked transform's subtree is always marked already.
    void MarkChanged();
    // Derives the world values from the parent's, once after a change.
    void Refresh() const;
    const glm::mat4& InverseWorldMatrix() const;

    GameObject* owner_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    std::uint64_t version_;
    mutable bool changed_ = true;
    mutable glm::mat4 world_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 lossyScale_{1.0f};
    mutable glm::mat4 inverseWorld_{1.0f};
    mutable std::uint64_t inverseVersion_ = 0;
};

} // namespace engine
