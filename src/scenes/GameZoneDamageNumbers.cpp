/*
 * Shows hit numbers with a fixed ring of labels instead of making new ones. Show takes the next
 * slot, records where the hit landed and places its label at once. LateUpdate then ages the live
 * slots, places them again for the current camera and hides those whose time is up.
 */
#include "scenes/GameZoneDamageNumbers.h"

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Time.h"

#include <algorithm>

void GameZoneDamageNumbers::Show(const glm::vec3& world, const std::string& text, float fontSize,
                                 const glm::vec4& color) {
    if (!engine::Application::Presented()) {
        return;
    }
    const std::size_t index = next_;
    // The ring moves on even if this slot has no label. A seventeenth number within one lifetime
    // takes over the oldest slot.
    next_ = (next_ + 1) % Count;
    engine::Label* label = labels[index];
    if (label == nullptr) {
        return;
    }
    // Numbers close together lean apart, so a double shot reads as two.
    const float lean = static_cast<float>(static_cast<int>(index % 3) - 1) * 18.0f;
    // Slots 0, 1 and 2 drift by -18, 0 and 18 canvas units. Writing the whole record resets the
    // age of a reused slot.
    numbers_[index] = {world, {lean, 0.0f}, color, 0.0f, true};
    label->text = text;
    label->fontSize = fontSize;
    label->gameObject().SetActive(true);
    Place(index);
}

std::size_t GameZoneDamageNumbers::Showing() const {
    return static_cast<std::size_t>(
        std::count_if(numbers_.begin(), numbers_.end(), [](const Number& number) { return number.live; }));
}

void GameZoneDamageNumbers::Place(std::size_t index) {
    Number& number = numbers_[index];
    engine::Label* label = labels[index];
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) {
        return;
    }
    const float life = std::clamp(number.age / seconds, 0.0f, 1.0f);
    // Rises fast, then slows: at half its life a number has done three quarters of the way, 0.9 of
    // 1.2.
    const glm::vec3 at = number.world + glm::vec3{0.0f, rise * (1.0f - (1.0f - life) * (1.0f - life)), 0.0f};
    const glm::vec3 screen = camera->WorldToScreenPoint(at, engine::Screen::Size());
    // The drift is added after projection, so it looks equally wide near and far.
    const glm::vec2 canvas = engine::Canvas::WindowToCanvas({screen.x, screen.y}) + number.drift * life;
    auto* rect = label->gameObject().GetComponent<engine::RectTransform>();
    rect->Place({0.0f, 0.0f}, canvas, {240.0f, label->fontSize * 1.6f}, {0.5f, 0.5f});
    label->color = number.color;
    // Fades over the last third of its life.
    label->color.a = number.color.a * std::clamp((1.0f - life) * 3.0f, 0.0f, 1.0f);
    // A number with no positive depth is hidden but stays live, so it can come back when the
    // camera turns.
    label->gameObject().SetActive(screen.z > 0.0f);
}

void GameZoneDamageNumbers::LateUpdate() {
    if (!engine::Application::Presented()) {
        return;
    }
    const float dt = engine::Time::DeltaTime();
    for (std::size_t i = 0; i < Count; ++i) {
        Number& number = numbers_[i];
        if (!number.live || labels[i] == nullptr) {
            continue;
        }
        number.age += dt;
        if (number.age >= seconds) {
            number.live = false;
            labels[i]->gameObject().SetActive(false);
            continue;
        }
        Place(i);
    }
}
