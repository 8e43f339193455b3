/*
 * Keeps a local pose and derives world values from it on demand. Setters store the local value and
 * call MarkChanged, which gives out a new version and marks the subtree; Refresh later rebuilds
 * the marked matrices from the topmost marked ancestor downwards. World setters convert into the
 * parent's space and then go through the local setters, so that marking happens in one place. Code
 * that changes a local field directly must call MarkChanged too, or stale world values remain.
 */
#include "engine/Transform.h"

#include "engine/GameObject.h"
#include "platform/FloatBits.h"

namespace engine {

namespace {

// Single-threaded, like the rest of the engine; a version is never handed out twice.
std::uint64_t NextVersion() {
    static std::uint64_t counter = 0;
    // The first version is 1, which leaves 0 in inverseVersion_ to mean that no inverse has been
    // computed.
    return ++counter;
}

// Bitwise, so that -0 and +0 (or two NaNs) never count as the same value.
bool Same(const glm::vec3& a, const glm::vec3& b) {
    using platform::FloatBits;
    return FloatBits(a.x) == FloatBits(b.x) && FloatBits(a.y) == FloatBits(b.y) &&
           FloatBits(a.z) == FloatBits(b.z);
}

// A quaternion and its negation describe the same rotation but differ in bits, so swapping them
// counts as a change.
bool Same(const glm::quat& a, const glm::quat& b) {
    using platform::FloatBits;
    return FloatBits(a.x) == FloatBits(b.x) && FloatBits(a.y) == FloatBits(b.y) &&
           FloatBits(a.z) == FloatBits(b.z) && FloatBits(a.w) == FloatBits(b.w);
}

} // namespace

Transform::Transform(GameObject& owner) : owner_(&owner), version_(NextVersion()) {}

Transform* Transform::Parent() const {
    GameObject* parent = owner_->Parent();
    return parent != nullptr ? &parent->transform() : nullptr;
}

void Transform::SetLocalPosition(const glm::vec3& position) {
    // Setting what is already there changes nothing below.
    if (Same(localPosition_, position)) {
        return;
    }
    localPosition_ = position;
    MarkChanged();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    // Setting what is already there changes nothing below.
    if (Same(localRotation_, rotation)) {
        return;
    }
    localRotation_ = rotation;
    MarkChanged();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    // Setting what is already there changes nothing below.
    if (Same(localScale_, scale)) {
        return;
    }
    localScale_ = scale;
    MarkChanged();
}

void Transform::MarkChanged() {
    // Renewed even if the mark is already set, so that WorldVersion shows every change.
    version_ = NextVersion();
    // The subtree was marked and given new versions earlier. Refreshing anything below would have
    // refreshed this transform first and cleared its mark, so nothing below has been rebuilt
    // since.
    if (changed_) {
        return;
    }
    changed_ = true;
    for (GameObject* child : owner_->Children()) {
        child->transform().MarkChanged();
    }
}

void Transform::Refresh() const {
    if (!changed_) {
        return;
    }
    // The same products, in the same order, as walking the hierarchy from the root each time.
    if (const Transform* parent = Parent()) {
        // The parent goes first, so an unmarked transform never sits below a marked one;
        // MarkChanged relies on this when it stops early.
        parent->Refresh();
        world_ = parent->world_ * LocalMatrix();
        worldRotation_ = parent->worldRotation_ * localRotation_;
        lossyScale_ = parent->lossyScale_ * localScale_;
    } else {
        world_ = LocalMatrix();
        worldRotation_ = localRotation_;
        lossyScale_ = localScale_;
    }
    changed_ = false;
}

const glm::mat4& Transform::InverseWorldMatrix() const {
    Refresh();
    // Inverting is costly, so it happens once per version and only when somebody asks. Refresh has
    // to come first, as world_ may be out of date.
    if (inverseVersion_ != version_) {
        inverseWorld_ = glm::inverse(world_);
        inverseVersion_ = version_;
    }
    return inverseWorld_;
}

// Needs only the parent's matrix, so the transform's own stays unbuilt and marked.
glm::vec3 Transform::Position() const {
    const Transform* parent = Parent();
    if (parent == nullptr) {
        return localPosition_;
    }
    parent->Refresh();
    return glm::vec3(parent->world_ * glm::vec4(localPosition_, 1.0f));
}

void Transform::SetPosition(const glm::vec3& worldPosition) {
    const Transform* parent = Parent();
    // The parent's matrix must be invertible, so none of the scales above may be zero.
    SetLocalPosition(parent != nullptr
                         ? glm::vec3(parent->InverseWorldMatrix() * glm::vec4(worldPosition, 1.0f))
                         : worldPosition);
}

glm::quat Transform::Rotation() const {
    const Transform* parent = Parent();
    if (parent == nullptr) {
        return localRotation_;
    }
    parent->Refresh();
    return parent->worldRotation_ * localRotation_;
}

void Transform::SetRotation(const glm::quat& worldRotation) {
    const Transform* parent = Parent();
    // World rotation is parent times local, so the inverse of the parent's goes on the left.
    SetLocalRotation(parent != nullptr ? glm::inverse(parent->Rotation()) * worldRotation : worldRotation);
}

glm::vec3 Transform::LossyScale() const {
    const Transform* parent = Parent();
    if (parent == nullptr) {
        return localScale_;
    }
    parent->Refresh();
    // Multiplied axis by axis: parent (2, 2, 2) and local (1, 3, 1) give (2, 6, 2).
    return parent->lossyScale_ * localScale_;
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
    // This compares a squared length, so points closer than about 1e-6 units count as the same
    // position.
    if (glm::dot(offset, offset) < 1e-12f) {
        return;
    }
    const glm::vec3 forward = glm::normalize(offset);
    // The order of the operands matters: up +y crossed with forward +z gives right +x, as the axes
    // require.
    glm::vec3 right = glm::cross(worldUp, forward);
    if (glm::dot(right, right) < 1e-12f) {
        // Looking straight along the up axis: keep the current right axis as the reference.
        right = glm::cross(Up(), forward);
        // The object's own up axis can lie along the view too. An unrotated object looking
        // straight up takes +x as right and ends with -z as its up axis.
        if (glm::dot(right, right) < 1e-12f) {
            right = glm::vec3(1.0f, 0.0f, 0.0f);
        }
    }
    right = glm::normalize(right);
    // Both operands are unit length and at right angles, so the result needs no normalising.
    const glm::vec3 up = glm::cross(forward, right);
    SetRotation(glm::normalize(glm::quat_cast(glm::mat3(right, up, forward))));
}

void Transform::Rotate(const glm::vec3& eulerDegrees) {
    // Multiplying on the right turns the object about its own axes. Normalising keeps rounding
    // errors from building up over many small turns.
    SetLocalRotation(glm::normalize(localRotation_ * glm::quat(glm::radians(eulerDegrees))));
}

void Transform::Translate(const glm::vec3& worldDelta) {
    SetPosition(Position() + worldDelta);
}

glm::mat4 Transform::LocalMatrix() const {
    // Built column by column: the renderer asks for this for every object every frame.
    const glm::mat3 rotation = glm::mat3_cast(localRotation_);
    glm::mat4 matrix;
    // Scaling each rotation column equals translation times rotation times scale, so a point is
    // scaled first, then rotated, then moved.
    matrix[0] = glm::vec4(rotation[0] * localScale_.x, 0.0f);
    matrix[1] = glm::vec4(rotation[1] * localScale_.y, 0.0f);
    matrix[2] = glm::vec4(rotation[2] * localScale_.z, 0.0f);
    matrix[3] = glm::vec4(localPosition_, 1.0f);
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
    // Rotation only: position and scale are left out, so the direction keeps its length.
    return Rotation() * localDirection;
}

} // namespace engine
