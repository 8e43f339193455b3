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

// The monsters' bodies of one scene filed by where they stand on the ground, so that a walker looking for
// close neighbours meets only those near it however large the crowd is. Filed at a frame's first look and
// kept for the rest of that frame: monsters move in the physics phase, after the walks.
class Crowd {
public:
    // A walker's own body: where it stands, its ground radius and the gap it keeps, and how far its body
    // reaches below and above where it stands.
    struct Walker {
        glm::vec3 at{0.0f};
        float radius = 0.0f;
        float spacing = 0.0f;
        float below = 0.0f;
        float above = 0.0f;
        std::uint64_t id = 0;
    };
    // A live neighbour closer on the ground than the two radii plus the walker's gap.
    struct Neighbour {
        float dx = 0.0f;
        float dz = 0.0f;
        float distance = 0.0f;
        float wanted = 0.0f;
        std::uint64_t id = 0;
    };

    // At most `most` such neighbours whose bodies share heights with the walker's, nearest first and
    // equally near ones by id; bodies are upright on one floor, so the ground distance decides. Valid until
    // the next call.
    const std::vector<Neighbour>& Nearest(const engine::Scene& scene, const Walker& walker, std::size_t most);
    // How far a body reaches below and above where its object stands.
    static void Heights(const engine::Collider& body, float& below, float& above);

private:
    struct Filed {
        float x, z;
        float body;
        float low, high;
        std::uint64_t id;
        const MonsterManager* monster;
    };

    struct Member {
        engine::Collider* collider;
        const MonsterManager* monster;
        float below, above;
    };

    bool Current(const engine::Scene& scene) const;
    // Which colliders belong to monsters changes only when components join or colliders leave.
    void FindMembers(const engine::Scene& scene);
    void File(const engine::Scene& scene);
    // Files the bodies into a grid over the ground they cover, one cell after the other.
    void Grid();
    // Offers the bodies of rows row0 to row1 of one column; false once the whole column lies beyond the
    // bound.
    bool ScanColumn(std::int64_t column, std::int64_t row0, std::int64_t row1, const Walker& walker,
                    std::size_t most);
    void Consider(const Filed& other, const Walker& walker, std::size_t most);
    void Keep(const Neighbour& found, const MonsterManager& monster, std::size_t most);
    // The found ones' distances, from the squared ones they were ordered by.
    const std::vector<Neighbour>& Measured();

    std::uint64_t serial_ = 0;
    std::uint64_t frame_ = 0;
    std::size_t colliders_ = 0;
    std::uint64_t made_ = 0;
    std::uint64_t membersSerial_ = 0;
    std::vector<Member> monsters_;
    float widest_ = 0.0f;
    // Bodies in the ground grid, a cell's after the one before it, and where each cell's begin.
    std::vector<Filed> bodies_;
    std::vector<Filed> filed_;
    std::vector<std::uint32_t> starts_;
    std::vector<std::uint32_t> cellOf_;
    std::vector<std::uint32_t> cursor_;
    float cellSize_ = 0.0f;
    float left_ = 0.0f;
    float top_ = 0.0f;
    std::int64_t columns_ = 0;
    std::int64_t rows_ = 0;
    // Bodies that no cell holds, offered to every look.
    std::vector<Filed> strays_;
    std::vector<Neighbour> found_;
    // No body farther (squared, on the ground) than this can be kept: the last kept one's once the look is
    // full, before that the farthest any push reaches.
    float bound_ = 0.0f;
};
