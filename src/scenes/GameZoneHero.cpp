/*
 * Assembles the player's character and the camera that watches it. BuildGameZoneHero makes the
 * hero object, hangs the figure, the attack animator, the control scripts and the spell on it, and
 * stores it in `parts.hero`. BuildGameZoneCamera copies that pointer into its own components, so
 * it has to be called afterwards. The spell is one lasting child object that each attack moves out
 * and back, and its flight track finds it by path.
 */
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Camera.h"
#include "engine/CharacterController.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Scene.h"
#include "engine/SphereCollider.h"
#include "run/PlayerController.h"
#include "run/Player_Atack_Behaviour.h"
#include "run/Player_Iddle_Behaviour.h"
#include "run/SmoothMouseLook.h"
#include "run/WeaponController.h"
#include "run/cameraMovement.h"
#include "run/playerAttack.h"
#include "run/playerMovement.h"
#include "scenes/GameZoneFigure.h"
#include "scenes/GameZoneLayers.h"
#include "scenes/GameZoneParts.h"
#include "scenes/GameZonePose.h"
#include "scenes/GameZoneSeeThrough.h"
#include "scenes/GameZoneTunables.h"

#include <glm/gtc/matrix_transform.hpp>
#include <memory>

using namespace GameZoneTunables;

namespace {

// Looked up from the hero, which holds the animator, so it must match the object names given in
// BuildSpell.
constexpr const char* kSpellPath = "SpellPivot/Spell";
const glm::quat kNoTurn{1.0f, 0.0f, 0.0f, 0.0f};

// The bolt flies from the hero's hands to the end of its reach, then drops out of play.
engine::TransformTrack SpellFlight() {
    engine::TransformTrack track;
    track.target = kSpellPath;
    // The spell's own rotation is left alone, and kNoTurn only fills the keys. The keys are local
    // to the pivot, so the pivot's turn decides which way the bolt flies.
    track.animateRotation = false;
    // The third key comes 0.02 s after the bolt's full reach and shifts it sideways and in height
    // while it is still far out. The slide back to SpellRest then runs off the line of fire. The
    // times must keep rising, so SpellFlightSeconds + 0.02 has to stay below AttackSeconds.
    track.keys = {
        {0.0f, {0.0f, SpellHeight, SpellStart}, kNoTurn},
        {SpellFlightSeconds, {0.0f, SpellHeight, SpellReach}, kNoTurn},
        {SpellFlightSeconds + 0.02f, {SpellRest.x, SpellRest.y, SpellReach}, kNoTurn},
        {AttackSeconds, SpellRest, kNoTurn},
    };
    return track;
}

std::shared_ptr<const engine::AnimatorController> HeroController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Hero";
    controller->defaultState = "Idle";
    controller->floats["Speed"] = 0.0f;
    controller->AddState("Idle", 1.0f, true).AddBehaviour<Player_Iddle_Behaviour>();
    // The state lasts as long as the flight track, whose last key is also at AttackSeconds, so the
    // spell is back at rest when Idle returns.
    controller->AddState("Attack", AttackSeconds, false)
        .AddBehaviour<Player_Atack_Behaviour>()
        .AddEvent(AttackEndAt, "AttackEnd")
        .AddTrack(SpellFlight());
    // The trigger leads out of Idle only. Attack has no transition on it, so an attack plays to
    // its end.
    controller->AddTransition("Idle", "Attack", "Attack");
    controller->AddEndTransition("Attack", "Idle");
    return controller;
}

void BuildSpell(engine::Scene& scene, engine::GameObject& hero) {
    engine::GameObject& pivot = scene.CreateObject("SpellPivot", &hero);
    auto& look = pivot.AddComponent<SmoothMouseLook>();
    look.axes = SmoothMouseLook::RotationAxes::MouseX;
    look.sensitivityX = AimSensitivityX;
    look.sensitivityY = AimSensitivityY;

    engine::GameObject& spell = scene.CreateObject("Spell", &pivot);
    // The same place as the flight's last key, so the spell waits where every attack leaves it.
    spell.transform().SetLocalPosition(SpellRest);
    auto& volume = spell.AddComponent<engine::SphereCollider>();
    volume.isTrigger = true;
    volume.radius = SpellRadius;
    GameZoneLayers::Place(volume, GameZoneLayers::Spell);
    auto& glow = spell.AddComponent<engine::MeshRenderer>();
    glow.primitive = engine::PrimitiveType::Sphere;
    glow.color = SpellColor;
    glow.emissive = 1.0f;
    // Scaled by twice the collider's radius, so a change to SpellRadius resizes the drawn ball and
    // the trigger volume together.
    glow.offset = glm::scale(glm::mat4{1.0f}, glm::vec3{SpellRadius * 2.0f});
    spell.AddComponent<WeaponController>();
}

} // namespace

void BuildGameZoneHero(GameZoneParts& parts) {
    engine::GameObject& hero = parts.scene.CreateObject("Hero");
    hero.tag = "Player";
    hero.transform().SetLocalPosition(HeroStart);
    auto& body = hero.AddComponent<engine::CharacterController>();
    body.radius = HeroRadius;
    body.height = HeroHeight;
    GameZoneLayers::Place(body, GameZoneLayers::Hero);
    GameZonePose& pose = BuildFigure(parts.scene, hero, HeroFigure(), BodyCentreY);
    // The pose and the animator's Attack state share AttackSeconds, which keeps the body's strike
    // and the bolt in step.
    pose.attackSeconds = AttackSeconds;
    pose.strikeAt = 0.0f;
    pose.flashColor = HeroFlashColor;

    hero.AddComponent<engine::Animator>().controller = HeroController();
    hero.AddComponent<PlayerController>();
    hero.AddComponent<playerMovement>().runSpeed = RunSpeed;
    hero.AddComponent<playerAttack>();
    BuildSpell(parts.scene, hero);
    parts.hero = &hero;
}

void BuildGameZoneCamera(GameZoneParts& parts) {
    engine::GameObject& camera = parts.scene.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    const glm::vec3 heroAt = HeroStart;
    // Starts one unit to the side of the hero and 11.5 behind; the height is absolute, not added
    // to the hero's.
    camera.transform().SetLocalPosition({heroAt.x - 1.0f, CameraHeight, heroAt.z - 11.5f});
    camera.transform().SetLocalRotation(
        glm::angleAxis(glm::radians(CameraPitchDegrees), glm::vec3{1.0f, 0.0f, 0.0f}));
    camera.AddComponent<engine::Camera>().fieldOfView = CameraFieldOfView;
    camera.AddComponent<cameraMovement>().toFollow = parts.hero;
    camera.AddComponent<GameZoneSeeThrough>().hero = parts.hero;
    parts.camera = &camera;
}
