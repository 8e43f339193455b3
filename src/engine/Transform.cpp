#include "engine/Transform.h"

#include "engine/GameObject.h"

#include "platform/FloatBits.h"

#include <atomic>

namespace engine {

namespace {

std::uint64_t NextVersion() {
    static std::atomic<std::uint64_t> counter{0};
    return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

std::uint32_t Differ(float a, float b) {
    return platform::FloatBits(a) ^ platform::FloatBits(b);
}

// Bitwise, so that -0 and +0 (or two NaNs) never count as the same input.
bool Same(const glm::vec3& a, const glm::vec3& b) {
    return (Differ(a.x, b.x) | Differ(a.y, b.y) | Differ(a.z, b.z)) == 0;
}

bool Same(const glm::quat& a, const glm::quat& b) {
    return (Differ(a.x, b.x) | Differ(a.y, b.y) | Differ(a.z, b.z) | Differ(a.w, b.w)) == 0;
}

} // namespace

Transform* Transform::Parent() const {
    GameObject* parent = owner_->Parent();
    return parent != nullptr ? &parent->transform() : nullptr;
}

void Transform::Refresh() const {
    const Transform* parent = Parent();
    std::uint64_t parentVersion = 0;
    if (parent != nullptr) {
        parent->Refresh();
        parentVersion = parent->version_;
    }
    if (version_ != 0 && parent == seenParent_ && parentVersion == seenParentVersion_ &&
        Same(localPosition, seenPosition_) && Same(localRotation, seenRotation_) &&
        Same(localScale, seenScale_)) {
        return;
    }
    // The same products, in the same order, as walking the hierarchy from the root each time.
    if (parent != nullptr) {
        world_ = parent->world_ * LocalMatrix();
        worldRotation_ = parent->worldRotation_ * localRotation;
        lossyScale_ = parent->lossyScale_ * localScale;
    } else {
        world_ = LocalMatrix();
        worldRotation_ = localRotation;
        lossyScale_ = localScale;
    }
    seenPosition_ = localPosition;
    seenRotation_ = localRotation;
    seenScale_ = localScale;
    seenParent_ = parent;
    seenParentVersion_ = parentVersion;
    version_ = NextVersion();
}

std::uint64_t Transform::WorldVersion() const {
    Refresh();
    return version_;
}

const glm::mat4& Transform::InverseWorldMatrix() const {
    Refresh();
    if (inverseVersion_ != version_) {
        inverseWorld_ = glm::inverse(world_);
        inverseVersion_ = version_;
    }
    return inverseWorld_;
}

glm::vec3 Transform::Position() const {
    const Transform* parent = Parent();
    if (parent == nullptr) {
        return localPosition;
    }
    parent->Refresh();
    return glm::vec3(parent->world_ * glm::vec4(localPosition, 1.0f));
}

void Transform::SetPosition(const glm::vec3& worldPosition) {
    const Transform* parent = Parent();
    localPosition = parent != nullptr
                        ? glm::vec3(parent->InverseWorldMatrix() * glm::vec4(worldPosition, 1.0f))
                        : worldPosition;
}

glm::quat Transform::Rotation() const {
    const Transform* parent = Parent();
    if (parent == nullptr) {
        return localRotation;
    }
    parent->Refresh();
    return parent->worldRotation_ * localRotation;
}

void Transform::SetRotation(const glm::quat& worldRotation) {
    const Transform* parent = Parent();
    localRotation = parent != nullptr ? glm::inverse(parent->Rotation()) * worldRotation : worldRotation;
}

glm::vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    if (parent == nullptr) {
        return localScale;
    }
    parent->Refresh();
    return parent->lossyScale_ * localScale;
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
    Refresh();
    return world_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
    Refresh();
    return glm::vec3(world_ * glm::vec4(localPoint, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const {
    return glm::vec3(InverseWorldMatrix() * glm::vec4(worldPoint, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& localDirection) const {
    return Rotation() * localDirection;
}

} // namespace engine
