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

// The finest cells: a fraction of a body, so that a look through a column of a pile meets few beyond the
// nearest.
constexpr float CellSize = 0.25f;
// Farther out than this from the origin a body is offered to every look instead of filed.
constexpr float Farthest = 1.0e6f;
// Room for rounding between a cell's bounds and the distances measured in it.
constexpr float Slack = 1.0e-3f;

} // namespace

bool Crowd::Current(const engine::Scene& scene) const {
    // New colliders mid-frame (a spawn) or a new scene mean a new filing.
    return serial_ == scene.Serial() && frame_ == scene.FrameCount() &&
           colliders_ == scene.Colliders().size();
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
    bodies_.clear();
    strays_.clear();
    // Made once: every member's tag is compared at each filing.
    static const std::string monsterTag = "Monster";
    for (const Member& member : monsters_) {
        const engine::Collider& collider = *member.collider;
        if (collider.isTrigger || !engine::PhysicsWorld::Participates(collider) ||
            !collider.gameObject().CompareTag(monsterTag)) {
            continue;
        }
        const float radius = member.monster->bodyRadius;
        widest_ = std::max(widest_, radius);
        const glm::vec3 at = collider.gameObject().transform().Position();
        const Filed body{
            at.x,          at.z, radius, at.y - member.below, at.y + member.above, collider.gameObject().Id(),
            member.monster};
        if (std::fabs(at.x) < Farthest && std::fabs(at.z) < Farthest) {
            bodies_.push_back(body);
        } else {
            strays_.push_back(body);
        }
    }
    Grid();
}

void Crowd::Grid() {
    filed_.clear();
    starts_.clear();
    columns_ = 0;
    rows_ = 0;
    if (bodies_.empty()) {
        return;
    }
    float right = bodies_.front().x;
    float bottom = bodies_.front().z;
    left_ = right;
    top_ = bottom;
    for (const Filed& body : bodies_) {
        left_ = std::min(left_, body.x);
        right = std::max(right, body.x);
        top_ = std::min(top_, body.z);
        bottom = std::max(bottom, body.z);
    }
    // About four cells a body, but never finer than a pile needs: a loose crowd then looks through a few
    // cells instead of many empty ones.
    const auto count = static_cast<float>(bodies_.size());
    const auto most = static_cast<std::int64_t>(std::max<std::size_t>(64, 4 * bodies_.size()));
    cellSize_ = std::max(CellSize, 0.5f * std::sqrt((right - left_) * (bottom - top_) / count));
    for (;;) {
        columns_ = static_cast<std::int64_t>((right - left_) / cellSize_) + 1;
        rows_ = static_cast<std::int64_t>((bottom - top_) / cellSize_) + 1;
        if (columns_ * rows_ <= most) {
            break;
        }
        cellSize_ *= 2.0f;
    }
    // Counted into place, so a cell keeps the scene's order.
    starts_.assign(static_cast<std::size_t>(columns_ * rows_ + 1), 0);
    cellOf_.resize(bodies_.size());
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        const auto column =
            std::min(columns_ - 1, static_cast<std::int64_t>((bodies_[i].x - left_) / cellSize_));
        const auto row = std::min(rows_ - 1, static_cast<std::int64_t>((bodies_[i].z - top_) / cellSize_));
        cellOf_[i] = static_cast<std::uint32_t>(column * rows_ + row);
        ++starts_[cellOf_[i] + 1];
    }
    for (std::size_t cell = 1; cell < starts_.size(); ++cell) {
        starts_[cell] += starts_[cell - 1];
    }
    filed_.resize(bodies_.size());
    cursor_.assign(starts_.begin(), starts_.end() - 1);
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        filed_[cursor_[cellOf_[i]]++] = bodies_[i];
    }
}

void Crowd::Consider(const Filed& other, const Walker& walker, std::size_t most) {
    const float dx = walker.at.x - other.x;
    const float dz = walker.at.z - other.z;
    const float squared = dx * dx + dz * dz;
    // Most candidates are farther than the last kept one or than any push reaches: the cheapest test first.
    if (squared > bound_ || other.id == walker.id) {
        return;
    }
    const float wanted = walker.radius + other.body + walker.spacing;
    if (!(squared < wanted * wanted) || walker.at.y - walker.below > other.high ||
        other.low > walker.at.y + walker.above) {
        return;
    }
    Keep(Neighbour{dx, dz, squared, wanted, other.id}, *other.monster, most);
}

void Crowd::Keep(const Neighbour& found, const MonsterManager& monster, std::size_t most) {
    // Ordered by the squared distance until the look is done.
    const auto nearer = [](const Neighbour& a, const Neighbour& b) {
        return a.distance < b.distance || (a.distance == b.distance && a.id < b.id);
    };
    const bool full = found_.size() == most;
    // Whether it lives is asked last: a blow turned back can kill a monster between two walkers' looks.
    if ((full && !nearer(found, found_.back())) || !monster.IsAlive()) {
        return;
    }
    // A full look drops its farthest: the new one takes its place and moves in from there.
    std::size_t place = found_.size();
    if (full) {
        --place;
    } else {
        found_.push_back(found);
    }
    Neighbour* kept = found_.data();
    for (; place > 0 && nearer(found, kept[place - 1]); --place) {
        kept[place] = kept[place - 1];
    }
    kept[place] = found;
    if (found_.size() == most) {
        bound_ = kept[most - 1].distance;
    }
}

bool Crowd::ScanColumn(std::int64_t column, std::int64_t row0, std::int64_t row1, const Walker& walker,
                       std::size_t most) {
    const float west = left_ + static_cast<float>(column) * cellSize_;
    const float east = left_ + static_cast<float>(column + 1) * cellSize_;
    const float across = std::max(std::max(west - walker.at.x, walker.at.x - east) - Slack, 0.0f);
    const float room = bound_ - across * across;
    if (room < 0.0f) {
        return false;
    }
    if (column < 0 || column >= columns_) {
        return true;
    }
    if (row0 > row1) {
        return true;
    }
    // The cells of one column follow each other in the filing, so a run of them is one stretch.
    const std::uint32_t end = starts_[static_cast<std::size_t>(column * rows_ + row1 + 1)];
    for (std::uint32_t i = starts_[static_cast<std::size_t>(column * rows_ + row0)]; i < end; ++i) {
        Consider(filed_[i], walker, most);
    }
    return true;
}

const std::vector<Crowd::Neighbour>& Crowd::Measured() {
    for (Neighbour& neighbour : found_) {
        neighbour.distance = std::sqrt(neighbour.distance);
    }
    return found_;
}

const std::vector<Crowd::Neighbour>& Crowd::Nearest(const engine::Scene& scene, const Walker& walker,
                                                    std::size_t most) {
    if (!Current(scene)) {
        File(scene);
    }
    found_.clear();
    found_.reserve(most);
    if (most == 0) {
        return found_;
    }
    // Nobody is pushed by a body farther than this on the ground.
    const float span = walker.radius + walker.spacing + widest_ + Slack;
    bound_ = span * span;
    for (const Filed& other : strays_) {
        Consider(other, walker, most);
    }
    const glm::vec3& at = walker.at;
    const float right = left_ + static_cast<float>(columns_) * cellSize_;
    const float bottom = top_ + static_cast<float>(rows_) * cellSize_;
    if (columns_ == 0 ||
        !(at.x > left_ - span && at.x < right + span && at.z > top_ - span && at.z < bottom + span)) {
        return Measured();
    }
    const auto column = static_cast<std::int64_t>(std::floor((at.x - left_) / cellSize_));
    // The rows within reach, the same for every column: cutting them per column by the bound waits on a
    // root and two divisions each time, which costs more than the few more bodies it turns away.
    const auto row0 =
        std::max<std::int64_t>(0, static_cast<std::int64_t>(std::floor((at.z - span - top_) / cellSize_)));
    const auto row1 =
        std::min(rows_ - 1, static_cast<std::int64_t>(std::floor((at.z + span - top_) / cellSize_)));
    // Its own column, then one on each side after the other outwards: the bound soon shrinks to the nearest
    // few found, and a side ends at the first column lying wholly beyond it.
    ScanColumn(column, row0, row1, walker, most);
    bool west = column > 0;
    bool east = column < columns_ - 1;
    for (std::int64_t off = 1; west || east; ++off) {
        west = west && column - off >= 0 && ScanColumn(column - off, row0, row1, walker, most);
        east = east && column + off < columns_ && ScanColumn(column + off, row0, row1, walker, most);
    }
    return Measured();
}
