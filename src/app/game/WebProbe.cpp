// What the page may ask the running game, as JSON: where a widget or a station is on the canvas, and the
// state of the scene and of the player's record. The browser tests drive the game through real touches
// and read the outcome here; a page could show the same.
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Haptics.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "frontend/web/PageProbe.h"
#include "model/GameManager.h"
#include "platform/Settings.h"
#include "scenes/LoopBot.h"

#include <sstream>
#include <string>

namespace {

using Assets::Scriptts::Models::GameManager;

std::ostream& Vector(std::ostream& out, const glm::vec3& v) {
    return out << '[' << v.x << ',' << v.y << ',' << v.z << ']';
}

// Drawable pixels; the page divides by its pixel ratio.
std::string Where(const engine::Scene& scene, const std::string& name) {
    const engine::GameObject* object = LoopBot::FindObject(scene, name);
    if (object == nullptr) {
        return "null";
    }
    std::ostringstream out;
    out << "{\"visible\":" << (LoopBot::IsVisible(scene, name) ? "true" : "false")
        << ",\"interactable\":" << (LoopBot::IsInteractable(scene, name) ? "true" : "false");
    if (const auto* rect = object->GetComponent<engine::RectTransform>()) {
        const engine::Rect window = engine::Canvas::CanvasToWindow(rect->CanvasRect());
        out << ",\"x\":" << window.Center().x << ",\"y\":" << window.Center().y << ",\"w\":" << window.width
            << ",\"h\":" << window.height << '}';
        return out.str();
    }
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        return "null";
    }
    const auto* collider = object->GetComponent<engine::Collider>();
    const glm::vec3 world =
        object->transform().TransformPoint(collider != nullptr ? collider->center : glm::vec3(0.0f));
    const glm::vec3 at = camera->WorldToScreenPoint(world, engine::Screen::Size());
    out << ",\"x\":" << at.x << ",\"y\":" << at.y << ",\"w\":0,\"h\":0}";
    return out.str();
}

std::string State(const engine::Scene& scene) {
    std::ostringstream out;
    out << "{\"scene\":\"" << engine::SceneManager::CurrentName() << '"';
    int monsters = 0;
    for (const engine::GameObject* monster : scene.FindGameObjectsWithTag("Monster")) {
        monsters += monster->ActiveInHierarchy() ? 1 : 0;
    }
    out << ",\"monsters\":" << monsters;
    if (const engine::GameObject* hero = scene.FindWithTag("Player")) {
        out << ",\"hero\":";
        Vector(out, hero->transform().Position());
        if (const engine::GameObject* spell = hero->Find("SpellPivot/Spell")) {
            out << ",\"spell\":";
            Vector(out, spell->transform().Position());
            out << ",\"aim\":";
            Vector(out, hero->Find("SpellPivot")->transform().Forward());
        }
    }
    if (const auto* player = GameManager::Player.get()) {
        out << ",\"language\":" << static_cast<int>(player->SelectedLanguage)
            << ",\"mana\":" << player->CurrentMana << ",\"exp\":" << player->CurrentExp
            << ",\"level\":" << player->Level;
    }
    out << ",\"vibration\":" << (engine::Haptics::Enabled() ? "true" : "false");
    out << ",\"music\":" << platform::Settings::Current().musicVolume << '}';
    return out.str();
}

// "state", or "where NAME" for a widget's or an object's place on the canvas.
std::string Answer(const std::string& query) {
    const engine::Scene* scene = engine::SceneManager::Current();
    if (scene == nullptr) {
        return "null";
    }
    return query.rfind("where ", 0) == 0 ? Where(*scene, query.substr(6)) : State(*scene);
}

// Linked into the program itself, so this runs before main.
[[maybe_unused]] const bool Registered = (frontend::PageProbe::Set(Answer), true);

} // namespace
