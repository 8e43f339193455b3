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
#include "scenes/UiLayout.h"
#include "texts/btnClickSound.h"
#include "texts/settingsMenuUI.h"

#include <string>

using namespace RestZoneTunables;
using Assets::Scriptts::Models::Dictionary;

namespace {

// Upright the two columns stack, one under the other, across the panel's whole width; texts are set for
// the smallest a phone held upright shows.
constexpr float TallFont = 44.0f;
constexpr float TallRow = 94.0f;
constexpr float TallHeight = 84.0f;
constexpr float TallLeft = 30.0f;
constexpr float TallWidth = 1180.0f;
constexpr float TallHalf = 580.0f;
constexpr float TallSecond = TallLeft + TallWidth - TallHalf;

UiPlace TallRowPlace(float y, float x = TallLeft, float width = TallWidth) {
    return UiPlace::In(x, y, width, TallHeight);
}

engine::Button& MenuButton(engine::Scene& scene, engine::GameObject& parent, const char* name,
                           const UiPlace& place, Dictionary label, const glm::vec4& color) {
    engine::Button& button =
        UiBuilder::TranslatedButton(scene, &parent, name, place, color, label, ButtonFont);
    button.gameObject().AddComponent<btnClickSound>();
    return button;
}

void BuildLanguageButtons(RestZoneParts& parts, engine::GameObject& panel, settingsMenuUI& menu) {
    engine::Scene& scene = parts.scene;
    const UiPlace wideLabel = UiPlace::In(30.0f, 150.0f, 440.0f, 46.0f);
    parts.layout->Add(UiBuilder::Translated(scene, &panel, "LanguageLabel", wideLabel,
                                            Dictionary::SettingsLanguageLabel, ButtonFont,
                                            engine::TextAlignment::MiddleLeft),
                      wideLabel, UiPlace::In(TallLeft, 190.0f, TallWidth, 70.0f), TallFont);
    struct Language {
        const char* name;
        const char* text;
        int culture;
        float x;
        float tallX;
    };
    auto& look = panel.AddComponent<RestZoneLanguageLook>();
    for (const Language& language : {Language{"BtnSpanish", "Español", 0, 30.0f, TallLeft},
                                     Language{"BtnEnglish", "English", 1, 260.0f, TallSecond}}) {
        const UiPlace wide = UiPlace::In(language.x, 204.0f, 210.0f, 56.0f);
        engine::Button& button = parts.layout->Add(
            UiBuilder::TextButton(scene, &panel, language.name, wide, ButtonColor, language.text, ButtonFont),
            wide, TallRowPlace(270.0f, language.tallX, TallHalf), TallFont);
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

engine::GameObject& BuildTextPanel(RestZoneParts& parts, engine::GameObject& parent, const char* name,
                                   Dictionary text, const char* closeName) {
    engine::Scene& scene = parts.scene;
    const UiPlace wide = UiPlace::Centered(820.0f, 540.0f);
    engine::Image& panel = parts.layout->Add(UiBuilder::Panel(scene, &parent, name, wide, GoodsColor), wide,
                                             UiPlace::Centered(1220.0f, 1200.0f));
    const UiPlace wideText = UiPlace::In(30.0f, 24.0f, 760.0f, 420.0f);
    parts.layout->Add(UiBuilder::Translated(scene, &panel.gameObject(), "text", wideText, text, BodyFont,
                                            engine::TextAlignment::UpperLeft),
                      wideText, UiPlace::In(30.0f, 24.0f, 1160.0f, 1040.0f), 40.0f);
    panel.gameObject().SetActive(false);
    const UiPlace wideClose = UiPlace::In(290.0f, 462.0f, 240.0f, 56.0f);
    parts.layout
        ->Add(MenuButton(scene, panel.gameObject(), closeName, wideClose, Dictionary::OthersCloseLabel,
                         AccentColor),
              wideClose, TallRowPlace(1090.0f, 310.0f, 600.0f), TallFont)
        .action = engine::ControlAction::Close;
    return panel.gameObject();
}

constexpr float DeviceX = 500.0f;
constexpr float TallDeviceTop = 490.0f;

// A label, then a track whose handle the finger drags, and the value it stands at.
engine::Slider& BuildSlider(RestZoneParts& parts, engine::GameObject& panel, const char* name, int row,
                            HubCaption caption, const UiBuilder::SliderRange& range) {
    engine::Scene& scene = parts.scene;
    const float y = 76.0f + 66.0f * static_cast<float>(row);
    const float tallY = TallDeviceTop + TallRow * static_cast<float>(row);
    const UiPlace wideLabel = UiPlace::In(DeviceX, y, 220.0f, 56.0f);
    parts.layout->Add(UiBuilder::Captioned(scene, &panel, std::string(name) + "Label", wideLabel, caption,
                                           ButtonFont, engine::TextAlignment::MiddleLeft),
                      wideLabel, TallRowPlace(tallY, TallLeft, 420.0f), TallFont);
    const UiPlace wide = UiPlace::In(DeviceX + 230.0f, y, 185.0f, 56.0f);
    constexpr float WideValue = 95.0f;
    constexpr float TallTrack = 560.0f;
    engine::Slider& slider =
        parts.layout->Add(UiBuilder::ValueSlider(scene, &panel, std::string(name) + "Slider", wide, range,
                                                 WideValue, ButtonFont, AccentColor),
                          wide, TallRowPlace(tallY, 460.0f, TallTrack));
    parts.layout->Add(
        *slider.gameObject().Find("value"), UiPlace::In(wide.size.x, 0.0f, WideValue, wide.size.y),
        UiPlace::In(TallTrack, 0.0f, TallLeft + TallWidth - 460.0f - TallTrack, TallHeight), TallFont);
    return slider;
}

engine::Toggle& BuildSwitch(RestZoneParts& parts, engine::GameObject& panel, const char* name, int row,
                            HubCaption caption) {
    engine::Scene& scene = parts.scene;
    const float y = 76.0f + 66.0f * static_cast<float>(row);
    const float tallY = TallDeviceTop + TallRow * static_cast<float>(row);
    const UiPlace wideLabel = UiPlace::In(DeviceX, y, 300.0f, 56.0f);
    parts.layout->Add(UiBuilder::Captioned(scene, &panel, std::string(name) + "Label", wideLabel, caption,
                                           ButtonFont, engine::TextAlignment::MiddleLeft),
                      wideLabel, TallRowPlace(tallY, TallLeft, 900.0f), TallFont);
    const UiPlace wide = UiPlace::In(890.0f, y, 116.0f, 56.0f);
    return parts.layout->Add(UiBuilder::Switch(scene, &panel, name, wide, false, SlotColor), wide,
                             TallRowPlace(tallY, TallLeft + TallWidth - 150.0f, 150.0f));
}

void BuildDeviceColumn(RestZoneParts& parts, engine::GameObject& panel) {
    engine::Scene& scene = parts.scene;
    auto& device = panel.AddComponent<RestZoneDeviceSettings>();
    using platform::PlayerSettings;
    const UiBuilder::SliderRange volume{PlayerSettings::MinVolume, PlayerSettings::MaxVolume,
                                        RestZoneDeviceSettings::VolumeStep};
    device.music = &BuildSlider(parts, panel, "Music", 0, HubCaption::Music, volume);
    device.effects = &BuildSlider(parts, panel, "Effects", 1, HubCaption::Effects, volume);
    device.scale = &BuildSlider(parts, panel, "TextSize", 2, HubCaption::InterfaceScale,
                                {PlayerSettings::MinInterfaceScale, PlayerSettings::MaxInterfaceScale,
                                 RestZoneDeviceSettings::ScaleStep});
    device.leftHanded = &BuildSwitch(parts, panel, "LeftHanded", 3, HubCaption::LeftHanded);
    device.floatingSticks = &BuildSwitch(parts, panel, "FloatingSticks", 4, HubCaption::FloatingSticks);
    device.vibration = &BuildSwitch(parts, panel, "Vibration", 5, HubCaption::Vibration);
    // Built later, over every panel; found when pressed.
    const UiPlace wide = UiPlace::In(DeviceX, 476.0f, 506.0f, 56.0f);
    engine::Button& controls =
        parts.layout->Add(UiBuilder::CaptionButton(scene, &panel, "BtnControls", wide, ButtonColor,
                                                   HubCaption::Controls, ButtonFont),
                          wide, TallRowPlace(TallDeviceTop + 6.0f * TallRow + 10.0f), TallFont);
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
    UiLayout& layout = *parts.layout;
    engine::GameObject& holder = scene.CreateObject("SettingsMenu", &parts.ui);
    settingsMenuUI& menu = holder.AddComponent<settingsMenuUI>();
    parts.settings = &menu;

    // The rows under the device column when the columns stack.
    const float tallFoot = TallDeviceTop + 7.0f * TallRow + 20.0f;
    const UiPlace wide = UiPlace::Centered(1040.0f, 560.0f);
    engine::Image& panel = layout.Add(UiBuilder::Panel(scene, &parts.ui, "SettingsPanel", wide, PanelColor),
                                      wide, UiPlace::Centered(1240.0f, tallFoot + 2.0f * TallRow + 80.0f));
    engine::GameObject& inside = panel.gameObject();
    menu.settingsPanel = &inside;
    const UiPlace wideTitle = UiPlace::In(30.0f, 12.0f, 440.0f, 50.0f);
    layout.Add(UiBuilder::Captioned(scene, &inside, "Title", wideTitle, HubCaption::Settings, TitleFont),
               wideTitle, UiPlace::In(TallLeft, 14.0f, TallWidth, 70.0f), 52.0f);

    const UiPlace wideSound = UiPlace::In(30.0f, 80.0f, 300.0f, 56.0f);
    layout.Add(UiBuilder::Translated(scene, &inside, "SoundLabel", wideSound, Dictionary::SettingsSoundLabel,
                                     ButtonFont, engine::TextAlignment::MiddleLeft),
               wideSound, TallRowPlace(96.0f, TallLeft, 900.0f), TallFont);
    const UiPlace wideToggle = UiPlace::In(350.0f, 80.0f, 120.0f, 56.0f);
    engine::Image& toggleBox =
        layout.Add(UiBuilder::Panel(scene, &inside, "SoundToggle", wideToggle, SlotColor), wideToggle,
                   TallRowPlace(96.0f, TallLeft + TallWidth - 150.0f, 150.0f));
    menu.sound = &toggleBox.gameObject().AddComponent<engine::Toggle>();

    BuildLanguageButtons(parts, inside, menu);
    BuildDeviceColumn(parts, inside);

    const UiPlace wideCredits = UiPlace::In(30.0f, 284.0f, 210.0f, 56.0f);
    layout
        .Add(MenuButton(scene, inside, "BtnCredits", wideCredits, Dictionary::SettingsCreditsLabel,
                        ButtonColor),
             wideCredits, TallRowPlace(374.0f, TallLeft, TallHalf), TallFont)
        .onClick.AddListener([&menu] { menu.ToggleCreditPanel(); });
    const UiPlace wideAbout = UiPlace::In(260.0f, 284.0f, 210.0f, 56.0f);
    layout
        .Add(MenuButton(scene, inside, "BtnAbout", wideAbout, Dictionary::SettingsAboutLabel, ButtonColor),
             wideAbout, TallRowPlace(374.0f, TallSecond, TallHalf), TallFont)
        .onClick.AddListener([&menu] { menu.ToggleAboutPanel(); });
    const UiPlace wideExit = UiPlace::In(30.0f, 364.0f, 440.0f, 60.0f);
    engine::Button& exit = layout.Add(
        MenuButton(scene, inside, "BtnExit", wideExit, Dictionary::SettingsExitGameLabel, DangerColor),
        wideExit, TallRowPlace(tallFoot), TallFont);
    exit.onClick.AddListener([&menu] { menu.ExitGame(); });
    BuildRestZoneSaveTransfer(scene, inside, exit.gameObject(), layout, TallRowPlace(tallFoot),
                              UiPlace::In(TallLeft, tallFoot + 2.0f * TallRow, TallWidth, 60.0f));
    const UiPlace wideClose = UiPlace::In(30.0f, 448.0f, 440.0f, 60.0f);
    engine::Button& close = layout.Add(
        MenuButton(scene, inside, "BtnCloseSettings", wideClose, Dictionary::OthersCloseLabel, ButtonColor),
        wideClose, TallRowPlace(tallFoot + TallRow), TallFont);
    close.onClick.AddListener([&menu] { menu.TogglePanel(); });
    close.action = engine::ControlAction::Close;

    // Inside the settings panel, so closing the menu takes them along.
    menu.creditsPanel =
        &BuildTextPanel(parts, inside, "CreditsPanel", Dictionary::OthersCredits, "BtnCloseCredits");
    menu.creditsPanel->Find("BtnCloseCredits")->GetComponent<engine::Button>()->onClick.AddListener([&menu] {
        menu.ToggleCreditPanel();
    });
    menu.aboutPanel = &BuildTextPanel(parts, inside, "AboutPanel", Dictionary::OthersAbout, "BtnCloseAbout");
    menu.aboutPanel->Find("BtnCloseAbout")->GetComponent<engine::Button>()->onClick.AddListener([&menu] {
        menu.ToggleAboutPanel();
    });

    parts.hub.btnSettings->GetComponent<engine::Button>()->onClick.AddListener(
        [&menu] { menu.TogglePanel(); });
}
