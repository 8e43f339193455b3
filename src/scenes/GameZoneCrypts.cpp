/*
 * Builds one inactive object for each entry of CryptLooks and adds it to the controller's zones.
 * The room is wrapped in a template held by GameZoneLook, whose function makes the floor, walls,
 * pillars and lights under the parent it is given. The spawn groups, one for each level up to
 * kLastCryptLevel, are made at once and listed in the zoneManager. parts.controller and
 * parts.monsters are read during the build, so both must be filled in before BuildGameZoneCrypts
 * runs.
 */
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/MeshRenderer.h"
#include "engine/Scene.h"
#include "run/sceneController.h"
#include "run/spawnerManager.h"
#include "run/zoneManager.h"
#include "scenes/GameZoneLayers.h"
#include "scenes/GameZoneLook.h"
#include "scenes/GameZoneOccluder.h"
#include "scenes/GameZoneParts.h"
#include "scenes/GameZoneTunables.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <string>
#include <vector>

using namespace GameZoneTunables;

namespace {

// A solid, drawn box: floor, wall or pillar; a wall unless placed otherwise.
engine::BoxCollider& Block(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                           const glm::vec3& centre, const glm::vec3& size, const glm::vec4& color,
                           engine::PrimitiveType shape = engine::PrimitiveType::Box, bool seeThrough = true) {
    engine::GameObject& block = scene.CreateObject(name, &parent);
    block.transform().SetLocalPosition(centre);
    auto& collider = block.AddComponent<engine::BoxCollider>();
    collider.size = size;
    GameZoneLayers::Place(collider, GameZoneLayers::Walls);
    auto& renderer = block.AddComponent<engine::MeshRenderer>();
    renderer.primitive = shape;
    renderer.color = color;
    // The size goes to the collider and to this matrix, not to the transform. The two must stay
    // equal, or what is drawn and what blocks would differ.
    renderer.offset = glm::scale(glm::mat4{1.0f}, size);
    if (seeThrough) {
        block.AddComponent<GameZoneOccluder>().renderer = &renderer;
    }
    return collider;
}

// halfSize runs from the centre to the inner face of a wall. With halfSize 10 and a thickness of
// 1, the north wall is centred at z = 10.5 and its inner face is at 10.
void BuildRoom(engine::Scene& scene, engine::GameObject& crypt, const CryptLook& look) {
    const float h = look.halfSize;
    const float t = WallThickness;
    // The floor box is 1 high and centred at -0.5, so its top is at y = 0, where the walls begin.
    // It reaches out under the walls, and Place moves it off the Walls layer that Block gave it.
    GameZoneLayers::Place(Block(scene, crypt, "Floor", {0.0f, -0.5f, 0.0f},
                                {2.0f * h + 2.0f * t, 1.0f, 2.0f * h + 2.0f * t}, look.floor,
                                engine::PrimitiveType::Box, false),
                          GameZoneLayers::Floor);
    const float y = WallHeight * 0.5f;
    Block(scene, crypt, "WallNorth", {0.0f, y, h + t * 0.5f}, {2.0f * h + 2.0f * t, WallHeight, t},
          look.wall);
    Block(scene, crypt, "WallSouth", {0.0f, y, -h - t * 0.5f}, {2.0f * h + 2.0f * t, WallHeight, t},
          look.wall);
    // The north and south walls already fill the corners, so these two are just 2 * halfSize long
    // and meet them without overlapping.
    Block(scene, crypt, "WallEast", {h + t * 0.5f, y, 0.0f}, {t, WallHeight, 2.0f * h}, look.wall);
    Block(scene, crypt, "WallWest", {-h - t * 0.5f, y, 0.0f}, {t, WallHeight, 2.0f * h}, look.wall);
}

// Pillars stand close along the side walls, outside the paths from the spawn points to the middle.
void BuildPillars(engine::Scene& scene, engine::GameObject& crypt, const CryptLook& look) {
    const float x = look.halfSize - 1.5f;
    for (int i = 0; i < look.pillarsPerSide; ++i) {
        // Spreads the pillars evenly from 4 inside one end wall to 4 inside the other: halfSize 12
        // and three pillars give z = -8, 0 and 8. The max keeps a single pillar from dividing by
        // zero; it then stands at the first place.
        const float z = -look.halfSize + 4.0f +
                        static_cast<float>(i) * (2.0f * look.halfSize - 8.0f) /
                            static_cast<float>(std::max(1, look.pillarsPerSide - 1));
        // The pillars are drawn round, but their collider is still a box with this size, so its
        // corners block too.
        const glm::vec3 size{0.9f, WallHeight, 0.9f};
        Block(scene, crypt, "PillarWest" + std::to_string(i), {-x, WallHeight * 0.5f, z}, size, look.pillar,
              engine::PrimitiveType::Cylinder);
        Block(scene, crypt, "PillarEast" + std::to_string(i), {x, WallHeight * 0.5f, z}, size, look.pillar,
              engine::PrimitiveType::Cylinder);
    }
}

// Makes one slanted light over the whole crypt at 0.6 of the look's intensity, and four torches at
// full intensity near the corners.
void BuildLights(engine::Scene& scene, engine::GameObject& crypt, const CryptLook& look) {
    engine::GameObject& sun = scene.CreateObject("Light", &crypt);
    sun.transform().SetLocalRotation(glm::angleAxis(glm::radians(60.0f), glm::vec3{1.0f, 0.0f, 0.0f}) *
                                     glm::angleAxis(glm::radians(-30.0f), glm::vec3{0.0f, 1.0f, 0.0f}));
    auto& light = sun.AddComponent<engine::Light>();
    light.color = look.light;
    light.intensity = look.lightIntensity * 0.6f;
    const float c = look.halfSize - 1.0f;
    const std::vector<glm::vec3> torches{{-c, 2.5f, c}, {c, 2.5f, c}, {-c, 2.5f, -c}, {c, 2.5f, -c}};
    for (std::size_t i = 0; i < torches.size(); ++i) {
        engine::GameObject& torch = scene.CreateObject("Torch" + std::to_string(i), &crypt);
        torch.transform().SetLocalPosition(torches[i]);
        auto& point = torch.AddComponent<engine::Light>();
        point.type = engine::Light::Type::Point;
        point.color = look.light;
        point.intensity = look.lightIntensity;
        // Far enough for each torch to reach the middle of the floor: with halfSize 10 the range
        // is 15 and the distance about 13.
        point.range = look.halfSize * 1.5f;
        auto& flame = torch.AddComponent<engine::MeshRenderer>();
        flame.primitive = engine::PrimitiveType::Sphere;
        flame.color = glm::vec4{look.light, 1.0f};
        flame.emissive = 1.0f;
        flame.offset = glm::scale(glm::mat4{1.0f}, glm::vec3{0.3f});
    }
}

// Five places along the north, west and east walls, none to the south. The order matters, because
// BuildSpawnGroup gives plan entry i the place i modulo 5.
std::vector<glm::vec3> SpawnPositions(const CryptLook& look) {
    const float e = look.halfSize - SpawnInset;
    return {{-e, BodyCentreY, e},
            {e, BodyCentreY, e},
            {0.0f, BodyCentreY, e},
            {-e, BodyCentreY, 0.0f},
            {e, BodyCentreY, 0.0f}};
}

std::vector<engine::Template> SpawnList(const GameZoneParts& parts, const std::vector<MonsterTypes>& kinds) {
    std::vector<engine::Template> list;
    list.reserve(kinds.size() + 1);
    for (MonsterTypes kind : kinds) {
        // The kind's enum value is the index into parts.monsters, so that array has to follow the
        // order of MonsterTypes.
        list.push_back(parts.monsters[static_cast<std::size_t>(kind)]);
    }
    // The spawner never draws the last of two or more entries; an empty one there lets every kind come.
    if (list.size() >= 2) {
        // Two kinds make a list of three, with both kinds ahead of the empty entry. A single kind
        // stays a list of one.
        list.emplace_back();
    }
    return list;
}

// Spawn groups are root objects: monsters sit three levels deep, which keeps their transforms cheap.
engine::GameObject& BuildSpawnGroup(GameZoneParts& parts, int crypt, int level, const CryptLook& look,
                                    const CryptPlan& plan) {
    engine::GameObject& group =
        parts.scene.CreateObject("Crypt" + std::to_string(crypt) + "Spawns" + std::to_string(level));
    group.SetActive(false);
    const auto positions = SpawnPositions(look);
    const auto c = static_cast<std::size_t>(crypt);
    const auto l = static_cast<std::size_t>(level);
    for (std::size_t i = 0; i < plan.size(); ++i) {
        // The paces multiply the delay, so a smaller pace spawns faster: a delay of 10 with a pace
        // of 0.8 and a surge pace of 0.5 becomes 4.
        const float pace = CryptPace[c][l] * (IsSurge(plan[i]) ? SurgePace[c][l] : 1.0f);
        const float delay = SpawnDelayAt(plan[i], level) * pace;
        // A delay of zero or less means that this entry has no spawner at this level.
        if (delay <= 0.0f) {
            continue;
        }
        engine::GameObject& point = parts.scene.CreateObject("Spawn" + std::to_string(i), &group);
        // The index i counts skipped entries as well, so an entry keeps its name and place at
        // every level. The sixth entry starts again at the first place.
        point.transform().SetLocalPosition(positions[i % positions.size()]);
        auto& spawner = point.AddComponent<spawnerManager>();
        spawner.MonstersToSpawn = SpawnList(parts, SpawnKindsAt(plan[i], level));
        spawner.spawnDelay = delay;
        // The start time comes straight from the plan; pace changes just the delay.
        spawner.spawnTime = plan[i].fromSecond;
    }
    return group;
}

} // namespace

void BuildGameZoneCrypts(GameZoneParts& parts) {
    constexpr auto plans = CryptPlans();
    for (int crypt = 0; crypt < static_cast<int>(CryptLooks.size()); ++crypt) {
        const CryptLook& look = CryptLooks[static_cast<std::size_t>(crypt)];
        engine::GameObject& object = parts.scene.CreateObject("Crypt" + std::to_string(crypt));
        object.SetActive(false);
        // The look is captured by value, so the function has its own copy and can run long after
        // this turn of the loop.
        object.AddComponent<GameZoneLook>().look =
            engine::Template([look](engine::Scene& scene, engine::GameObject& parent) {
                engine::GameObject& room = scene.CreateObject("Room", &parent);
                BuildRoom(scene, room, look);
                BuildPillars(scene, room, look);
                BuildLights(scene, room, look);
                return &room;
            });
        auto& manager = object.AddComponent<zoneManager>();
        manager.zoneId = crypt;
        for (int level = 0; level <= kLastCryptLevel; ++level) {
            // Pushed in level order, so the index in spawners is the level.
            manager.spawners.push_back(
                &BuildSpawnGroup(parts, crypt, level, look, plans[static_cast<std::size_t>(crypt)]));
        }
        parts.controller->zones.push_back(&object);
    }
}
