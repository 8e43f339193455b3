/*
 * Measures engine frames on two scenes built in code. Scene benchmarks register a builder with
 * SceneManager, load it by name, tick past a warm-up and then time one fixed 1/60 s tick per
 * iteration; the last benchmark ticks nothing and times only a pass over the renderers. In the
 * crypt, the hero's component publishes its position through a shared variable that the monsters'
 * walk state reads. SceneManager is reset before and after each benchmark, so one scene does not
 * carry over into the next.
 */
#include "engine/Animator.h"
#include "engine/BoxCollider.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/CapsuleCollider.h"
#include "engine/CharacterController.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Joystick.h"
#include "engine/Label.h"
#include "engine/MeshRenderer.h"
#include "engine/RectTransform.h"
#include "engine/Rigidbody.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Slider.h"
#include "engine/SphereCollider.h"
#include "engine/Time.h"

#include <benchmark/benchmark.h>
#include <cmath>

using namespace engine;

namespace {

// HeroMove writes this on each update and WalkToHero reads it, so monsters need no lookup of the
// hero. Resetting SceneManager does not clear it.
glm::vec3 heroPosition{0.0f};

// The walk state: aim at the hero and close in at the monster's own height.
class WalkToHero : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator& animator) override {
        // Cached on entry so the per-frame update needs no component lookup. The update
        // dereferences it unchecked, so an object using this state must have a Rigidbody.
        body_ = animator.gameObject().GetComponent<Rigidbody>();
    }
    void OnStateUpdate(Animator& animator) override {
        Transform& t = animator.transform();
        t.LookAt(heroPosition);
        const glm::vec3 from = body_->Position();
        const glm::vec3 target(heroPosition.x, from.y, heroPosition.z);
        const glm::vec3 offset = target - from;
        const float distance = glm::length(offset);
        const float step = 2.0f * Time::DeltaTime();
        // At 1/60 s the step is about 0.033 units. A monster nearer than that lands exactly on the
        // target instead of overshooting, and the same test keeps a distance of zero away from the
        // division.
        body_->MovePosition(distance <= step ? target : from + offset / distance * step);
    }

private:
    Rigidbody* body_ = nullptr;
};

class HeroMove : public Component {
public:
    // Not owned. The builder has to set it before the first Update, which dereferences it
    // unchecked.
    Joystick* stick = nullptr;
    void Start() override { body_ = gameObject().GetComponent<CharacterController>(); }
    void Update() override {
        // Stored before SimpleMove, so walkers aim at where the hero stood before this move.
        heroPosition = transform().Position();
        const float angle = Time::Elapsed();
        // Elapsed seconds serve as radians, so the stick goes round once in about 6.28 s. The
        // written axes form a unit vector, which keeps the hero moving without any real input.
        stick->SetAxes(std::cos(angle), std::sin(angle));
        const glm::vec3 direction(stick->Horizontal(), 0.0f, stick->Vertical());
        body_->SimpleMove(direction * 0.6f);
    }

private:
    CharacterController* body_ = nullptr;
};

class Billboard : public Component {
public:
    void LateUpdate() override {
        if (Camera* camera = Camera::Main()) {
            // Looks along the camera's forward direction rather than at the camera itself, so all
            // bars face the same way wherever they stand. With no main camera the rotation is left
            // alone.
            transform().LookAt(transform().Position() + camera->transform().Forward());
        }
    }
};

class Reach : public Component {
public:
    // Enter and exit apply the same tag test, so colliders of other monsters never shift the
    // count.
    void OnTriggerEnter(Collider& other) override { inside += other.CompareTag("Player") ? 1 : 0; }
    void OnTriggerExit(Collider& other) override { inside -= other.CompareTag("Player") ? 1 : 0; }
    int inside = 0;
};

class SpawnPoint : public Component {
public:
    void Start() override {
        RegisterOperation("SpawnMonster", [this] { ++spawned; });
        // The repeat finds its operation by name, so this string must match the one registered
        // just before.
        InvokeRepeating("SpawnMonster", 0.5f, 3.0f);
    }
    int spawned = 0;
};

std::shared_ptr<AnimatorController> MonsterController() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Walk", 1.0f, true).AddBehaviour<WalkToHero>();
    controller->AddState("Attack", 1.2f, false).AddEvent(0.6f, "DoDamage");
    controller->AddTransition("Walk", "Attack", "Attack");
    controller->AddEndTransition("Attack", "Walk");
    return controller;
}

// Creates 229 objects: 159 for the room, camera, interface and hero, 30 for the monsters with
// their bars, and 40 spawn points. The stick has to exist before the hero, which keeps a pointer
// to it.
void BuildCrypt(Scene& s) {
    GameObject& floor = s.CreateObject("floor");
    // Half the one-unit thickness below zero, which puts the floor's top surface at y = 0.
    floor.transform().SetLocalPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().size = {60, 1, 60};
    for (int i = 0; i < 4; ++i) {
        GameObject& wall = s.CreateObject("wall");
        // Walls 0 and 1 stand at x = -30 and 30, walls 2 and 3 at z = -30 and 30, on the edges of
        // the 60 by 60 floor. Each is thin along the axis it is moved on.
        wall.transform().SetLocalPosition(
            {i < 2 ? (i == 0 ? -30.0f : 30.0f) : 0.0f, 1, i >= 2 ? (i == 2 ? -30.0f : 30.0f) : 0.0f});
        wall.AddComponent<BoxCollider>().size = i < 2 ? glm::vec3(1, 4, 60) : glm::vec3(60, 4, 1);
    }
    GameObject& camera = s.CreateObject("camera");
    camera.tag = "MainCamera";
    camera.transform().SetLocalPosition({-1, 8, -11.5f});
    camera.AddComponent<Camera>();

    GameObject& ui = s.CreateObject("UI");
    ui.tag = "UI";
    ui.AddComponent<RectTransform>().Stretch();
    GameObject& stickObject = s.CreateObject("stick", &ui);
    stickObject.AddComponent<RectTransform>().Place({0, 1}, {40, -40}, {200, 200}, {0, 1});
    Joystick& stick = stickObject.AddComponent<Joystick>();
    for (int i = 0; i < 50; ++i) {
        GameObject& panel = s.CreateObject("panel", &ui);
        // Ten columns and five rows: panel 37 is in column 7, row 3, at offset (140, 60). Steps of
        // 20 are smaller than the 120 by 40 panels, so neighbours overlap.
        panel.AddComponent<RectTransform>().Place(
            {0.5f, 0.5f}, {static_cast<float>(i % 10) * 20.0f, static_cast<float>(i / 10) * 20.0f},
            {120, 40});
        panel.AddComponent<Image>();
        GameObject& label = s.CreateObject("label", &panel);
        label.AddComponent<RectTransform>().Stretch(4);
        label.AddComponent<Label>().text = "Label";
        GameObject& button = s.CreateObject("button", &panel);
        button.AddComponent<RectTransform>().Place({1, 0.5f}, {-10, 0}, {30, 30});
        button.AddComponent<Button>();
    }

    GameObject& hero = s.CreateObject("hero");
    hero.tag = "Player";
    hero.transform().SetLocalPosition({0, 1, 0});
    hero.AddComponent<CharacterController>();
    hero.AddComponent<MeshRenderer>().primitive = PrimitiveType::Capsule;
    hero.AddComponent<HeroMove>().stick = &stick;

    const auto controller = MonsterController();
    for (int i = 0; i < 15; ++i) {
        GameObject& monster = s.CreateObject("monster");
        monster.tag = "Monster";
        // Fifteen steps of 0.42 rad make 6.3, just over a full turn, so the monsters are spread
        // almost evenly on a circle of radius 12.
        const float angle = static_cast<float>(i) * 0.42f;
        monster.transform().SetLocalPosition({12.0f * std::cos(angle), 1.0f, 12.0f * std::sin(angle)});
        monster.AddComponent<Rigidbody>().freezeRotation = true;
        monster.AddComponent<CapsuleCollider>();
        SphereCollider& reach = monster.AddComponent<SphereCollider>();
        // The capsule is the monster's body; this second collider is a trigger that feeds Reach.
        reach.isTrigger = true;
        reach.radius = 1.2f;
        monster.AddComponent<Reach>();
        monster.AddComponent<Animator>().controller = controller;
        // An empty handler under the name the Attack state's event uses, so the event has a
        // receiver but adds no game logic to the timing.
        monster.RegisterOperation(
            "DoDamage", [] {}, nullptr);
        monster.AddComponent<MeshRenderer>();
        GameObject& bar = s.CreateObject("healthBar", &monster);
        bar.transform().SetLocalPosition({0, 1.4f, 0});
        bar.AddComponent<Slider>().maxValue = 40;
        bar.AddComponent<Billboard>();
    }
    for (int i = 0; i < 40; ++i) {
        GameObject& point = s.CreateObject("spawnPoint");
        // Eight columns by five rows, 5 units apart: point 0 is at (-20, -10) and point 39 at (15,
        // 10).
        point.transform().SetLocalPosition(
            {static_cast<float>(i % 8) * 5.0f - 20.0f, 0, static_cast<float>(i / 8) * 5.0f - 10.0f});
        point.AddComponent<SpawnPoint>();
    }
}

class Spinner : public Component {
public:
    void Update() override {
        // Turns one radian per second about the local y axis. Turning the parent changes the world
        // matrices of its parts too, so the whole hierarchy has changed transforms in each frame.
        transform().SetLocalRotation(transform().LocalRotation() *
                                     glm::angleAxis(Time::DeltaTime(), glm::vec3(0, 1, 0)));
    }
};

// 500 groups with three parts each give 2,000 objects, of which the 1,500 parts have renderers.
// The groups fill 25 columns and 20 rows.
void BuildCrowd(Scene& s) {
    for (int i = 0; i < 500; ++i) {
        GameObject& group = s.CreateObject("group");
        group.transform().SetLocalPosition(
            {static_cast<float>(i % 25) * 2.0f, 0, static_cast<float>(i / 25) * 2.0f});
        group.AddComponent<Spinner>();
        for (int j = 0; j < 3; ++j) {
            GameObject& part = s.CreateObject("part", &group);
            part.transform().SetLocalPosition({0, static_cast<float>(j), 0});
            part.AddComponent<MeshRenderer>();
        }
    }
}

void RunScene(benchmark::State& state, const char* name, void (*build)(Scene&)) {
    SceneManager::Reset();
    SceneManager::RegisterBuilder(name, build);
    SceneManager::LoadScene(name);
    // Two seconds of game time outside the measurement let start-up work finish. Crypt monsters
    // cover about 4 of their 12 units meanwhile, so they are still walking when timing begins.
    for (int i = 0; i < 120; ++i) {
        SceneManager::Tick(1.0f / 60.0f);
    }
    for (auto _ : state) {
        SceneManager::Tick(1.0f / 60.0f);
    }
    // Read before the reset below, while the scene is still current.
    state.counters["objects"] = static_cast<double>(SceneManager::Current()->ObjectCount());
    SceneManager::Reset();
}

void BM_CryptFrame(benchmark::State& state) {
    RunScene(state, "Crypt", BuildCrypt);
}
BENCHMARK(BM_CryptFrame)->Unit(benchmark::kMicrosecond);

void BM_TwoThousandObjectsFrame(benchmark::State& state) {
    RunScene(state, "Crowd", BuildCrowd);
}
BENCHMARK(BM_TwoThousandObjectsFrame)->Unit(benchmark::kMicrosecond);

// What the front end does every frame: every visible renderer with its world matrix.
void BM_RendererWalk(benchmark::State& state) {
    SceneManager::Reset();
    SceneManager::RegisterBuilder("Crowd", BuildCrowd);
    SceneManager::LoadScene("Crowd");
    // Dereferenced straight after loading with no tick between, so this relies on LoadScene taking
    // effect at once.
    const Scene& scene = *SceneManager::Current();
    for (auto _ : state) {
        glm::mat4 sum(0.0f);
        for (const MeshRenderer* renderer : scene.Renderers()) {
            if (renderer->enabled && renderer->gameObject().ActiveInHierarchy()) {
                sum += renderer->DrawMatrix();
            }
        }
        // Consuming the sum stops the compiler from dropping the matrix work. Nothing ticks in
        // this loop, so each pass adds up the same 1,500 matrices.
        benchmark::DoNotOptimize(sum);
    }
    SceneManager::Reset();
}
BENCHMARK(BM_RendererWalk)->Unit(benchmark::kMicrosecond);

} // namespace
