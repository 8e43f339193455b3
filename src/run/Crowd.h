#pragma once

#include <glm/vec3.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
class Collider;
class Scene;
} // namespace engine
class MonsterManager;

// The monsters' colliders of one scene filed by where their monsters stand on the ground, so that a walker
// looking for close neighbours meets only those near it however large the crowd is. Filed at a frame's
// first look and kept for the rest of that frame: monsters move in the physics phase, after the walks.
class Crowd {
public:
    // The monsters' colliders that stand less than `within` plus their own body's radius away on the ground,
    // in the scene's order: a superset of what a sphere overlap of that reach finds, so a caller tests the
    // volume (see Meets) only for the ones it would use. Valid until the next call.
    const std::vector<engine::Collider*>& Around(const engine::Scene& scene, const glm::vec3& at,
                                                 float within);
    // The sphere overlap's own test for one of them: it takes part, is not a trigger and meets the sphere.
    static bool Meets(const engine::Collider& body, const glm::vec3& at, float radius);

private:
    struct Filed {
        std::uint64_t cell;
        std::uint32_t member;
        float x, z;
        float body;
        bool operator<(const Filed& other) const {
            return cell != other.cell ? cell < other.cell : member < other.member;
        }
    };

    struct Member {
        engine::Collider* collider;
        const MonsterManager* monster;
    };

    bool Current(const engine::Scene& scene) const;
    // Which colliders belong to monsters changes only when components join or colliders leave.
    void FindMembers(const engine::Scene& scene);
    void File(const engine::Scene& scene);
    // The cell under a ground coordinate; false when it is too far out (or not a number) to file.
    static bool CellOf(float coordinate, std::int32_t& cell);
    static std::uint64_t Key(std::int32_t x, std::int32_t z);
    void Gather(const glm::vec3& at, float within);

    std::uint64_t serial_ = 0;
    std::uint64_t frame_ = 0;
    std::size_t colliders_ = 0;
    std::uint64_t made_ = 0;
    std::uint64_t membersSerial_ = 0;
    std::vector<Member> monsters_;
    float widest_ = 0.0f;
    std::vector<engine::Collider*> members_;
    std::vector<Filed> filed_;
    // Members that no cell holds, offered to every look.
    std::vector<std::uint32_t> strays_;
    std::vector<std::uint32_t> candidates_;
    std::vector<engine::Collider*> found_;
};
