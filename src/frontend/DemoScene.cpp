/*
 * Builds a complete playable-looking scene in code, without any asset file. Build fills the scene
 * in three passes: the room with its lights, then the hero, monsters and camera, then the
 * interface under one root object. The passes share nothing but the scene, and the small helpers
 * above them create one object each and return the component that callers still want to adjust.
 * Register puts Build behind a scene name, so the scene manager can create the same scene on
 * demand.
 */
#include "frontend/DemoScene.h"

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Joystick.h"
#include "engine/Label.h"
#include "engine/Light.h"
#include "engine/MeshRenderer.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Slider.h"
#include "engine/Toggle.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace frontend {

namespace {

// The size goes into the renderer's offset matrix and not into the object's transform, so the
// object itself stays unscaled and a component added later, such as a torch's light, is not
// affected by the shape's size. The returned reference lets the caller set further fields, such as
// emissive.
engine::MeshRenderer& Shape(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                            engine::PrimitiveType type, const glm::vec3& position, const glm::vec3& size,
                            const glm::vec4& color) {
    engine::GameObject& object = scene.CreateObject(name, parent);
    object.transform().SetLocalPosition(position);
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.primitive = type;
    renderer.color = color;
    renderer.offset = glm::scale(glm::mat4(1.0f), size);
    return renderer;
}

// The anchor is handed to Place both as its first and its last argument, so callers give one point
// for the two. Widgets anchored at 1 on an axis therefore use negative offsets on it to move
// inwards.
engine::RectTransform& Widget(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                              const glm::vec2& anchor, const glm::vec2& position, const glm::vec2& size) {
    engine::GameObject& object = scene.CreateObject(name, parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.Place(anchor, position, size, anchor);
    return rect;
}

// Returns the label and not the object, so a call can end by setting the alignment or the colour.
engine::Label& Text(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                    const glm::vec2& anchor, const glm::vec2& position, const glm::vec2& size,
                    const std::string& text, float fontSize) {
    auto& label =
        Widget(scene, parent, name, anchor, position, size).gameObject().AddComponent<engine::Label>();
    label.text = text;
    label.fontSize = fontSize;
    return label;
}

// Image and button sit on the same object, so the picture and the area that triggers the action
// share one square rectangle of the given side.
engine::Button& PictureButton(engine::Scene& scene, engine::GameObject* parent, const std::string& name,
                              const glm::vec2& anchor, const glm::vec2& position, float side,
                              engine::PictureId picture, engine::ControlAction action) {
    engine::GameObject& object = Widget(scene, parent, name, anchor, position, {side, side}).gameObject();
    auto& image = object.AddComponent<engine::Image>();
    image.picture = picture;
    auto& button = object.AddComponent<engine::Button>();
    button.action = action;
    return button;
}

// The room is centred on the origin and reaches 12 units each way, so the floor measures 24 by 24.
// For shapes centred on their own origin, the floor's top lies at y 0 and the walls, centred at 2
// and 4 high, stand exactly on it.
void Room(engine::Scene& scene) {
    engine::GameObject& room = scene.CreateObject("Crypt");
    const float half = 12.0f;
    Shape(scene, &room, "Floor", engine::PrimitiveType::Box, {0.0f, -0.5f, 0.0f}, {2 * half, 1.0f, 2 * half},
          {0.36f, 0.33f, 0.30f, 1.0f});
    const glm::vec4 wall{0.42f, 0.40f, 0.45f, 1.0f};
    Shape(scene, &room, "WallNorth", engine::PrimitiveType::Box, {0, 2, half}, {2 * half, 4, 1}, wall);
    Shape(scene, &room, "WallSouth", engine::PrimitiveType::Box, {0, 2, -half}, {2 * half, 4, 1}, wall);
    Shape(scene, &room, "WallEast", engine::PrimitiveType::Box, {half, 2, 0}, {1, 4, 2 * half}, wall);
    Shape(scene, &room, "WallWest", engine::PrimitiveType::Box, {-half, 2, 0}, {1, 4, 2 * half}, wall);
    // The parity of i picks the side in x and its upper half the side in z, which gives the four
    // corners (-9, -9), (9, -9), (-9, 9) and (9, 9).
    for (int i = 0; i < 4; ++i) {
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * (half - 3.0f);
        const float z = (i < 2 ? -1.0f : 1.0f) * (half - 3.0f);
        Shape(scene, &room, "Pillar" + std::to_string(i), engine::PrimitiveType::Cylinder, {x, 2, z},
              {1, 4, 1}, {0.50f, 0.47f, 0.44f, 1.0f});
        // The factor 1.2 moves the flame from the pillar's 9 to 10.8 on both axes, which is
        // between the pillar and the corner and still inside the walls at 12.
        auto& flame = Shape(scene, &room, "Torch" + std::to_string(i), engine::PrimitiveType::Sphere,
                            {x * 1.2f, 2.6f, z * 1.2f}, glm::vec3(0.25f), {1.0f, 0.65f, 0.2f, 1.0f});
        flame.emissive = 1.0f;
        // The light is added to the flame's own object, so it shines from the place where the
        // glowing sphere is drawn.
        auto& light = flame.gameObject().AddComponent<engine::Light>();
        light.type = engine::Light::Type::Point;
        light.color = {1.0f, 0.62f, 0.3f};
        light.intensity = 1.4f;
        light.range = 11.0f;
    }
    engine::GameObject& moon = scene.CreateObject("Moon");
    // No position is set here, so the point given to LookAt also serves as the direction of the
    // light: mostly down, slightly towards +x and +z. The light's type is left at its default.
    moon.transform().LookAt({0.3f, -1.0f, 0.45f});
    auto& light = moon.AddComponent<engine::Light>();
    light.color = {0.55f, 0.6f, 0.8f};
    light.intensity = 0.7f;
}

// Hero, monsters and camera carry tags besides their names. A count of zero or less creates no
// monsters, but the hero and the camera are still made.
void Actors(engine::Scene& scene, int monsters) {
    engine::GameObject& hero = scene.CreateObject("Hero");
    hero.tag = "Player";
    Shape(scene, &hero, "Body", engine::PrimitiveType::Capsule, {0, 0.9f, 0}, {0.7f, 1.8f, 0.7f},
          {0.2f, 0.35f, 0.85f, 1.0f});
    Shape(scene, &hero, "Hat", engine::PrimitiveType::Cone, {0, 2.05f, 0}, {0.8f, 0.7f, 0.8f},
          {0.25f, 0.2f, 0.6f, 1.0f});
    for (int i = 0; i < monsters; ++i) {
        // Monsters are spread evenly by angle while the radius cycles through 4.0, 6.2 and 8.4, so
        // neighbours stand at different distances. With 15 monsters, number 5 stands at 120
        // degrees and radius 8.4.
        const float angle =
            glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(std::max(monsters, 1));
        const float radius = 4.0f + static_cast<float>(i % 3) * 2.2f;
        engine::GameObject& monster = scene.CreateObject("Monster" + std::to_string(i));
        monster.tag = "Monster";
        monster.transform().SetLocalPosition({radius * std::cos(angle), 0.0f, radius * std::sin(angle)});
        // The position is set first, because the direction to the centre depends on where the
        // monster stands.
        monster.transform().LookAt({0.0f, 0.0f, 0.0f});
        const glm::vec4 skin =
            i % 2 == 0 ? glm::vec4(0.85f, 0.83f, 0.75f, 1.0f) : glm::vec4(0.3f, 0.6f, 0.3f, 1.0f);
        Shape(scene, &monster, "Body", engine::PrimitiveType::Capsule, {0, 0.8f, 0}, {0.8f, 1.6f, 0.8f},
              skin);
        Shape(scene, &monster, "Head", engine::PrimitiveType::Sphere, {0, 1.85f, 0}, glm::vec3(0.55f), skin);
        auto& eyes = Shape(scene, &monster, "Eyes", engine::PrimitiveType::Box, {0, 1.9f, 0.25f},
                           {0.35f, 0.08f, 0.08f}, {1.0f, 0.2f, 0.1f, 1.0f});
        eyes.emissive = 1.0f;
        auto& bar = Shape(scene, &monster, "HealthBar", engine::PrimitiveType::Box, {0, 2.45f, 0},
                          {0.9f, 0.1f, 0.02f}, {0.9f, 0.1f, 0.1f, 1.0f});
        bar.emissive = 1.0f;
    }
    engine::GameObject& camera = scene.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    camera.transform().SetLocalPosition({0.0f, 11.0f, -13.0f});
    camera.transform().LookAt({0.0f, 0.0f, 1.0f});
    auto& lens = camera.AddComponent<engine::Camera>();
    lens.backgroundColor = {0.03f, 0.03f, 0.05f, 1.0f};
}

// Every widget is a child of one stretched root. The rows at the top left are spaced by hand:
// health covers 30 to 58, mana 66 to 88, and the level text starts at 96, so a taller bar means
// moving the rows below it.
void Interface(engine::Scene& scene) {
    engine::GameObject& ui = scene.CreateObject("UI");
    ui.tag = "UI";
    auto& root = ui.AddComponent<engine::RectTransform>();
    root.Stretch();
    Text(scene, &ui, "Timer", {0.5f, 0.0f}, {0, 24}, {240, 60}, "02:30", 44.0f);
    auto& health = Widget(scene, &ui, "HealthSlider", {0, 0}, {40, 30}, {360, 28})
                       .gameObject()
                       .AddComponent<engine::Slider>();
    health.value = 0.7f;
    auto& mana = Widget(scene, &ui, "ManaSlider", {0, 0}, {40, 66}, {360, 22})
                     .gameObject()
                     .AddComponent<engine::Slider>();
    mana.value = 0.45f;
    mana.fillColor = {0.15f, 0.35f, 0.95f, 1.0f};
    Text(scene, &ui, "Level", {0, 0}, {40, 96}, {360, 34}, "Nivel 3 · Daño 12", 24.0f).alignment =
        engine::TextAlignment::MiddleLeft;
    // This text holds accented letters and inverted punctuation, so the font must supply glyphs
    // beyond ASCII for it to show in full.
    Text(scene, &ui, "Notice", {0.5f, 0.0f}, {0, 90}, {700, 40}, "¡Atención! ¿Listo? Año, niño, señal", 28.0f)
        .color = {1.0f, 0.85f, 0.4f, 1.0f};
    PictureButton(scene, &ui, "BtnShoot", {1, 1}, {-60, -60}, 170, engine::PictureId::Cast,
                  engine::ControlAction::Cast);
    PictureButton(scene, &ui, "BtnHealthPotion", {1, 1}, {-250, -50}, 96, engine::PictureId::HealthPotion,
                  engine::ControlAction::HealthPotion);
    PictureButton(scene, &ui, "BtnManaPotion", {1, 1}, {-60, -250}, 96, engine::PictureId::ManaPotion,
                  engine::ControlAction::ManaPotion);
    // Uses the same anchor and offset as BtnHealthPotion, so the count is laid over that button.
    Text(scene, &ui, "HealthCount", {1, 1}, {-250, -50}, {40, 30}, "3", 22.0f);
    PictureButton(scene, &ui, "BtnBack", {1, 0}, {-40, 30}, 70, engine::PictureId::Back,
                  engine::ControlAction::Back);
    Widget(scene, &ui, "MoveStick", {0, 1}, {60, -60}, {220, 220})
        .gameObject()
        .AddComponent<engine::Joystick>()
        .role = engine::StickRole::Move;
    auto& sound = Widget(scene, &ui, "SoundToggle", {1, 0}, {-130, 30}, {60, 60}).gameObject();
    sound.AddComponent<engine::Toggle>().SetIsOnWithoutNotify(true);
}

} // namespace

void DemoScene::Build(engine::Scene& scene, int monsters) {
    Room(scene);
    Actors(scene, monsters);
    Interface(scene);
}

void DemoScene::Register(int monsters) {
    // The count is captured by value, because the builder is kept and may run long after Register
    // has returned.
    engine::SceneManager::RegisterBuilder(Name, [monsters](engine::Scene& scene) { Build(scene, monsters); });
}

} // namespace frontend
