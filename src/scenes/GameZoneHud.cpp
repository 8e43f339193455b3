/*
 * Builds the run's interface and connects it to the scripts that drive it. BuildGameZoneHud makes
 * the UI object with its managers and layout, then the bars, sticks, buttons and low-mana notice,
 * storing widget pointers in the hero's and the UI's components. It needs `parts.hero` built
 * already, with its PlayerController and playerMovement. BuildGameZoneTransition uses `parts.ui`,
 * so it comes after BuildGameZoneHud. Nearly every widget is registered with the layout in three
 * places, for wide, tall and short windows.
 */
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
#include "scenes/GameZoneHudShape.h"
#include "scenes/GameZoneNotice.h"
#include "scenes/GameZoneParts.h"
#include "scenes/GameZoneTunables.h"
#include "scenes/UiBuilder.h"
#include "scenes/UiLayout.h"
#include "texts/btnClickSound.h"
#include "texts/textTranslator.h"

#include <memory>

using namespace GameZoneTunables;
using Assets::Scriptts::Models::Dictionary;

namespace {

// Bound while the program starts. Each function builds its shape on the first call, so the order
// in which source files are initialized does not matter.
const GameZoneHudShape& Wide = GameZoneHudShape::Wide();
const GameZoneHudShape& Tall = GameZoneHudShape::Tall();
const GameZoneHudShape& Short = GameZoneHudShape::Short();

// A widget placed by the shape of the window; `of` picks its place from a shape.
template <typename Widget> Widget& Shaped(UiLayout& layout, Widget& widget, UiPlace GameZoneHudShape::*of) {
    // The member pointer reads the same field from all three shapes: `&GameZoneHudShape::clockBar`
    // gives Wide.clockBar, Tall.clockBar and Short.clockBar. A new widget therefore needs just one
    // field, filled in for each shape.
    return layout.Short(layout.Add(widget, Wide.*of, Tall.*of), Short.*of);
}

engine::Label& ShapedText(engine::Scene& scene, UiLayout& layout, engine::GameObject& parent,
                          const std::string& name, GameZoneHudShape::Text GameZoneHudShape::*of,
                          const std::string& text, const glm::vec4& color = {1.0f, 1.0f, 1.0f, 1.0f}) {
    // The label is created with the wide place and font; the layout is then given the tall and
    // short ones. Unlike Shaped, this passes a font for those two shapes as well, since text has
    // to grow on small screens.
    const GameZoneHudShape::Text& wide = Wide.*of;
    const GameZoneHudShape::Text& tall = Tall.*of;
    return layout.Short(layout.Add(UiBuilder::Text(scene, &parent, name, wide.place, text, wide.font,
                                                   engine::TextAlignment::MiddleCenter, color),
                                   wide.place, tall.place, tall.font),
                        (Short.*of).place, (Short.*of).font);
}

// A bar with its "{0}/{1}" text over it.
engine::Slider& MeterWithText(engine::Scene& scene, UiLayout& layout, engine::GameObject& ui,
                              const std::string& name, GameZoneHudShape::Text GameZoneHudShape::*of,
                              const glm::vec4& color, engine::Label*& text) {
    const GameZoneHudShape::Text& wide = Wide.*of;
    // The bar takes only the place from each Text entry; the font is for the label over it.
    engine::Slider& bar = layout.Short(
        layout.Add(UiBuilder::Bar(scene, &ui, name, wide.place, color), wide.place, (Tall.*of).place),
        (Short.*of).place);
    // The label is a child of the bar and fills it in every shape, so it follows the bar and only
    // its font changes. Its address goes out through `text`, for the caller to keep and write the
    // numbers into.
    text = &layout.Short(
        layout.Add(UiBuilder::Text(scene, &bar.gameObject(), name + "Text", UiPlace::Fill(), "", wide.font),
                   UiPlace::Fill(), UiPlace::Fill(), (Tall.*of).font),
        UiPlace::Fill(), (Short.*of).font);
    return bar;
}

// The low-mana notice shows for a moment each time the trigger fires.
std::shared_ptr<const engine::AnimatorController> NoticeController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "LowManaNotice";
    controller->defaultState = "Hidden";
    // Hidden is the default state, so its event at time 0 also puts the notice away when the run
    // begins. Both event names end in the name given to the GameZoneNotice in BuildNotice, and the
    // two have to be changed together.
    controller->AddState("Hidden", 1.0f, true).AddEvent(0.0f, "HideLowMana");
    controller->AddState("Shown", NoticeSeconds, false).AddEvent(0.0f, "ShowLowMana");
    controller->AddTransition("Hidden", "Shown", "lowMana");
    // Lets a further failed cast re-enter Shown, so the notice stays for another full
    // NoticeSeconds instead of vanishing on the first one's time.
    controller->AddTransition("Shown", "Shown", "lowMana");
    controller->AddEndTransition("Shown", "Hidden");
    return controller;
}

// A button drawn as a picture, pressed by the keys and pad buttons of its action.
engine::Button& IconButton(engine::Scene& scene, UiLayout& layout, engine::GameObject& ui,
                           const std::string& name, UiPlace GameZoneHudShape::*of, engine::PictureId picture,
                           engine::ControlAction action, std::function<void()> onClick) {
    // The caption is empty because the picture stands in for it. The wide place is used for
    // creation, and Shaped registers all three.
    engine::Button& button = Shaped(
        layout, UiBuilder::MakeButton(scene, &ui, name, Wide.*of, "", IconTint, std::move(onClick)), of);
    // Used without a null check, so MakeButton has to put an Image on the button's object.
    button.gameObject().GetComponent<engine::Image>()->picture = picture;
    button.action = action;
    return button;
}

void BuildBars(engine::Scene& scene, UiLayout& layout, engine::GameObject& ui, PlayerController& hero,
               CommonUI& common) {
    // MeterWithText returns the bar and sets the hero's label pointer through its last argument,
    // so both halves of a meter are connected in one call.
    hero.healthBar = &MeterWithText(scene, layout, ui, "HealthBar", &GameZoneHudShape::health, HealthColor,
                                    hero.healthQuantity);
    hero.manaBar =
        &MeterWithText(scene, layout, ui, "ManaBar", &GameZoneHudShape::mana, ManaColor, hero.energyQuantity);
    common.clock = &Shaped(layout, UiBuilder::Bar(scene, &ui, "ClockBar", Wide.clockBar, ClockColor),
                           &GameZoneHudShape::clockBar);
    // Starts empty; CommonUI holds the pointer, as it does for the clock and experience bars.
    common.clockTime = &ShapedText(scene, layout, ui, "ClockText", &GameZoneHudShape::clock, "");
    common.playerExp = &Shaped(layout, UiBuilder::Bar(scene, &ui, "ExpBar", Wide.experience, ExpColor),
                               &GameZoneHudShape::experience);
}

engine::Label& PotionCount(engine::Scene& scene, UiLayout& layout, engine::Button& potion,
                           const std::string& name) {
    // Parented to the potion button, so its place is measured inside the button and moves with it
    // in every shape.
    return ShapedText(scene, layout, potion.gameObject(), name, &GameZoneHudShape::potionCount, "0");
}

void BuildButtons(GameZoneParts& parts, engine::GameObject& ui, PlayerController& hero, CommonUI& common,
                  playerResourcesManager& resources) {
    engine::Scene& scene = parts.scene;
    UiLayout& layout = *parts.layout;
    // The click handlers hold `common` and `resources` by reference. Both are components of the UI
    // object that the buttons hang under, so they must not be removed from it while a button can
    // still be pressed.
    engine::Button& back =
        IconButton(scene, layout, ui, "BtnBack", &GameZoneHudShape::back, engine::PictureId::Back,
                   engine::ControlAction::Back, [&common] { common.BackToRestZone(); });
    back.gameObject().AddComponent<btnClickSound>();
    // ControlAction::None leaves this button without a key or pad button: it can only be pressed
    // on screen.
    engine::Button& exit =
        IconButton(scene, layout, ui, "BtnExit", &GameZoneHudShape::exit, engine::PictureId::Close,
                   engine::ControlAction::None, [&common] { common.ExitGame(); });
    exit.gameObject().AddComponent<btnClickSound>();
    // Kept in `parts` so that other builders can reach these two; the cast and potion buttons are
    // not stored there.
    parts.backButton = &back;
    parts.exitButton = &exit;

    IconButton(scene, layout, ui, "BtnCast", &GameZoneHudShape::cast, engine::PictureId::Cast,
               engine::ControlAction::Cast, [&resources] { resources.Shoot(); });
    engine::Button& health = IconButton(scene, layout, ui, "BtnHealthPotion", &GameZoneHudShape::healthPotion,
                                        engine::PictureId::HealthPotion, engine::ControlAction::HealthPotion,
                                        [&resources] { resources.UseHealthPotion(); });
    // The hero's script gets the count label, while the press itself goes to `resources`.
    hero.healthPotions = &PotionCount(scene, layout, health, "HealthPotionCount");
    engine::Button& mana = IconButton(scene, layout, ui, "BtnManaPotion", &GameZoneHudShape::manaPotion,
                                      engine::PictureId::ManaPotion, engine::ControlAction::ManaPotion,
                                      [&resources] { resources.UseManaPotion(); });
    hero.energyPotions = &PotionCount(scene, layout, mana, "ManaPotionCount");
}

void BuildSticks(engine::Scene& scene, UiLayout& layout, engine::GameObject& ui, engine::GameObject& hero) {
    auto& move = Shaped(layout, UiBuilder::Stick(scene, &ui, "MoveJoystick", Wide.moveStick),
                        &GameZoneHudShape::moveStick);
    move.role = engine::StickRole::Move;
    // The hero must already carry playerMovement, as the result is not checked.
    hero.GetComponent<playerMovement>()->joystick = &move;
    auto& look = Shaped(layout, UiBuilder::Stick(scene, &ui, "LookJoystick", Wide.lookStick),
                        &GameZoneHudShape::lookStick);
    look.role = engine::StickRole::Look;
    // The look stick turns the spell's pivot, not the hero, so it changes where the bolt flies.
    // The pivot is found by the name BuildSpell gives it; without one the stick is still built but
    // steers nothing.
    if (engine::GameObject* pivot = hero.Find("SpellPivot")) {
        pivot->GetComponent<SmoothMouseLook>()->joystick = &look;
    }
}

void BuildNotice(engine::Scene& scene, UiLayout& layout, engine::GameObject& ui) {
    engine::Label& notice =
        ShapedText(scene, layout, ui, "LowManaNotice", &GameZoneHudShape::lowMana, "", NoticeColor);
    // The label is created with no text, and the translator supplies the words for this id.
    notice.gameObject().AddComponent<textTranslator>().wordId = Dictionary::OthersNoMana;
    // Left active so its text is written at the first start; the animator's hidden state hides it.
    auto& shower = ui.AddComponent<GameZoneNotice>();
    shower.name = "LowMana";
    shower.target = &notice.gameObject();
    // The animator and the GameZoneNotice sit on the UI object and not on the label, so switching
    // the label off does not switch off what has to show it again.
    ui.AddComponent<engine::Animator>().controller = NoticeController();
}

} // namespace

void BuildGameZoneHud(GameZoneParts& parts) {
    engine::GameObject& ui = parts.scene.CreateObject("UI");
    ui.tag = "UI";
    auto& common = ui.AddComponent<CommonUI>();
    auto& resources = ui.AddComponent<playerResourcesManager>();
    // Set before any of the builders below, since they dereference `parts.layout`.
    parts.layout = &ui.AddComponent<UiLayout>();
    // Dereferenced at once, so the hero has to exist with its PlayerController by now.
    auto& hero = *parts.hero->GetComponent<PlayerController>();
    BuildBars(parts.scene, *parts.layout, ui, hero, common);
    BuildSticks(parts.scene, *parts.layout, ui, *parts.hero);
    BuildButtons(parts, ui, hero, common, resources);
    BuildNotice(parts.scene, *parts.layout, ui);
    parts.ui = &ui;
}

// Drawn over everything: a black overlay that fades in on the way back.
void BuildGameZoneTransition(GameZoneParts& parts) {
    engine::GameObject& holder = parts.scene.CreateObject("Transition");
    // Begins fully transparent as well as inactive, so the fade starts from nothing.
    engine::Image& overlay = UiBuilder::Panel(parts.scene, &holder, "TransitionOverlay", UiPlace::Fill(),
                                              {0.0f, 0.0f, 0.0f, 0.0f});
    overlay.gameObject().SetActive(false);
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "Transition";
    controller->defaultState = "Clear";
    controller->AddState("Clear", 1.0f, true);
    controller->AddState("Closing", TransitionSeconds, false).AddEvent(0.0f, "ShowTransition");
    // No transition leaves Closing, so once "Start" fires the overlay does not go back to clear.
    controller->AddTransition("Clear", "Closing", "Start");
    auto& fade = holder.AddComponent<GameZoneNotice>();
    fade.name = "Transition";
    fade.target = &overlay.gameObject();
    fade.fade = &overlay;
    // The same length as the Closing state, so fade and state end together.
    fade.fadeSeconds = TransitionSeconds;
    auto& animator = holder.AddComponent<engine::Animator>();
    animator.controller = controller;
    // Gives CommonUI the animator on which the closing is started. This is why the HUD must be
    // built first.
    parts.ui->GetComponent<CommonUI>()->transition = &animator;
}
