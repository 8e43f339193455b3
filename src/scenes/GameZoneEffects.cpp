#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/MeshRenderer.h"
#include "engine/Particles.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "run/WeaponController.h"
#include "scenes/GameZoneCameraShake.h"
#include "scenes/GameZoneDamageNumbers.h"
#include "scenes/GameZoneHitEffects.h"
#include "scenes/GameZoneHurt.h"
#include "scenes/GameZoneParts.h"
#include "scenes/GameZoneSpellTrail.h"
#include "scenes/GameZoneTunables.h"
#include "scenes/UiBuilder.h"

#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

using namespace GameZoneTunables;

namespace {

// The four sides of the screen: anchors and pivot of a band along each, and whether it runs across.
struct Side {
    glm::vec2 anchorMin;
    glm::vec2 anchorMax;
    glm::vec2 pivot;
    bool across;
};
constexpr std::array<Side, 4> Sides{{
    {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, true},
    {{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, true},
    {{0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, false},
    {{1.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.5f}, false},
}};
constexpr std::array<float, 3> EdgeBands{30.0f, 70.0f, 120.0f};

void BuildHurtEdge(engine::Scene& scene, engine::GameObject& ui, GameZoneHurt& hurt) {
    engine::GameObject& holder = UiBuilder::Node(scene, &ui, "HurtEdge", UiPlace::Fill());
    for (std::size_t band = 0; band < EdgeBands.size(); ++band) {
        for (std::size_t side = 0; side < Sides.size(); ++side) {
            engine::Image& panel =
                UiBuilder::Panel(scene, &holder, "HurtEdge" + std::to_string(band) + std::to_string(side),
                                 UiPlace::Fill(), HurtEdgeColor);
            panel.raycastTarget = false;
            auto* rect = panel.gameObject().GetComponent<engine::RectTransform>();
            const Side& s = Sides[side];
            rect->anchorMin = s.anchorMin;
            rect->anchorMax = s.anchorMax;
            rect->pivot = s.pivot;
            rect->anchoredPosition = {0.0f, 0.0f};
            rect->sizeDelta = s.across ? glm::vec2{0.0f, EdgeBands[band]} : glm::vec2{EdgeBands[band], 0.0f};
            panel.gameObject().SetActive(false);
            hurt.edge.push_back(&panel);
        }
    }
}

GameZoneDamageNumbers& BuildDamageNumbers(engine::Scene& scene, engine::GameObject& ui) {
    engine::GameObject& holder = UiBuilder::Node(scene, &ui, "DamageNumbers", UiPlace::Fill());
    auto& numbers = holder.AddComponent<GameZoneDamageNumbers>();
    for (std::size_t i = 0; i < GameZoneDamageNumbers::Count; ++i) {
        engine::Label& label = UiBuilder::Text(scene, &holder, "DamageNumber" + std::to_string(i),
                                               UiPlace::Canvas(0.0f, 0.0f, 240.0f, 48.0f), "", 30.0f);
        // Numbers float over every kind of floor and over the monsters themselves.
        label.outline = true;
        label.gameObject().SetActive(false);
        numbers.labels[i] = &label;
    }
    return numbers;
}

// A small bright core inside a soft halo, so the bolt reads as light rather than a ball.
void DressSpell(engine::GameObject& spell) {
    auto* core = spell.GetComponent<engine::MeshRenderer>();
    if (core != nullptr) {
        core->color = SpellCoreColor;
        core->offset = glm::scale(glm::mat4{1.0f}, glm::vec3{SpellRadius * 0.8f});
    }
    auto& halo = spell.AddComponent<engine::MeshRenderer>();
    halo.primitive = engine::PrimitiveType::Sphere;
    halo.color = SpellHaloColor;
    halo.emissive = 1.0f;
    halo.offset = glm::scale(glm::mat4{1.0f}, glm::vec3{SpellRadius * 1.6f});
}

} // namespace

void BuildGameZoneEffects(GameZoneParts& parts) {
    engine::Scene& scene = parts.scene;
    engine::GameObject& effects = scene.CreateObject("Effects");
    auto& sparks = effects.AddComponent<engine::Particles>();
    auto& hits = effects.AddComponent<GameZoneHitEffects>();
    hits.sparks = &sparks;
    auto& shake = parts.camera->AddComponent<GameZoneCameraShake>();
    hits.shake = &shake;

    auto& hurt = parts.ui->AddComponent<GameZoneHurt>();
    hurt.shake = &shake;
    BuildHurtEdge(scene, *parts.ui, hurt);
    hits.numbers = &BuildDamageNumbers(scene, *parts.ui);

    if (engine::GameObject* spell = parts.hero->Find("SpellPivot/Spell")) {
        DressSpell(*spell);
        auto& trail = spell->AddComponent<GameZoneSpellTrail>();
        trail.sparks = &sparks;
        trail.color = SpellColor;
        if (auto* weapon = spell->GetComponent<WeaponController>()) {
            weapon->onHit = [&hits](const SpellHit& hit) { hits.Show(hit); };
        }
    }
}
