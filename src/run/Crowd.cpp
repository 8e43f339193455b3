#include "run/Crowd.h"

#include "engine/CapsuleCollider.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/PhysicsWorld.h"
#include "engine/Scene.h"
#include "run/MonsterManager.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// About a body and its spacing, so that a look covers a few cells.
constexpr float CellSize = 1.0f;
// Cells past this many from the origin are not filed.
constexpr float FarthestCell = 1.0e6f;
// A look wider than this many cells reads every member instead.
constexpr std::int64_t MostCells = 256;
// Room for rounding between the filed position and the walker's own distance sums.
constexpr float Slack = 1.0e-3f;

} // namespace

bool Crowd::Current(const engine::Scene& scene) const {
    // New colliders mid-frame (a spawn) or a new scene mean a new filing.
    return serial_ == scene.Serial() && frame_ == scene.FrameCount() &&
           colliders_ == scene.Colliders().size();
}

bool Crowd::CellOf(float coordinate, std::int32_t& cell) {
    const float scaled = std::floor(coordinate / CellSize);
    if (!(std::fabs(scaled) < FarthestCell)) {
        return false;
    }
    cell = static_cast<std::int32_t>(scaled);
    return true;
}

std::uint64_t Crowd::Key(std::int32_t x, std::int32_t z) {
    // Offset so that keys sort as the cells do, negative ones first.
    const auto column = static_cast<std::uint64_t>(static_cast<std::int64_t>(x) + 0x80000000LL);
    const auto row = static_cast<std::uint64_t>(static_cast<std::int64_t>(z) + 0x80000000LL);
    return column << 32 | row;
}

void Crowd::Heights(const engine::Collider& body, float& below, float& above) {
    const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(&body);
    if (capsule != nullptr && capsule->direction == 1) {
        // Upright: its length is what it covers, whichever way it faces.
        const float scale = std::fabs(body.transform().LossyScale().y);
        const float middle = capsule->center.y * scale;
        const float half = 0.5f * capsule->height * scale;
        below = half - middle;
        above = middle + half;
        return;
    }
    const engine::ColliderShape& shape = body.WorldShape();
    const float at = body.transform().Position().y;
    below = at - shape.boundsMin.y;
    above = shape.boundsMax.y - at;
}

void Crowd::FindMembers(const engine::Scene& scene) {
    membersSerial_ = scene.Serial();
    made_ = scene.ComponentsMade();
    colliders_ = scene.Colliders().size();
    monsters_.clear();
    // Every monster's collider, in the scene's order; whether it takes part is asked at each filing.
    for (engine::Collider* collider : scene.Colliders()) {
        if (const auto* monster = collider->gameObject().GetComponent<MonsterManager>()) {
            Member member{collider, monster, 0.0f, 0.0f};
            Heights(*collider, member.below, member.above);
            monsters_.push_back(member);
        }
    }
}

void Crowd::File(const engine::Scene& scene) {
    // A removal shrinks the collider list and a new component raises the count, so either shows.
    if (membersSerial_ != scene.Serial() || made_ != scene.ComponentsMade() ||
        colliders_ != scene.Colliders().size()) {
        FindMembers(scene);
    }
    serial_ = scene.Serial();
    frame_ = scene.FrameCount();
    widest_ = 0.0f;
    filed_.clear();
    strays_.clear();
    // Made once: every member's tag is compared at each filing.
    static const std::string monsterTag = "Monster";
    for (std::uint32_t index = 0; index < monsters_.size(); ++index) {
        const Member& member = monsters_[index];
        const engine::Collider& collider = *member.collider;
        if (collider.isTrigger || !engine::PhysicsWorld::Participates(collider) ||
            !collider.gameObject().CompareTag(monsterTag)) {
            continue;
        }
        const float radius = member.monster->bodyRadius;
        widest_ = std::max(widest_, radius);
        const glm::vec3 at = collider.gameObject().transform().Position();
        Filed body{0,
                   index,
                   at.x,
                   at.z,
                   radius,
                   at.y - member.below,
                   at.y + member.above,
                   collider.gameObject().Id(),
                   member.monster};
        std::int32_t x = 0;
        std::int32_t z = 0;
        if (CellOf(at.x, x) && CellOf(at.z, z)) {
            body.cell = Key(x, z);
            filed_.push_back(body);
        } else {
            strays_.push_back(body);
        }
    }
    std::sort(filed_.begin(), filed_.end());
}

void Crowd::Consider(const Filed& other, const Walker& walker, std::size_t most) {
    if (other.id == walker.id) {
        return;
    }
    const float dx = walker.at.x - other.x;
    const float dz = walker.at.z - other.z;
    const float wanted = walker.radius + other.body + walker.spacing;
    const float squared = dx * dx + dz * dz;
    if (!(squared < wanted * wanted) || walker.at.y - walker.below > other.high ||
        other.low > walker.at.y + walker.above || !other.monster->IsAlive()) {
        return;
    }
    const Neighbour found{dx, dz, std::sqrt(squared), wanted, other.id};
    const auto nearer = [](const Neighbour& a, const Neighbour& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.id < b.id;
    };
    if (found_.size() == most) {
        if (!nearer(found, found_.back())) {
            return;
        }
        found_.pop_back();
    }
    found_.insert(std::upper_bound(found_.begin(), found_.end(), found, nearer), found);
}

const std::vector<Crowd::Neighbour>& Crowd::Nearest(const engine::Scene& scene, const Walker& walker,
                                                    std::size_t most) {
    if (!Current(scene)) {
        File(scene);
    }
    found_.clear();
    if (most == 0) {
        return found_;
    }
    const float span = walker.radius + walker.spacing + widest_ + Slack;
    const glm::vec3& at = walker.at;
    std::int32_t x0 = 0;
    std::int32_t x1 = 0;
    std::int32_t z0 = 0;
    std::int32_t z1 = 0;
    const bool bounded = CellOf(at.x - span, x0) && CellOf(at.x + span, x1) && CellOf(at.z - span, z0) &&
                         CellOf(at.z + span, z1);
    if (!bounded ||
        (static_cast<std::int64_t>(x1) - x0 + 1) * (static_cast<std::int64_t>(z1) - z0 + 1) > MostCells) {
        for (const Filed& other : filed_) {
            Consider(other, walker, most);
        }
    } else {
        // Cells of one column follow each other in the filing, so each column is one run.
        for (std::int32_t x = x0; x <= x1; ++x) {
            const std::uint64_t last = Key(x, z1);
            Filed first{};
            first.cell = Key(x, z0);
            for (auto it = std::lower_bound(filed_.begin(), filed_.end(), first);
                 it != filed_.end() && it->cell <= last; ++it) {
                Consider(*it, walker, most);
            }
        }
    }
    for (const Filed& other : strays_) {
        Consider(other, walker, most);
    }
    return found_;
}
