#include "engine/Transform.h"

#include "engine/GameObject.h"

namespace engine {

Transform* Transform::Parent() const {
    GameObject* parent = owner_->Parent();
    return parent != nullptr ? &parent->transform() : nullptr;
}

glm::vec3 Transform::Position() const {
    const Transform* parent = Parent();
    return parent != nullptr ? glm::vec3(parent->WorldMatrix() * glm::vec4(localPosition, 1.0f))
                             : localPosition;
}

void Transform::SetPosition(const glm::vec3& worldPosition) {
    const Transform* parent = Parent();
    localPosition = parent != nullptr
                        ? glm::vec3(glm::inverse(parent->WorldMatrix()) * glm::vec4(worldPosition, 1.0f))
                        : worldPosition;
}

glm::quat Transform::Rotation() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const glm::quat& worldRotation) {
    const Transform* parent = Parent();
    localRotation = parent != nullptr ? glm::inverse(parent->Rotation()) * worldRotation : worldRotation;
}

glm::vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->LossyScale() * localScale : localScale;
}

glm::vec3 Transform::Forward() const {
    return Rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
}
glm::vec3 Transform::Right() const {
    return Rotation() * glm::vec3(1.0f, 0.0f, 0.0f);
}
glm::vec3 Transform::Up() const {
    return Rotation() * glm::vec3(0.0f, 1.0f, 0.0f);
}

void Transform::LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
    const glm::vec3 offset = worldPoint - Position();
    if (glm::dot(offset, offset) < 1e-12f) {
        return;
    }
    const glm::vec3 forward = glm::normalize(offset);
    glm::vec3 right = glm::cross(worldUp, forward);
    if (glm::dot(right, right) < 1e-12f) {
        // Looking straight along the up axis: keep the current right axis as the reference.
        right = glm::cross(Up(), forward);
        if (glm::dot(right, right) < 1e-12f) {
            right = glm::vec3(1.0f, 0.0f, 0.0f);
        }
    }
    right = glm::normalize(right);
    const glm::vec3 up = glm::cross(forward, right);
    SetRotation(glm::normalize(glm::quat_cast(glm::mat3(right, up, forward))));
}

void Transform::Rotate(const glm::vec3& eulerDegrees) {
    localRotation = glm::normalize(localRotation * glm::quat(glm::radians(eulerDegrees)));
}

void Transform::Translate(const glm::vec3& worldDelta) {
    SetPosition(Position() + worldDelta);
}

glm::mat4 Transform::LocalMatrix() const {
    // Built column by column: the renderer asks for this for every object every frame.
    const glm::mat3 rotation = glm::mat3_cast(localRotation);
    glm::mat4 matrix;
    matrix[0] = glm::vec4(rotation[0] * localScale.x, 0.0f);
    matrix[1] = glm::vec4(rotation[1] * localScale.y, 0.0f);
    matrix[2] = glm::vec4(rotation[2] * localScale.z, 0.0f);
    matrix[3] = glm::vec4(localPosition, 1.0f);
    return matrix;
}

glm::mat4 Transform::WorldMatrix() const {
    const Transform* parent = Parent();
    return parent != nullptr ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
    return glm::vec3(WorldMatrix() * glm::vec4(localPoint, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const {
    return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(worldPoint, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& localDirection) const {
    return Rotation() * localDirection;
}

} // namespace engine
