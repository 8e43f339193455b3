/*
 * Builds what the player sees when blows land: sparks, camera shake, damage numbers, a red screen
 * edge and a glowing bolt. BuildGameZoneEffects makes these parts and joins them by plain
 * pointers, with the sparks and the shake each shared by two users. A hit by the weapon goes
 * through onHit to GameZoneHitEffects, which holds the sparks, the shake and the numbers. The
 * camera, ui and hero in parts must exist first, and the bolt is dressed only if the hero already
 * has its spell object.
 */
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
#include <vector>

using namespace GameZoneTunables;

namespace {

// Distance from the screen edge to the inner side of each band, in canvas units. The values must
// rise, since a band starts where the one before ends: 0 to 30, 30 to 70, 70 to 120.
constexpr std::array<float, 3> EdgeBands{30.0f, 70.0f, 120.0f};

// A stretch of one axis of the screen: between two anchors plus offsets (canvas units), and the first band
// that covers it (EdgeBands.size() in the middle, which no band reaches).
struct EdgeSpan {
    // Anchors are fractions of the screen, 0 at the near edge and 1 at the far one. Equal anchors
    // give a strip of fixed depth; 0 and 1 give a stretch that follows the screen size.
    float anchorMin;
    float anchorMax;
    float from;
    float to;
    int band;
};

// Each band's own depth along the near edge, then the middle, then along the far edge.
std::vector<EdgeSpan> EdgeSpans() {
    // Three bands make seven spans, with the band numbers 0, 1, 2, 3, 2, 1, 0.
    std::vector<EdgeSpan> spans;
    const int bands = static_cast<int>(EdgeBands.size());
    for (int band = 0; band < bands; ++band) {
        const float outer = band > 0 ? EdgeBands[static_cast<std::size_t>(band) - 1] : 0.0f;
        spans.push_back({0.0f, 0.0f, outer, EdgeBands[static_cast<std::size_t>(band)], band});
    }
    spans.push_back({0.0f, 1.0f, EdgeBands.back(), -EdgeBands.back(), bands});
    // Counts down to keep going outwards. Offsets from the far edge are negative: -120 to -70,
    // then -70 to -30, then -30 to 0.
    for (int band = bands - 1; band >= 0; --band) {
        const float outer = band > 0 ? EdgeBands[static_cast<std::size_t>(band) - 1] : 0.0f;
        spans.push_back({1.0f, 1.0f, -EdgeBands[static_cast<std::size_t>(band)], -outer, band});
    }
    return spans;
}

// The red edge as a grid of pieces that do not overlap: overlapping bands cost the software renderer
// every pixel twice or three times.
void BuildHurtEdge(engine::Scene& scene, engine::GameObject& ui, GameZoneHurt& hurt) {
    engine::GameObject& holder = UiBuilder::Node(scene, &ui, "HurtEdge", UiPlace::Fill());
    const std::vector<EdgeSpan> spans = EdgeSpans();
    const int none = static_cast<int>(EdgeBands.size());
    hurt.edgeBands = none;
    for (std::size_t x = 0; x < spans.size(); ++x) {
        for (std::size_t y = 0; y < spans.size(); ++y) {
            const EdgeSpan& across = spans[x];
            const EdgeSpan& down = spans[y];
            // Leaves out the one piece in the middle of both axes, so the view stays clear: 7
            // times 7 less one is 48 panels.
            if (across.band == none && down.band == none) {
                continue;
            }
            engine::Image& panel =
                UiBuilder::Panel(scene, &holder, "HurtEdge" + std::to_string(x) + std::to_string(y),
                                 UiPlace::Fill(), HurtEdgeColor);
            panel.raycastTarget = false;
            // Rounded corners would leave holes where the pieces meet.
            panel.roundCorners = false;
            auto* rect = panel.gameObject().GetComponent<engine::RectTransform>();
            rect->anchorMin = {across.anchorMin, down.anchorMin};
            rect->anchorMax = {across.anchorMax, down.anchorMax};
            // With the pivot in the low corner, the position is simply where the span starts. The
            // size is added to the stretch between the anchors, so the middle span's -240 means
            // the screen's length less 120 at both ends.
            rect->pivot = {0.0f, 0.0f};
            rect->anchoredPosition = {across.from, down.from};
            rect->sizeDelta = {across.to - across.from, down.to - down.from};
            panel.gameObject().SetActive(false);
            // Both band numbers go along, because a piece can lie in one band across and another
            // band down.
            hurt.edge.push_back({&panel, across.band, down.band});
        }
    }
}

GameZoneDamageNumbers& BuildDamageNumbers(engine::Scene& scene, engine::GameObject& ui) {
    engine::GameObject& holder = UiBuilder::Node(scene, &ui, "DamageNumbers", UiPlace::Fill());
    auto& numbers = holder.AddComponent<GameZoneDamageNumbers>();
    // All labels are made here and kept hidden, one for each slot of the ring, so showing a number
    // creates no objects.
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
    // Looked up before the halo is added, so the renderer found here cannot be the halo.
    auto* core = spell.GetComponent<engine::MeshRenderer>();
    if (core != nullptr) {
        core->color = SpellCoreColor;
        core->offset = glm::scale(glm::mat4{1.0f}, glm::vec3{SpellRadius * 0.8f});
    }
    auto& halo = spell.AddComponent<engine::MeshRenderer>();
    halo.primitive = engine::PrimitiveType::Sphere;
    halo.color = SpellHaloColor;
    halo.emissive = 1.0f;
    // Twice as wide as the core's 0.8, and around the same centre.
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
    // One shake serves both hits and hurt, so the two compete by strength instead of both turning
    // the camera.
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
            // The callback holds a reference to hits, so that component must live as long as the
            // weapon may call it.
            weapon->onHit = [&hits](const SpellHit& hit) { hits.Show(hit); };
        }
    }
}
