#include "run/Crowd.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "run/MonsterManager.h"

#include <algorithm>
#include <cmath>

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

void Crowd::FindMembers(const engine::Scene& scene) {
    membersSerial_ = scene.Serial();
    made_ = scene.ComponentsMade();
    colliders_ = scene.Colliders().size();
    monsters_.clear();
    // Every monster's collider, in the scene's order; whether it takes part is asked at each look.
    for (engine::Collider* collider : scene.Colliders()) {
        if (const auto* monster = collider->gameObject().GetComponent<MonsterManager>()) {
            monsters_.push_back({collider, monster});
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
    members_.clear();
    filed_.clear();
    strays_.clear();
    for (const auto& [collider, monster] : monsters_) {
        widest_ = std::max(widest_, monster->bodyRadius);
        const auto index = static_cast<std::uint32_t>(members_.size());
        members_.push_back(collider);
        const glm::vec3 at = collider->gameObject().transform().Position();
        std::int32_t x = 0;
        std::int32_t z = 0;
        if (CellOf(at.x, x) && CellOf(at.z, z)) {
            filed_.push_back({Key(x, z), index, at.x, at.z, monster->bodyRadius});
        } else {
            strays_.push_back(index);
        }
    }
    std::sort(filed_.begin(), filed_.end());
}

void Crowd::Gather(const glm::vec3& at, float within) {
    const float span = within + widest_ + Slack;
    candidates_.clear();
    std::int32_t x0 = 0;
    std::int32_t x1 = 0;
    std::int32_t z0 = 0;
    std::int32_t z1 = 0;
    const bool bounded = CellOf(at.x - span, x0) && CellOf(at.x + span, x1) && CellOf(at.z - span, z0) &&
                         CellOf(at.z + span, z1);
    if (!bounded ||
        (static_cast<std::int64_t>(x1) - x0 + 1) * (static_cast<std::int64_t>(z1) - z0 + 1) > MostCells) {
        for (std::uint32_t i = 0; i < members_.size(); ++i) {
            candidates_.push_back(i);
        }
        return;
    }
    // Cells of one column follow each other in the filing, so each column is one run.
    for (std::int32_t x = x0; x <= x1; ++x) {
        const std::uint64_t last = Key(x, z1);
        const Filed first{Key(x, z0), 0, 0.0f, 0.0f, 0.0f};
        for (auto it = std::lower_bound(filed_.begin(), filed_.end(), first);
             it != filed_.end() && it->cell <= last; ++it) {
            const float dx = at.x - it->x;
            const float dz = at.z - it->z;
            const float most = within + it->body + Slack;
            if (dx * dx + dz * dz < most * most) {
                candidates_.push_back(it->member);
            }
        }
    }
    candidates_.insert(candidates_.end(), strays_.begin(), strays_.end());
    // Back into the scene's order, which the walker's sums follow.
    std::sort(candidates_.begin(), candidates_.end());
}

const std::vector<engine::Collider*>& Crowd::Around(const engine::Scene& scene, const glm::vec3& at,
                                                    float within) {
    if (!Current(scene)) {
        File(scene);
    }
    Gather(at, within);
    found_.clear();
    for (const std::uint32_t index : candidates_) {
        found_.push_back(members_[index]);
    }
    return found_;
}

bool Crowd::Meets(const engine::Collider& body, const glm::vec3& at, float radius) {
    return !body.isTrigger && engine::Physics::Overlaps(body, at, radius);
}
