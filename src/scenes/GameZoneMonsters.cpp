/*
 * Builds one spawn template per monster look and stores it in the scene's parts, indexed by type.
 * Running a template assembles the whole monster: body collider, jointed figure, reach trigger,
 * health bar, animator, and the manager that is handed the pieces it works with. The look's strike
 * time goes to both the animator controller and the pose, which keeps damage and swing together.
 */
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/CapsuleCollider.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Rigidbody.h"
#include "engine/Scene.h"
#include "engine/Slider.h"
#include "engine/SphereCollider.h"
#include "model/MonsterTypes.h"
#include "run/BillBoard.h"
#include "run/MonsterManager.h"
#include "run/Walk.h"
#include "scenes/GameZone.h"
#include "scenes/GameZoneBarFill.h"
#include "scenes/GameZoneFigure.h"
#include "scenes/GameZoneLayers.h"
#include "scenes/GameZoneParts.h"
#include "scenes/GameZonePose.h"
#include "scenes/GameZoneTunables.h"

#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>

using namespace GameZoneTunables;

namespace {

// Walk to the hero, swing while the hero is in reach, fall when dead.
std::shared_ptr<const engine::AnimatorController> MonsterController(const MonsterLook& look) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Monster" + Assets::Scriptts::Models::ToString(look.type);
    controller->defaultState = "Walk";
    controller->AddState("Walk", 1.0f, true).AddBehaviour<Walk>();
    controller->AddState("Attack", look.attackSeconds, true).AddEvent(look.strikeAt, "DoDamage");
    controller->AddState("Death", CorpseSeconds, false);
    controller->AddTransition("Walk", "Attack", "Attack");
    controller->AddTransition("Attack", "Walk", "Walk");
    // Death can be entered from either other state, so a monster killed in mid-swing need not
    // return to Walk first.
    controller->AddAnyStateTransition("Death", "Death");
    // back() is the transition added just above, so nothing may be added between the two lines.
    // Without the flag, a Death trigger during Death could restart the fall.
    controller->transitions.back().canTransitionToSelf = false;
    return controller;
}

engine::GameObject* BuildMonster(engine::Scene& scene, engine::GameObject& parent, const MonsterLook& look,
                                 const std::shared_ptr<const engine::AnimatorController>& controller) {
    engine::GameObject& monster =
        scene.CreateObject("Monster" + Assets::Scriptts::Models::ToString(look.type), &parent);
    monster.tag = "Monster";
    // Feet on the floor while the root stands at the hero's centre height.
    const glm::vec3 bodyCentre{0.0f, look.size.y * 0.5f - BodyCentreY, 0.0f};

    auto& body = monster.AddComponent<engine::Rigidbody>();
    body.isKinematic = true;
    body.freezeRotation = true;
    auto& collider = monster.AddComponent<engine::CapsuleCollider>();
    collider.radius = look.size.x * 0.5f;
    collider.height = look.size.y;
    collider.center = bodyCentre;
    GameZoneLayers::Place(collider, GameZoneLayers::MonsterBody);
    GameZonePose& pose = BuildFigure(scene, monster, MonsterFigure(look.type), BodyCentreY);
    // Same values as the controller's Attack state and its DoDamage event; if they differed, the
    // blow would be seen at one moment and felt at another.
    pose.strikeAt = look.strikeAt;
    pose.attackSeconds = look.attackSeconds;

    // The reach needs its own collider because a collider has one layer: MonsterBody listens to
    // nothing, while MonsterReach meets the hero.
    engine::GameObject& reachObject = scene.CreateObject("Reach", &monster);
    auto& reach = reachObject.AddComponent<engine::SphereCollider>();
    reach.isTrigger = true;
    GameZoneLayers::Place(reach, GameZoneLayers::MonsterReach);

    engine::GameObject& bar = scene.CreateObject("HealthBar", &monster);
    // The figure's top is at size.y - BodyCentreY above the root, so the bar floats 0.45 over it
    // whatever the monster's height.
    bar.transform().SetLocalPosition({0.0f, look.size.y - BodyCentreY + 0.45f, 0.0f});
    bar.transform().SetLocalScale({MonsterBarWidth, 0.12f, 1.0f});
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.fillColor = HealthColor;
    bar.AddComponent<BillBoard>();
    auto& back = bar.AddComponent<engine::MeshRenderer>();
    back.color = {0.05f, 0.05f, 0.05f, 1.0f};
    back.emissive = 1.0f;
    // Only the depth shrinks, to 0.4; the back keeps the bar's full width and height.
    back.offset = glm::scale(glm::mat4{1.0f}, {1.0f, 1.0f, 0.4f});
    auto& fill = bar.AddComponent<engine::MeshRenderer>();
    fill.color = HealthColor;
    fill.emissive = 1.0f;
    auto& drawn = bar.AddComponent<GameZoneBarFill>();
    // Both renderers sit on the same object, so the fill is passed by pointer instead of being
    // looked up by type.
    drawn.slider = &slider;
    drawn.fill = &fill;

    monster.AddComponent<engine::Animator>().controller = controller;
    auto& manager = monster.AddComponent<MonsterManager>();
    manager.monsterType = look.type;
    manager.HealthBar = &bar;
    manager.reach = &reach;
    manager.slowSeconds = SlowSeconds;
    manager.slowestSpeedShare = SlowestSpeedShare;
    manager.bodyRadius = collider.radius;
    manager.crowdSpacing = CrowdSpacing;
    return &monster;
}

} // namespace

engine::Template GameZoneMonsterTemplate(MonsterTypes type) {
    for (const MonsterLook& look : MonsterLooks) {
        if (look.type == type) {
            auto controller = MonsterController(look);
            // The look is captured by copy and the controller by shared pointer, so the template
            // stands on its own and its monsters share one controller. A type with no look gets an
            // empty template.
            return engine::Template([look, controller](engine::Scene& scene, engine::GameObject& parent) {
                return BuildMonster(scene, parent, look, controller);
            });
        }
    }
    return {};
}

void BuildGameZoneMonsters(GameZoneParts& parts) {
    for (const MonsterLook& look : MonsterLooks) {
        // The enum value is the index, so it must stay below the array's size of 7.
        parts.monsters[static_cast<std::size_t>(look.type)] = GameZoneMonsterTemplate(look.type);
    }
}
