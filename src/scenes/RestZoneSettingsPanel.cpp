#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Toggle.h"
#include "hub/baseUIManager.h"
#include "scenes/HubCaptionsLabel.h"
#include "scenes/RestZoneControlsHint.h"
#include "scenes/RestZoneDeviceSettings.h"
#include "scenes/RestZoneLanguageLook.h"
#include "scenes/RestZoneParts.h"
#include "scenes/RestZoneSaveTransfer.h"
#include "scenes/RestZoneTunables.h"
#include "scenes/UiBuilder.h"
#include "texts/btnClickSound.h"
#include "texts/settingsMenuUI.h"

#include <functional>
#include <string>
#include <tuple>

using namespace RestZoneTunables;
using Assets::Scriptts::Models::Dictionary;

namespace {

engine::Button& MenuButton(engine::Scene& scene, engine::GameObject& parent, const char* name,
                           const UiPlace& place, Dictionary label, const glm::vec4& color) {
    engine::Button& button =
        UiBuilder::TranslatedButton(scene, &parent, name, place, color, label, ButtonFont);
    button.gameObject().AddComponent<btnClickSound>();
    return button;
}

void BuildLanguageButtons(engine::Scene& scene, engine::GameObject& panel, settingsMenuUI& menu) {
    UiBuilder::Translated(scene, &panel, "LanguageLabel", UiPlace::In(30.0f, 150.0f, 500.0f, 46.0f),
                          Dictionary::SettingsLanguageLabel, ButtonFont, engine::TextAlignment::MiddleLeft);
    struct Language {
        const char* name;
        const char* text;
        int culture;
        float x;
    };
    auto& look = panel.AddComponent<RestZoneLanguageLook>();
    for (const Language& language :
         {Language{"BtnSpanish", "Español", 0, 30.0f}, Language{"BtnEnglish", "English", 1, 290.0f}}) {
        engine::Button& button = UiBuilder::TextButton(scene, &panel, language.name,
                                                       UiPlace::In(language.x, 204.0f, 240.0f, 56.0f),
                                                       ButtonColor, language.text, ButtonFont);
        const int culture = language.culture;
        engine::Scene* owner = &scene;
        button.onClick.AddListener([&menu, owner, culture] {
            menu.SetCulture(culture);
            HubCaptionsLabel::RefreshAll(*owner);
        });
        button.gameObject().AddComponent<btnClickSound>();
        look.choices.push_back(
            {&button, static_cast<Assets::Scriptts::Models::Culture>(culture), language.text});
    }
}

engine::GameObject& BuildTextPanel(engine::Scene& scene, engine::GameObject& parent, const char* name,
                                   Dictionary text, const char* closeName) {
    engine::Image& panel =
        UiBuilder::Panel(scene, &parent, name, UiPlace::Centered(820.0f, 540.0f), GoodsColor);
    UiBuilder::Translated(scene, &panel.gameObject(), "text", UiPlace::In(30.0f, 24.0f, 760.0f, 420.0f), text,
                          BodyFont, engine::TextAlignment::UpperLeft);
    panel.gameObject().SetActive(false);
    MenuButton(scene, panel.gameObject(), closeName, UiPlace::In(290.0f, 462.0f, 240.0f, 56.0f),
               Dictionary::OthersCloseLabel, AccentColor)
        .action = engine::ControlAction::Close;
    return panel.gameObject();
}

constexpr float DeviceX = 560.0f;

// A label, then [−] bar-or-value [+] on the right of the column.
void BuildStepper(engine::Scene& scene, engine::GameObject& panel, const char* name, float y,
                  HubCaption caption, const std::function<void(int)>& step) {
    UiBuilder::Captioned(scene, &panel, std::string(name) + "Label", UiPlace::In(DeviceX, y, 220.0f, 56.0f),
                         caption, ButtonFont, engine::TextAlignment::MiddleLeft);
    for (const auto& [suffix, text, x, steps] :
         {std::tuple{"Less", "−", 780.0f, -1}, std::tuple{"More", "+", 954.0f, 1}}) {
        engine::Button& button =
            UiBuilder::TextButton(scene, &panel, std::string(name) + suffix,
                                  UiPlace::In(x, y + 4.0f, 52.0f, 48.0f), ButtonColor, text, TitleFont);
        const int by = steps;
        button.onClick.AddListener([step, by] { step(by); });
        button.gameObject().AddComponent<btnClickSound>();
    }
}

engine::Toggle& BuildSwitch(engine::Scene& scene, engine::GameObject& panel, const char* name, float y,
                            HubCaption caption) {
    UiBuilder::Captioned(scene, &panel, std::string(name) + "Label", UiPlace::In(DeviceX, y, 300.0f, 56.0f),
                         caption, ButtonFont, engine::TextAlignment::MiddleLeft);
    return UiBuilder::Switch(scene, &panel, name, UiPlace::In(890.0f, y, 116.0f, 56.0f), false, SlotColor);
}

void BuildDeviceColumn(engine::Scene& scene, engine::GameObject& panel) {
    auto& device = panel.AddComponent<RestZoneDeviceSettings>();
    BuildStepper(scene, panel, "Music", 76.0f, HubCaption::Music,
                 [&device](int by) { device.StepMusic(by); });
    device.music =
        &UiBuilder::Bar(scene, &panel, "MusicBar", UiPlace::In(840.0f, 92.0f, 106.0f, 24.0f), AccentColor);
    BuildStepper(scene, panel, "Effects", 142.0f, HubCaption::Effects,
                 [&device](int by) { device.StepEffects(by); });
    device.effects =
        &UiBuilder::Bar(scene, &panel, "EffectsBar", UiPlace::In(840.0f, 158.0f, 106.0f, 24.0f), AccentColor);
    BuildStepper(scene, panel, "TextSize", 208.0f, HubCaption::InterfaceScale,
                 [&device](int by) { device.StepScale(by); });
    device.scale = &UiBuilder::Text(scene, &panel, "TextSizeValue",
                                    UiPlace::In(836.0f, 208.0f, 114.0f, 56.0f), "100 %", ButtonFont);
    device.leftHanded = &BuildSwitch(scene, panel, "LeftHanded", 274.0f, HubCaption::LeftHanded);
    device.floatingSticks = &BuildSwitch(scene, panel, "FloatingSticks", 340.0f, HubCaption::FloatingSticks);
    device.vibration = &BuildSwitch(scene, panel, "Vibration", 406.0f, HubCaption::Vibration);
    // Built later, over every panel; found when pressed.
    engine::Button& controls =
        UiBuilder::CaptionButton(scene, &panel, "BtnControls", UiPlace::In(DeviceX, 476.0f, 446.0f, 56.0f),
                                 ButtonColor, HubCaption::Controls, ButtonFont);
    engine::Scene* owner = &scene;
    controls.onClick.AddListener([owner] {
        if (auto* hint = owner->FindObjectOfType<RestZoneControlsHint>()) {
            hint->Show();
        }
    });
    controls.gameObject().AddComponent<btnClickSound>();
}

} // namespace

void BuildRestZoneSettingsPanel(RestZoneParts& parts) {
    engine::Scene& scene = parts.scene;
    engine::GameObject& holder = scene.CreateObject("SettingsMenu", &parts.ui);
    settingsMenuUI& menu = holder.AddComponent<settingsMenuUI>();
    parts.settings = &menu;

    engine::Image& panel =
        UiBuilder::Panel(scene, &parts.ui, "SettingsPanel", UiPlace::Centered(1040.0f, 560.0f), PanelColor);
    menu.settingsPanel = &panel.gameObject();
    UiBuilder::Captioned(scene, &panel.gameObject(), "Title", UiPlace::In(30.0f, 12.0f, 500.0f, 50.0f),
                         HubCaption::Settings, TitleFont);

    UiBuilder::Translated(scene, &panel.gameObject(), "SoundLabel", UiPlace::In(30.0f, 80.0f, 300.0f, 56.0f),
                          Dictionary::SettingsSoundLabel, ButtonFont, engine::TextAlignment::MiddleLeft);
    engine::Image& toggleBox = UiBuilder::Panel(scene, &panel.gameObject(), "SoundToggle",
                                                UiPlace::In(410.0f, 80.0f, 120.0f, 56.0f), SlotColor);
    menu.sound = &toggleBox.gameObject().AddComponent<engine::Toggle>();

    BuildLanguageButtons(scene, panel.gameObject(), menu);
    BuildDeviceColumn(scene, panel.gameObject());

    MenuButton(scene, panel.gameObject(), "BtnCredits", UiPlace::In(30.0f, 284.0f, 240.0f, 56.0f),
               Dictionary::SettingsCreditsLabel, ButtonColor)
        .onClick.AddListener([&menu] { menu.ToggleCreditPanel(); });
    MenuButton(scene, panel.gameObject(), "BtnAbout", UiPlace::In(290.0f, 284.0f, 240.0f, 56.0f),
               Dictionary::SettingsAboutLabel, ButtonColor)
        .onClick.AddListener([&menu] { menu.ToggleAboutPanel(); });
    engine::Button& exit =
        MenuButton(scene, panel.gameObject(), "BtnExit", UiPlace::In(30.0f, 364.0f, 500.0f, 60.0f),
                   Dictionary::SettingsExitGameLabel, DangerColor);
    exit.onClick.AddListener([&menu] { menu.ExitGame(); });
    BuildRestZoneSaveTransfer(scene, panel.gameObject(), exit.gameObject());
    engine::Button& close =
        MenuButton(scene, panel.gameObject(), "BtnCloseSettings", UiPlace::In(30.0f, 448.0f, 500.0f, 60.0f),
                   Dictionary::OthersCloseLabel, ButtonColor);
    close.onClick.AddListener([&menu] { menu.TogglePanel(); });
    close.action = engine::ControlAction::Close;

    // Inside the settings panel, so closing the menu takes them along.
    menu.creditsPanel = &BuildTextPanel(scene, panel.gameObject(), "CreditsPanel", Dictionary::OthersCredits,
                                        "BtnCloseCredits");
    menu.creditsPanel->Find("BtnCloseCredits")->GetComponent<engine::Button>()->onClick.AddListener([&menu] {
        menu.ToggleCreditPanel();
    });
    menu.aboutPanel =
        &BuildTextPanel(scene, panel.gameObject(), "AboutPanel", Dictionary::OthersAbout, "BtnCloseAbout");
    menu.aboutPanel->Find("BtnCloseAbout")->GetComponent<engine::Button>()->onClick.AddListener([&menu] {
        menu.ToggleAboutPanel();
    });

    parts.hub.btnSettings->GetComponent<engine::Button>()->onClick.AddListener(
        [&menu] { menu.TogglePanel(); });
}
