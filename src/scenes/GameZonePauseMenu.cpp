#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "run/CommonUI.h"
#include "scenes/GameZoneParts.h"
#include "scenes/GameZonePause.h"
#include "scenes/GameZoneTunables.h"
#include "scenes/UiBuilder.h"
#include "texts/btnClickSound.h"

using namespace GameZoneTunables;

namespace {

constexpr glm::vec4 DimColor{0.0f, 0.0f, 0.0f, 0.6f};
constexpr glm::vec4 BoxColor{0.1f, 0.1f, 0.14f, 0.95f};
constexpr glm::vec4 YesColor{0.7f, 0.2f, 0.18f, 1.0f};
constexpr glm::vec4 NoColor{0.25f, 0.3f, 0.42f, 1.0f};
constexpr glm::vec2 Centre{0.5f, 0.5f};

engine::Button& MenuButton(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                           const UiPlace& place, const glm::vec4& color, HubCaption caption,
                           std::function<void()> onClick) {
    engine::Button& button = UiBuilder::CaptionButton(scene, &parent, name, place, color, caption, 34.0f);
    button.onClick.AddListener(std::move(onClick));
    button.gameObject().AddComponent<btnClickSound>();
    return button;
}

// A dimmed screen that takes every tap, with a box in the middle.
engine::GameObject& Dialog(engine::Scene& scene, engine::GameObject& ui, const std::string& name) {
    engine::Image& dim = UiBuilder::Panel(scene, &ui, name, UiPlace::Fill(), DimColor);
    UiBuilder::Panel(scene, &dim.gameObject(), name + "Box",
                     UiPlace::Canvas(390.0f, 210.0f, 500.0f, 300.0f, Centre), BoxColor);
    dim.gameObject().SetActive(false);
    return dim.gameObject();
}

void BuildPausePanel(engine::Scene& scene, engine::GameObject& ui, GameZonePause& pause) {
    engine::GameObject& panel = Dialog(scene, ui, "PausePanel");
    UiBuilder::Captioned(scene, &panel, "PauseTitle", UiPlace::Canvas(390.0f, 240.0f, 500.0f, 90.0f, Centre),
                         HubCaption::Paused, 64.0f);
    MenuButton(scene, panel, "BtnResume", UiPlace::Canvas(490.0f, 380.0f, 300.0f, 80.0f, Centre), NoColor,
               HubCaption::Resume, [&pause] { pause.Resume(); })
        .action = engine::ControlAction::Close;
    pause.pausePanel = &panel;
}

void BuildConfirmPanel(engine::Scene& scene, engine::GameObject& ui, GameZonePause& pause) {
    engine::GameObject& panel = Dialog(scene, ui, "ConfirmPanel");
    pause.question = &UiBuilder::Text(scene, &panel, "ConfirmQuestion",
                                      UiPlace::Canvas(390.0f, 240.0f, 500.0f, 100.0f, Centre), "", 44.0f);
    MenuButton(scene, panel, "BtnConfirmYes", UiPlace::Canvas(420.0f, 380.0f, 200.0f, 80.0f, Centre),
               YesColor, HubCaption::Yes, [&pause] { pause.Confirm(); });
    MenuButton(scene, panel, "BtnConfirmNo", UiPlace::Canvas(660.0f, 380.0f, 200.0f, 80.0f, Centre), NoColor,
               HubCaption::No, [&pause] { pause.Cancel(); })
        .action = engine::ControlAction::Close;
    pause.confirmPanel = &panel;
}

} // namespace

void BuildGameZonePauseMenu(GameZoneParts& parts) {
    engine::Scene& scene = parts.scene;
    engine::GameObject& ui = *parts.ui;
    auto& pause = ui.AddComponent<GameZonePause>();
    auto& common = *ui.GetComponent<CommonUI>();
    engine::Button& button = UiBuilder::MakeButton(
        scene, &ui, "BtnPause", UiPlace::Canvas(1280.0f - SafeX - 216.0f, SafeY, 64.0f, 64.0f, {1.0f, 0.0f}),
        "", IconTint, [&pause] { pause.Pause(); });
    button.gameObject().GetComponent<engine::Image>()->picture = engine::PictureId::Pause;
    button.gameObject().AddComponent<btnClickSound>();
    // The back and exit buttons ask first; a yes does what they did.
    parts.backButton->onClick.RemoveAllListeners();
    parts.backButton->onClick.AddListener(
        [&pause, &common] { pause.Ask(HubCaption::LeaveAsk, [&common] { common.BackToRestZone(); }); });
    parts.exitButton->onClick.RemoveAllListeners();
    parts.exitButton->onClick.AddListener(
        [&pause, &common] { pause.Ask(HubCaption::QuitAsk, [&common] { common.ExitGame(); }); });
    BuildPausePanel(scene, ui, pause);
    BuildConfirmPanel(scene, ui, pause);
}
