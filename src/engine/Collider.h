#pragma once

#include "engine/ColliderShape.h"
#include "engine/Component.h"
#include "engine/SceneLists.h"
#include "engine/Transform.h"
#include "platform/FloatBits.h"

#include <array>
#include <cstdint>
#include <string>

namespace engine {

class Rigidbody;

// A physics volume. Pairs in which at least one collider is a trigger report contact begin and end
// (OnTriggerEnter/Exit) to the components of both objects, and to the object of an attached rigid body
// in a parent; a pair counts while it overlaps and a trigger in it meets the other's layer. Colliders of
// the same object never pair. When a collider goes away (removed, deactivated, disabled) its open pairs
// end and the other side hears the exit. A frame's ends come before its begins, each in the order the
// pairs' colliders were made.
class Collider : public Component {
public:
    static constexpr int LayerCount = 32;
    static constexpr std::uint32_t AllLayers = 0xffffffffu;

    glm::vec3 center{0.0f}; // local
    bool isTrigger = false;
    // One of LayerCount layers (others count as layer 0), and for a trigger the layers it meets, one bit
    // each: pairs that no trigger in them listens for are never made.
    int layer = 0;
    std::uint32_t meets = AllLayers;
    std::uint32_t LayerBit() const { return layer >= 0 && layer < LayerCount ? 1u << layer : 1u; }

    bool CompareTag(const std::string& tag) const;
    // The nearest rigid body on this object or a parent.
    Rigidbody* AttachedRigidbody() const;
    // The volume in world space, through the object's transform; valid until the collider or a transform
    // above it changes.
    virtual const ColliderShape& WorldShape() const = 0;

    // Engine bookkeeping: the collider's place in the scene's registration order.
    std::uint64_t contactKey = 0;

protected:
    // The collider's own inputs to its shape, bit for bit.
    using ShapeFields = std::array<std::uint32_t, 8>;
    static std::uint32_t Bits(float value) { return platform::FloatBits(value); }

    // The shape `make` builds, kept and reused while the transform and `fields` stay the same: the physics
    // phase and every character move ask for every shape, and most volumes never move.
    template <typename Make> const ColliderShape& Kept(const ShapeFields& fields, Make make) const {
        const std::uint64_t version = transform().WorldVersion();
        if (version != shapeVersion_ || fields != shapeFields_) {
            shape_ = make();
            shapeVersion_ = version;
            shapeFields_ = fields;
        }
        return shape_;
    }

private:
    mutable ColliderShape shape_;
    mutable ShapeFields shapeFields_{};
    mutable std::uint64_t shapeVersion_ = 0;
    void Join(SceneLists& lists) override { contactKey = lists.Add<Collider>(*this); }
    void Leave(Scene& scene) override;
};

} // namespace engine
