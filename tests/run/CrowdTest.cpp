#include "RunFixture.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "model/Enemy.h"
#include "run/Crowd.h"
#include "run/MonsterManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

using Assets::Scriptts::Models::MonsterTypes;

namespace {

constexpr glm::vec3 Middle{10.0f, 0.9f, 10.0f};
constexpr float Spacing = 0.25f;

class CrowdTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        EnterCrypt();
        QuietCrypt();
    }
    // A monster standing still that far from the middle, at that angle on the ground and that high.
    MonsterManager& Place(float distance, float angle, float height = 0.0f) {
        return PlaceAt({distance * std::cos(angle), height, distance * std::sin(angle)});
    }
    MonsterManager& PlaceAt(const glm::vec3& offset) {
        MonsterManager& monster =
            SpawnMonster(MonsterTypes::UndeadShield, Middle + glm::vec3{0.0f, 50.0f, 0.0f});
        placed.push_back({&monster, offset});
        return monster;
    }
    // Everyone to their places at once: spawning runs frames, and the crowd walks in them.
    Crowd::Walker Settle(const MonsterManager& walker) {
        for (const Placed& p : placed) {
            p.monster->transform().SetPosition(Middle + p.offset);
        }
        Crowd::Walker self{Middle, walker.bodyRadius, Spacing, 0.0f, 0.0f, walker.gameObject().Id()};
        Crowd::Heights(*walker.gameObject().GetComponent<engine::Collider>(), self.below, self.above);
        return self;
    }
    struct Placed {
        MonsterManager* monster;
        glm::vec3 offset;
    };
    std::vector<Placed> placed;
};

std::vector<std::uint64_t> Ids(const std::vector<Crowd::Neighbour>& found) {
    std::vector<std::uint64_t> ids;
    for (const Crowd::Neighbour& n : found) {
        ids.push_back(n.id);
    }
    return ids;
}

TEST_F(CrowdTest, OnlyTheNearestLiveNeighboursOnTheWalkersFloorPushNearestFirstTiesById) {
    MonsterManager& walker = Place(0.0f, 0.0f);
    const float wanted = 2.0f * walker.bodyRadius + Spacing;
    std::vector<MonsterManager*> ring;
    // Ten around it, from close in to just inside its spacing; the last as near as the fourth, exactly.
    for (int i = 0; i < 9; ++i) {
        ring.push_back(&Place(wanted * (0.3f + 0.06f * static_cast<float>(i)),
                              i == 3 ? 0.0f : 0.6f * static_cast<float>(i)));
    }
    ring.push_back(&PlaceAt({0.0f, 0.0f, wanted * (0.3f + 0.06f * 3.0f)}));
    MonsterManager& dead = Place(0.05f, 1.0f);
    dead.enemy->CurrentHealth = 0;
    Place(0.1f, 2.0f, 8.0f);     // a floor up
    Place(wanted * 1.02f, 3.0f); // just clear of it
    const Crowd::Walker self = Settle(walker);

    Crowd crowd;
    const auto id = [&](int i) { return ring[static_cast<std::size_t>(i)]->gameObject().Id(); };
    const std::uint64_t tied[] = {std::min(id(3), id(9)), std::max(id(3), id(9))};
    const std::vector<std::uint64_t> nearest{id(0), id(1), id(2), tied[0], tied[1], id(4), id(5), id(6)};
    const auto& found = crowd.Nearest(Current(), self, 8);
    EXPECT_EQ(Ids(found), nearest);
    for (const Crowd::Neighbour& n : found) {
        EXPECT_NEAR(std::hypot(n.dx, n.dz), n.distance, 1e-5f);
        EXPECT_FLOAT_EQ(n.wanted, wanted);
    }
    // Everyone in reach when the cap allows it, and nobody with no room.
    EXPECT_EQ(crowd.Nearest(Current(), self, 20).size(), ring.size());
    EXPECT_TRUE(crowd.Nearest(Current(), self, 0).empty());
}

// Looks from inside a scattered pile, at its rim, just outside it and far off find what a look at everyone
// finds: the same nearest few in the same order, for a few caps.
TEST_F(CrowdTest, ALookFindsWhatALookAtEveryoneFinds) {
    MonsterManager& walker = Place(0.0f, 0.0f);
    for (int i = 1; i < 80; ++i) {
        const float f = static_cast<float>(i);
        Place(0.2f * std::sqrt(f) * (1.0f + 0.3f * std::sin(7.0f * f)), 2.39996f * f);
    }
    const Crowd::Walker self = Settle(walker);
    const auto everyone = [&](const Crowd::Walker& look, std::size_t most) {
        std::vector<std::pair<float, std::uint64_t>> near;
        for (const Placed& p : placed) {
            const glm::vec3 at = p.monster->transform().Position();
            const float dx = look.at.x - at.x;
            const float dz = look.at.z - at.z;
            const float wanted = look.radius + p.monster->bodyRadius + look.spacing;
            if (p.monster->gameObject().Id() != look.id && dx * dx + dz * dz < wanted * wanted) {
                near.emplace_back(dx * dx + dz * dz, p.monster->gameObject().Id());
            }
        }
        std::sort(near.begin(), near.end());
        std::vector<std::uint64_t> ids;
        for (std::size_t i = 0; i < std::min(most, near.size()); ++i) {
            ids.push_back(near[i].second);
        }
        return ids;
    };
    Crowd crowd;
    const glm::vec3 looks[] = {{0.0f, 0.0f, 0.0f},   {0.4f, 0.0f, -0.3f}, {1.9f, 0.0f, 0.2f},
                               {-2.6f, 0.0f, -1.1f}, {0.3f, 0.0f, 3.2f},  {40.0f, 0.0f, 0.0f}};
    for (const glm::vec3& offset : looks) {
        for (const std::size_t most : {1u, 3u, 8u, 20u}) {
            Crowd::Walker look = self;
            look.at = Middle + offset;
            EXPECT_EQ(Ids(crowd.Nearest(Current(), look, most)), everyone(look, most))
                << "looking from " << offset.x << ", " << offset.z << " for " << most;
        }
    }
}

} // namespace
