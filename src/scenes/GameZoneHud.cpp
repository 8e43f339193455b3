#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Joystick.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Slider.h"
#include "model/Dictionary.h"
#include "run/CommonUI.h"
#include "run/PlayerController.h"
#include "run/SmoothMouseLook.h"
#include "run/playerMovement.h"
#include "run/playerResourcesManager.h"
#include "scenes/GameZoneNotice.h"
#include "scenes/GameZoneParts.h"
#include "scenes/GameZoneTunables.h"
#include "scenes/UiBuilder.h"
#include "texts/btnClickSound.h"
#include "texts/textTranslator.h"

#include <memory>

using namespace GameZoneTunables;
using Assets::Scriptts::Models::Dictionary;

namespace {

constexpr glm::vec2 kTopLeft{0.0f, 0.0f};
constexpr glm::vec2 kTop{0.5f, 0.0f};
constexpr glm::vec2 kTopRight{1.0f, 0.0f};
constexpr glm::vec2 kBottomLeft{0.0f, 1.0f};
constexpr glm::vec2 kBottom{0.5f, 1.0f};
constexpr glm::vec2 kBottomRight{1.0f, 1.0f};
constexpr glm::vec2 kCentre{0.5f, 0.5f};
constexpr float kRight = 1280.0f - SafeX;
constexpr float kBottomEdge = 720.0f - SafeY;

// A bar with its "{0}/{1}" text over it.
engine::Slider& MeterWithText(engine::Scene& scene, engine::GameObject& ui, const std::string& name, float y,
                              float height, const glm::vec4& color, engine::Label*& text) {
    engine::Slider& bar =
        UiBuilder::Bar(scene, &ui, name, UiPlace::Canvas(SafeX, y, 380.0f, height, kTopLeft), color);
    text = &UiBuilder::Text(scene, &bar.gameObject(), name + "Text", UiPlace::Fill(), "", height * 0.75f);
    return bar;
}

// The low-mana notice shows for a moment each time the trigger fires.
std::shared_ptr<const engine::AnimatorController> NoticeController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "LowManaNotice";
    controller->defaultState = "Hidden";
    controller->AddState("Hidden", 1.0f, true).AddEvent(0.0f, "HideLowMana");
    controller->AddState("Shown", NoticeSeconds, false).AddEvent(0.0f, "ShowLowMana");
    controller->AddTransition("Hidden", "Shown", "lowMana");
    controller->AddTransition("Shown", "Shown", "lowMana");
    controller->AddEndTransition("Shown", "Hidden");
    return controller;
}

// A button drawn as a picture, pressed by the keys and pad buttons of its action.
engine::Button& IconButton(engine::Scene& scene, engine::GameObject& ui, const std::string& name,
                           const UiPlace& place, engine::PictureId picture, engine::ControlAction action,
                           std::function<void()> onClick) {
    engine::Button& button = UiBuilder::MakeButton(scene, &ui, name, place, "", IconTint, std::move(onClick));
    button.gameObject().GetComponent<engine::Image>()->picture = picture;
    button.action = action;
    return button;
}

void BuildBars(engine::Scene& scene, engine::GameObject& ui, PlayerController& hero, CommonUI& common) {
    hero.healthBar = &MeterWithText(scene, ui, "HealthBar", SafeY, 30.0f, HealthColor, hero.healthQuantity);
    hero.manaBar = &MeterWithText(scene, ui, "ManaBar", SafeY + 38.0f, 24.0f, ManaColor, hero.energyQuantity);
    common.clock = &UiBuilder::Bar(scene, &ui, "ClockBar",
                                   UiPlace::Canvas(440.0f, SafeY, 400.0f, 18.0f, kTop), ClockColor);
    common.clockTime = &UiBuilder::Text(
        scene, &ui, "ClockText", UiPlace::Canvas(440.0f, SafeY + 20.0f, 400.0f, 36.0f, kTop), "", 30.0f);
    common.playerExp = &UiBuilder::Bar(
        scene, &ui, "ExpBar", UiPlace::Canvas(440.0f, kBottomEdge - 14.0f, 400.0f, 14.0f, kBottom), ExpColor);
}

void BuildButtons(GameZoneParts& parts, engine::GameObject& ui, PlayerController& hero, CommonUI& common,
                  playerResourcesManager& resources) {
    engine::Scene& scene = parts.scene;
    engine::Button& back = IconButton(
        scene, ui, "BtnBack", UiPlace::Canvas(kRight - 64.0f, SafeY, 64.0f, 64.0f, kTopRight),
        engine::PictureId::Back, engine::ControlAction::Back, [&common] { common.BackToRestZone(); });
    back.gameObject().AddComponent<btnClickSound>();
    engine::Button& exit =
        IconButton(scene, ui, "BtnExit", UiPlace::Canvas(kRight - 140.0f, SafeY, 64.0f, 64.0f, kTopRight),
                   engine::PictureId::Close, engine::ControlAction::None, [&common] { common.ExitGame(); });
    exit.gameObject().AddComponent<btnClickSound>();
    parts.backButton = &back;
    parts.exitButton = &exit;

    const UiPlace cast = UiPlace::Canvas(kRight - 360.0f, kBottomEdge - 150.0f, 150.0f, 150.0f, kBottomRight);
    IconButton(scene, ui, "BtnCast", cast, engine::PictureId::Cast, engine::ControlAction::Cast,
               [&resources] { resources.Shoot(); });
    const UiPlace healthPlace = UiPlace::Canvas(kRight - 96.0f, 330.0f, 96.0f, 96.0f, kBottomRight);
    engine::Button& health =
        IconButton(scene, ui, "BtnHealthPotion", healthPlace, engine::PictureId::HealthPotion,
                   engine::ControlAction::HealthPotion, [&resources] { resources.UseHealthPotion(); });
    hero.healthPotions = &UiBuilder::Text(scene, &health.gameObject(), "HealthPotionCount",
                                          UiPlace::In(60.0f, 60.0f, 36.0f, 36.0f), "0", 24.0f);
    const UiPlace manaPlace = UiPlace::Canvas(kRight - 206.0f, 330.0f, 96.0f, 96.0f, kBottomRight);
    engine::Button& mana =
        IconButton(scene, ui, "BtnManaPotion", manaPlace, engine::PictureId::ManaPotion,
                   engine::ControlAction::ManaPotion, [&resources] { resources.UseManaPotion(); });
    hero.energyPotions = &UiBuilder::Text(scene, &mana.gameObject(), "ManaPotionCount",
                                          UiPlace::In(60.0f, 60.0f, 36.0f, 36.0f), "0", 24.0f);
}

void BuildSticks(engine::Scene& scene, engine::GameObject& ui, engine::GameObject& hero) {
    auto& move =
        UiBuilder::Stick(scene, &ui, "MoveJoystick",
                         UiPlace::Canvas(SafeX + 20.0f, kBottomEdge - 240.0f, 240.0f, 240.0f, kBottomLeft));
    move.role = engine::StickRole::Move;
    hero.GetComponent<playerMovement>()->joystick = &move;
    auto& look = UiBuilder::Stick(
        scene, &ui, "LookJoystick",
        UiPlace::Canvas(kRight - 190.0f, kBottomEdge - 190.0f, 190.0f, 190.0f, kBottomRight));
    look.role = engine::StickRole::Look;
    if (engine::GameObject* pivot = hero.Find("SpellPivot")) {
        pivot->GetComponent<SmoothMouseLook>()->joystick = &look;
    }
}

void BuildNotice(engine::Scene& scene, engine::GameObject& ui) {
    engine::Label& notice =
        UiBuilder::Text(scene, &ui, "LowManaNotice", UiPlace::Canvas(440.0f, 250.0f, 400.0f, 70.0f, kCentre),
                        "", 48.0f, engine::TextAlignment::MiddleCenter, NoticeColor);
    notice.gameObject().AddComponent<textTranslator>().wordId = Dictionary::OthersNoMana;
    // Left active so its text is written at the first start; the animator's hidden state hides it.
    auto& shower = ui.AddComponent<GameZoneNotice>();
    shower.name = "LowMana";
    shower.target = &notice.gameObject();
    ui.AddComponent<engine::Animator>().controller = NoticeController();
}

} // namespace

void BuildGameZoneHud(GameZoneParts& parts) {
    engine::GameObject& ui = parts.scene.CreateObject("UI");
    ui.tag = "UI";
    auto& common = ui.AddComponent<CommonUI>();
    auto& resources = ui.AddComponent<playerResourcesManager>();
    auto& hero = *parts.hero->GetComponent<PlayerController>();
    BuildBars(parts.scene, ui, hero, common);
    BuildSticks(parts.scene, ui, *parts.hero);
    BuildButtons(parts, ui, hero, common, resources);
    BuildNotice(parts.scene, ui);
    parts.ui = &ui;
}

// Drawn over everything: a black overlay that fades in on the way back.
void BuildGameZoneTransition(GameZoneParts& parts) {
    engine::GameObject& holder = parts.scene.CreateObject("Transition");
    engine::Image& overlay = UiBuilder::Panel(parts.scene, &holder, "TransitionOverlay", UiPlace::Fill(),
                                              {0.0f, 0.0f, 0.0f, 0.0f});
    overlay.gameObject().SetActive(false);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Transition";
    controller->defaultState = "Clear";
    controller->AddState("Clear", 1.0f, true);
    controller->AddState("Closing", TransitionSeconds, false).AddEvent(0.0f, "ShowTransition");
    controller->AddTransition("Clear", "Closing", "Start");
    auto& fade = holder.AddComponent<GameZoneNotice>();
    fade.name = "Transition";
    fade.target = &overlay.gameObject();
    fade.fade = &overlay;
    fade.fadeSeconds = TransitionSeconds;
    auto& animator = holder.AddComponent<engine::Animator>();
    animator.controller = controller;
    parts.ui->GetComponent<CommonUI>()->transition = &animator;
}
