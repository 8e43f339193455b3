#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Slider.h"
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

#include <string>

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
    UiBuilder::Translated(scene, &panel, "LanguageLabel", UiPlace::In(30.0f, 150.0f, 440.0f, 46.0f),
                          Dictionary::SettingsLanguageLabel, ButtonFont, engine::TextAlignment::MiddleLeft);
    struct Language {
        const char* name;
        const char* text;
        int culture;
        float x;
    };
    auto& look = panel.AddComponent<RestZoneLanguageLook>();
    for (const Language& language :
         {Language{"BtnSpanish", "Español", 0, 30.0f}, Language{"BtnEnglish", "English", 1, 260.0f}}) {
        engine::Button& button = UiBuilder::TextButton(scene, &panel, language.name,
                                                       UiPlace::In(language.x, 204.0f, 210.0f, 56.0f),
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

constexpr float DeviceX = 500.0f;

// A label, then a track whose handle the finger drags, and the value it stands at.
engine::Slider& BuildSlider(engine::Scene& scene, engine::GameObject& panel, const char* name, float y,
                            HubCaption caption, const UiBuilder::SliderRange& range) {
    UiBuilder::Captioned(scene, &panel, std::string(name) + "Label", UiPlace::In(DeviceX, y, 220.0f, 56.0f),
                         caption, ButtonFont, engine::TextAlignment::MiddleLeft);
    return UiBuilder::ValueSlider(scene, &panel, std::string(name) + "Slider",
                                  UiPlace::In(DeviceX + 230.0f, y, 185.0f, 56.0f), range, 95.0f, ButtonFont,
                                  AccentColor);
}

engine::Toggle& BuildSwitch(engine::Scene& scene, engine::GameObject& panel, const char* name, float y,
                            HubCaption caption) {
    UiBuilder::Captioned(scene, &panel, std::string(name) + "Label", UiPlace::In(DeviceX, y, 300.0f, 56.0f),
                         caption, ButtonFont, engine::TextAlignment::MiddleLeft);
    return UiBuilder::Switch(scene, &panel, name, UiPlace::In(890.0f, y, 116.0f, 56.0f), false, SlotColor);
}

void BuildDeviceColumn(engine::Scene& scene, engine::GameObject& panel) {
    auto& device = panel.AddComponent<RestZoneDeviceSettings>();
    using platform::PlayerSettings;
    const UiBuilder::SliderRange volume{PlayerSettings::MinVolume, PlayerSettings::MaxVolume,
                                        RestZoneDeviceSettings::VolumeStep};
    device.music = &BuildSlider(scene, panel, "Music", 76.0f, HubCaption::Music, volume);
    device.effects = &BuildSlider(scene, panel, "Effects", 142.0f, HubCaption::Effects, volume);
    device.scale = &BuildSlider(scene, panel, "TextSize", 208.0f, HubCaption::InterfaceScale,
                                {PlayerSettings::MinInterfaceScale, PlayerSettings::MaxInterfaceScale,
                                 RestZoneDeviceSettings::ScaleStep});
    device.leftHanded = &BuildSwitch(scene, panel, "LeftHanded", 274.0f, HubCaption::LeftHanded);
    device.floatingSticks = &BuildSwitch(scene, panel, "FloatingSticks", 340.0f, HubCaption::FloatingSticks);
    device.vibration = &BuildSwitch(scene, panel, "Vibration", 406.0f, HubCaption::Vibration);
    // Built later, over every panel; found when pressed.
    engine::Button& controls =
        UiBuilder::CaptionButton(scene, &panel, "BtnControls", UiPlace::In(DeviceX, 476.0f, 506.0f, 56.0f),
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
    UiBuilder::Captioned(scene, &panel.gameObject(), "Title", UiPlace::In(30.0f, 12.0f, 440.0f, 50.0f),
                         HubCaption::Settings, TitleFont);

    UiBuilder::Translated(scene, &panel.gameObject(), "SoundLabel", UiPlace::In(30.0f, 80.0f, 300.0f, 56.0f),
                          Dictionary::SettingsSoundLabel, ButtonFont, engine::TextAlignment::MiddleLeft);
    engine::Image& toggleBox = UiBuilder::Panel(scene, &panel.gameObject(), "SoundToggle",
                                                UiPlace::In(350.0f, 80.0f, 120.0f, 56.0f), SlotColor);
    menu.sound = &toggleBox.gameObject().AddComponent<engine::Toggle>();

    BuildLanguageButtons(scene, panel.gameObject(), menu);
    BuildDeviceColumn(scene, panel.gameObject());

    MenuButton(scene, panel.gameObject(), "BtnCredits", UiPlace::In(30.0f, 284.0f, 210.0f, 56.0f),
               Dictionary::SettingsCreditsLabel, ButtonColor)
        .onClick.AddListener([&menu] { menu.ToggleCreditPanel(); });
    MenuButton(scene, panel.gameObject(), "BtnAbout", UiPlace::In(260.0f, 284.0f, 210.0f, 56.0f),
               Dictionary::SettingsAboutLabel, ButtonColor)
        .onClick.AddListener([&menu] { menu.ToggleAboutPanel(); });
    engine::Button& exit =
        MenuButton(scene, panel.gameObject(), "BtnExit", UiPlace::In(30.0f, 364.0f, 440.0f, 60.0f),
                   Dictionary::SettingsExitGameLabel, DangerColor);
    exit.onClick.AddListener([&menu] { menu.ExitGame(); });
    BuildRestZoneSaveTransfer(scene, panel.gameObject(), exit.gameObject());
    engine::Button& close =
        MenuButton(scene, panel.gameObject(), "BtnCloseSettings", UiPlace::In(30.0f, 448.0f, 440.0f, 60.0f),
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
