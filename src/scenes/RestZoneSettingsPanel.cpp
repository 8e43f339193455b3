/*
 * Builds the settings menu once, control by control, and wires its buttons to the menu's logic.
 * BuildRestZoneSettingsPanel creates the settingsMenuUI and the panel, then has the helpers above
 * it fill in the languages, the device column and the two text panels. A control usually gets a
 * wide place at creation, an upright one through the layout's Add and one for a short canvas
 * through its Short; both hand the widget back, which is why the calls nest. Pointers stored in
 * the menu, RestZoneDeviceSettings and RestZoneLanguageLook let those components reach the
 * controls later. parts.layout and the hub's settings button must exist before the call.
 */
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

#include <array>
#include <string>

using namespace RestZoneTunables;
using Assets::Scriptts::Models::Dictionary;

namespace {

// Upright the two columns stack, one under the other, across the panel's whole width, one control a row;
// texts are set for the smallest a phone held upright shows, rows for a thumb.
constexpr float TallFont = 44.0f;
// The upright title runs from 14 to 94, so the first row starts clear of it.
constexpr float TallTop = 110.0f;
constexpr float TallRow = 146.0f;
// Eight less than TallRow, which is the gap between two rows.
constexpr float TallHeight = 138.0f;
constexpr float TallLeft = 30.0f;
// With TallLeft this ends at 1210, leaving the same 30 on the right of the 1240 wide panel.
constexpr float TallWidth = 1180.0f;
constexpr float TallHalf = 580.0f;
// Right half of a split row: 30 + 1180 - 580 = 630, while the left half ends at 610, so 20 stay
// between them.
constexpr float TallSecond = TallLeft + TallWidth - TallHalf;

// The rows upright, top to bottom.
constexpr int SoundRow = 0;
constexpr int LanguageRow = 1;
constexpr int TextsRow = 2;
constexpr int DeviceRow = 3;
// The device column takes six rows, three sliders and three switches, at 3 to 8; this makes the
// controls row 9, the exit row 10 and the close row 11. A seventh device control needs the 6
// raised, or it lands on the controls button.
constexpr int ControlsRow = DeviceRow + 6;
constexpr int ExitRow = ControlsRow + 1;
constexpr int CloseRow = ExitRow + 1;

// Top of an upright row inside the panel: row 0 gives 110, row 3 gives 110 + 3 * 146 = 548.
constexpr float TallY(int row) {
    return TallTop + TallRow * static_cast<float>(row);
}

// Without x and width the place spans the whole row; callers that share a row between controls
// pass both.
UiPlace TallRowPlace(float y, float x = TallLeft, float width = TallWidth) {
    return UiPlace::In(x, y, width, TallHeight);
}

// On a phone on its side three columns of rows a thumb's height: sound, language, the texts and the way
// out; the sliders, a caption over each; the switches and the controls.
constexpr float ShortTop = 64.0f;
// A thumb's height plus a gap of 6, the step between rows in the first and last columns.
constexpr float ShortPitch = ShortThumb + 6.0f;
constexpr float ShortColumn = 370.0f;
constexpr float ShortHalf = 180.0f;
constexpr float ShortCaption = 36.0f;
// One slider takes its caption, its track under that and a gap of 8 before the next caption.
constexpr float ShortSliderPitch = ShortCaption + ShortThumb + 8.0f;
// Taken out of the column's width, so the track gets 370 - 100 = 270 and the value stands right
// after it.
constexpr float ShortValue = 100.0f;
constexpr float ShortSwitch = 110.0f;
// Left edges of the three columns: 370 wide each, they leave gaps of 25 and end at 1180, 20 short
// of the panel's 1200.
constexpr std::array<float, 3> ShortLeft{20.0f, 415.0f, 810.0f};
// The tops of the first column form a chain, one built on the other, so a change here moves the
// choices, the texts, the exit and the close button too.
constexpr float ShortLanguageTop = ShortTop + ShortPitch;
// The language label is 40 high; 44 leaves 4 under it.
constexpr float ShortChoicesTop = ShortLanguageTop + 44.0f;
constexpr float ShortTextsTop = ShortChoicesTop + ShortPitch;
constexpr float ShortExitTop = ShortTextsTop + ShortPitch;
constexpr float ShortCloseTop = ShortExitTop + ShortPitch;

// Here x is an offset inside the column, not from the panel's edge. The column indexes ShortLeft
// directly and must be 0, 1 or 2.
UiPlace ShortRow(int column, float y, float x = 0.0f, float width = ShortColumn) {
    return UiPlace::In(ShortLeft[static_cast<std::size_t>(column)] + x, y, width, ShortThumb);
}

// Gives back the button so that callers can place it and attach what it does; the click sound is
// already on it.
engine::Button& MenuButton(engine::Scene& scene, engine::GameObject& parent, const char* name,
                           const UiPlace& place, Dictionary label, const glm::vec4& color) {
    engine::Button& button =
        UiBuilder::TranslatedButton(scene, &parent, name, place, color, label, ButtonFont);
    button.gameObject().AddComponent<btnClickSound>();
    return button;
}

// Places the label and both choices, then hands the choices to a RestZoneLanguageLook on the
// panel, which keeps pointers to the buttons.
void BuildLanguageButtons(RestZoneParts& parts, engine::GameObject& panel, settingsMenuUI& menu) {
    engine::Scene& scene = parts.scene;
    // Upright the label stands left of the two languages, on their row.
    constexpr float TallLabel = 300.0f;
    // What the label and a gap of 20 leave, halved: (1180 - 300 - 20) / 2 = 430. The choices then
    // run from 330 to 760 and from 780 to 1210, the right edge of the rows.
    constexpr float TallChoice = (TallWidth - TallLabel - 20.0f) / 2.0f;
    const UiPlace wideLabel = UiPlace::In(30.0f, 150.0f, 440.0f, 46.0f);
    parts.layout->Short(parts.layout->Add(UiBuilder::Translated(scene, &panel, "LanguageLabel", wideLabel,
                                                                Dictionary::SettingsLanguageLabel, ButtonFont,
                                                                engine::TextAlignment::MiddleLeft),
                                          wideLabel, TallRowPlace(TallY(LanguageRow), TallLeft, TallLabel),
                                          TallFont),
                        UiPlace::In(ShortLeft[0], ShortLanguageTop, ShortColumn, 40.0f));
    struct Language {
        const char* name;
        const char* text;
        int culture;
        // x and tallX count from the panel's left edge, but shortX counts from the first column's,
        // because ShortRow adds ShortLeft itself.
        float x;
        float tallX;
        float shortX;
    };
    auto& look = panel.AddComponent<RestZoneLanguageLook>();
    for (const Language& language :
         {Language{"BtnSpanish", "Español", 0, 30.0f, TallLeft + TallLabel, 0.0f},
          Language{"BtnEnglish", "English", 1, 260.0f, TallLeft + TallLabel + TallChoice + 20.0f,
                   ShortColumn - ShortHalf}}) {
        const UiPlace wide = UiPlace::In(language.x, 204.0f, 210.0f, 56.0f);
        // Each language is written in its own words as plain text, not through the Dictionary, so
        // a player can find it whatever language is set.
        engine::Button& button = parts.layout->Add(
            UiBuilder::TextButton(scene, &panel, language.name, wide, ButtonColor, language.text, ButtonFont),
            wide, TallRowPlace(TallY(LanguageRow), language.tallX, TallChoice), TallFont);
        parts.layout->Short(button, ShortRow(0, ShortChoicesTop, language.shortX, ShortHalf));
        // The list being looped over is gone once the loop ends, so the listener takes copies of
        // the number and the scene's address instead of a reference to the entry.
        const int culture = language.culture;
        engine::Scene* owner = &scene;
        button.onClick.AddListener([&menu, owner, culture] {
            // The culture changes first, so that the captions refreshed next are refreshed under
            // the new one.
            menu.SetCulture(culture);
            HubCaptionsLabel::RefreshAll(*owner);
        });
        button.gameObject().AddComponent<btnClickSound>();
        // The number goes both to SetCulture and, cast, to the look; it has to stay a value of the
        // Culture enum.
        look.choices.push_back(
            {&button, static_cast<Assets::Scriptts::Models::Culture>(culture), language.text});
    }
}

// Builds a hidden panel with one long text and a close button, and returns its object. The button
// gets no listener here: callers find it by closeName and connect it to the matching toggle of the
// menu.
engine::GameObject& BuildTextPanel(RestZoneParts& parts, engine::GameObject& parent, const char* name,
                                   Dictionary text, const char* closeName) {
    engine::Scene& scene = parts.scene;
    const UiPlace wide = UiPlace::Centered(820.0f, 540.0f);
    engine::Image& panel = parts.layout->Add(UiBuilder::Panel(scene, &parent, name, wide, GoodsColor), wide,
                                             UiPlace::Centered(1220.0f, 1200.0f));
    parts.layout->Short(panel, UiPlace::Middle(230.0f, ShortPanelTop, 820.0f, 580.0f));
    const UiPlace wideText = UiPlace::In(30.0f, 24.0f, 760.0f, 420.0f);
    parts.layout->Add(UiBuilder::Translated(scene, &panel.gameObject(), "text", wideText, text, BodyFont,
                                            engine::TextAlignment::UpperLeft),
                      wideText, UiPlace::In(30.0f, 24.0f, 1160.0f, 990.0f), 40.0f);
    // Starts hidden; the close button is still added below, as a child of the inactive panel.
    panel.gameObject().SetActive(false);
    const UiPlace wideClose = UiPlace::In(290.0f, 462.0f, 240.0f, 56.0f);
    // Centred in all three shapes: 290 + 120 is half of 820, and upright 310 + 300 is half of
    // 1220.
    engine::Button& close = parts.layout->Add(MenuButton(scene, panel.gameObject(), closeName, wideClose,
                                                         Dictionary::OthersCloseLabel, AccentColor),
                                              wideClose, TallRowPlace(1040.0f, 310.0f, 600.0f), TallFont);
    close.action = engine::ControlAction::Close;
    parts.layout->Short(close, UiPlace::In(290.0f, 484.0f, 240.0f, ShortThumb));
    return panel.gameObject();
}

// Left edge of the device column in a wide window, 30 to the right of the first column, which ends
// at 470.
constexpr float DeviceX = 500.0f;

// A row of the device column: its top, wide and upright, and on a short canvas.
struct DeviceLine {
    float y;
    float tallY;
    float shortY;
};

// On a short canvas the sliders stand in the middle column, the switches in the last.
constexpr int ShortSwitchRow = 3;

// Rows from ShortSwitchRow on start again at the top of the last column: row 2 is two slider steps
// down, row 3 is back at ShortTop, row 4 one ShortPitch below that.
constexpr float ShortLineTop(int row) {
    return row < ShortSwitchRow ? ShortTop + ShortSliderPitch * static_cast<float>(row)
                                : ShortTop + ShortPitch * static_cast<float>(row - ShortSwitchRow);
}

// The row's caption at its left, as wide as the row's control leaves room for.
DeviceLine BuildDeviceLabel(RestZoneParts& parts, engine::GameObject& panel, const std::string& name, int row,
                            HubCaption caption, float wideWidth, float tallWidth) {
    // One row number gives all three tops. Row 2, for example, stands at 76 + 2 * 66 = 208 in a
    // wide window and at TallY(5) = 840 upright.
    const DeviceLine line{76.0f + 66.0f * static_cast<float>(row), TallY(DeviceRow + row), ShortLineTop(row)};
    const UiPlace wide = UiPlace::In(DeviceX, line.y, wideWidth, 56.0f);
    engine::Label& label =
        parts.layout->Add(UiBuilder::Captioned(parts.scene, &panel, name + "Label", wide, caption, ButtonFont,
                                               engine::TextAlignment::MiddleLeft),
                          wide, TallRowPlace(line.tallY, TallLeft, tallWidth), TallFont);
    // A slider's caption has the column's width to itself, with the track under it; a switch's
    // caption shares its line with the switch and stops 10 before it.
    parts.layout->Short(label, row < ShortSwitchRow
                                   ? UiPlace::In(ShortLeft[1], line.shortY, ShortColumn, ShortCaption)
                                   : ShortRow(2, line.shortY, 0.0f, ShortColumn - ShortSwitch - 10.0f));
    return line;
}

// A label, then a track whose handle the finger drags, and the value it stands at.
engine::Slider& BuildSlider(RestZoneParts& parts, engine::GameObject& panel, const char* name, int row,
                            HubCaption caption, const UiBuilder::SliderRange& range) {
    // The label ends 10 before the track in a wide window (220 of 230) and upright (30 + 420
    // against 460).
    const DeviceLine line = BuildDeviceLabel(parts, panel, name, row, caption, 220.0f, 420.0f);
    const UiPlace wide = UiPlace::In(DeviceX + 230.0f, line.y, 185.0f, 56.0f);
    constexpr float WideValue = 95.0f;
    constexpr float TallTrack = 560.0f;
    engine::Slider& slider =
        parts.layout->Add(UiBuilder::ValueSlider(parts.scene, &panel, std::string(name) + "Slider", wide,
                                                 range, WideValue, ButtonFont, AccentColor),
                          wide, TallRowPlace(line.tallY, 460.0f, TallTrack));
    // The value is a child of the slider, so its place counts from the slider's own corner: x is
    // the track's width. Upright it gets 30 + 1180 - 460 - 560 = 190, which ends it at the rows'
    // right edge.
    parts.layout->Add(
        *slider.gameObject().Find("value"), UiPlace::In(wide.size.x, 0.0f, WideValue, wide.size.y),
        UiPlace::In(TallTrack, 0.0f, TallLeft + TallWidth - 460.0f - TallTrack, TallHeight), TallFont);
    // The track goes one caption's height below the line's top, where BuildDeviceLabel put the
    // caption.
    parts.layout->Short(slider, ShortRow(1, line.shortY + ShortCaption, 0.0f, ShortColumn - ShortValue));
    parts.layout->Short(*slider.gameObject().Find("value"),
                        UiPlace::In(ShortColumn - ShortValue, 0.0f, ShortValue, ShortThumb));
    return slider;
}

// Works as BuildSlider does, with the control at the row's right end. It is built switched off;
// the caller stores the pointer in RestZoneDeviceSettings.
engine::Toggle& BuildSwitch(RestZoneParts& parts, engine::GameObject& panel, const char* name, int row,
                            HubCaption caption) {
    const DeviceLine line = BuildDeviceLabel(parts, panel, name, row, caption, 300.0f, 900.0f);
    const UiPlace wide = UiPlace::In(890.0f, line.y, 116.0f, 56.0f);
    return parts.layout->Short(
        parts.layout->Add(UiBuilder::Switch(parts.scene, &panel, name, wide, false, SlotColor), wide,
                          TallRowPlace(line.tallY, TallLeft + TallWidth - 150.0f, 150.0f)),
        ShortRow(2, line.shortY, ShortColumn - ShortSwitch, ShortSwitch));
}

// Puts RestZoneDeviceSettings on the panel and fills its pointers with the controls built here.
// The controls button closes the column.
void BuildDeviceColumn(RestZoneParts& parts, engine::GameObject& panel) {
    engine::Scene& scene = parts.scene;
    auto& device = panel.AddComponent<RestZoneDeviceSettings>();
    using platform::PlayerSettings;
    // Music and effects share one range, so the two sliders move over the same limits in the same
    // steps.
    const UiBuilder::SliderRange volume{PlayerSettings::MinVolume, PlayerSettings::MaxVolume,
                                        RestZoneDeviceSettings::VolumeStep};
    // The row numbers choose the short column as well: below ShortSwitchRow a row goes among the
    // sliders, from it on among the switches. Sliders must therefore keep the numbers 0 to 2.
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
                          wide, TallRowPlace(TallY(ControlsRow)), TallFont);
    // Under the sliders, leaving the last column room for the save rows of a browser.
    parts.layout->Short(controls, ShortRow(1, ShortLineTop(ShortSwitchRow - 1) + ShortSliderPitch));
    engine::Scene* owner = &scene;
    controls.onClick.AddListener([owner] {
        // The lookup happens at each press because the hint does not exist yet while this panel is
        // built; if none is found, the press does nothing but click.
        if (auto* hint = owner->FindObjectOfType<RestZoneControlsHint>()) {
            hint->Show();
        }
    });
    controls.gameObject().AddComponent<btnClickSound>();
}

} // namespace

// Needs the hub's buttons and the layout to be in place already. The listeners keep a reference to
// the menu component, not to parts, so the menu has to live as long as the buttons do.
void BuildRestZoneSettingsPanel(RestZoneParts& parts) {
    engine::Scene& scene = parts.scene;
    UiLayout& layout = *parts.layout;
    // The menu's logic sits on an object of its own beside the panel, so hiding the panel does not
    // deactivate the component that has to show it again.
    engine::GameObject& holder = scene.CreateObject("SettingsMenu", &parts.ui);
    settingsMenuUI& menu = holder.AddComponent<settingsMenuUI>();
    parts.settings = &menu;

    // The rows under the device column when the columns stack.
    const float tallFoot = TallY(ExitRow);
    const UiPlace wide = UiPlace::Centered(1040.0f, 560.0f);
    // The upright height follows the rows: TallY(12) = 1862 plus 80 gives 1942, which holds the
    // close row and, under it, the 60 high note of the save rows.
    engine::Image& panel = layout.Add(UiBuilder::Panel(scene, &parts.ui, "SettingsPanel", wide, PanelColor),
                                      wide, UiPlace::Centered(1240.0f, TallY(CloseRow + 1) + 80.0f));
    layout.Short(panel, UiPlace::Middle(40.0f, ShortPanelTop, 1200.0f, ShortPanelHeight));
    engine::GameObject& inside = panel.gameObject();
    menu.settingsPanel = &inside;
    const UiPlace wideTitle = UiPlace::In(30.0f, 12.0f, 440.0f, 50.0f);
    layout.Short(
        layout.Add(UiBuilder::Captioned(scene, &inside, "Title", wideTitle, HubCaption::Settings, TitleFont),
                   wideTitle, UiPlace::In(TallLeft, 14.0f, TallWidth, 80.0f), 52.0f),
        UiPlace::In(ShortLeft[0], 8.0f, ShortColumn, 50.0f));

    const UiPlace wideSound = UiPlace::In(30.0f, 80.0f, 300.0f, 56.0f);
    layout.Short(layout.Add(UiBuilder::Translated(scene, &inside, "SoundLabel", wideSound,
                                                  Dictionary::SettingsSoundLabel, ButtonFont,
                                                  engine::TextAlignment::MiddleLeft),
                            wideSound, TallRowPlace(TallY(SoundRow), TallLeft, 900.0f), TallFont),
                 ShortRow(0, ShortTop, 0.0f, 230.0f));
    const UiPlace wideToggle = UiPlace::In(350.0f, 80.0f, 120.0f, 56.0f);
    // The toggle is a plain box that gets its Toggle component below; the menu keeps the pointer
    // to read and set the sound.
    engine::Image& toggleBox =
        layout.Add(UiBuilder::Panel(scene, &inside, "SoundToggle", wideToggle, SlotColor), wideToggle,
                   TallRowPlace(TallY(SoundRow), TallLeft + TallWidth - 150.0f, 150.0f));
    layout.Short(toggleBox, ShortRow(0, ShortTop, 250.0f, 120.0f));
    menu.sound = &toggleBox.gameObject().AddComponent<engine::Toggle>();

    BuildLanguageButtons(parts, inside, menu);
    BuildDeviceColumn(parts, inside);

    const UiPlace wideCredits = UiPlace::In(30.0f, 284.0f, 210.0f, 56.0f);
    // Short hands back the same button that went into Add, so the listener can be attached at the
    // end of the chain.
    layout
        .Short(layout.Add(MenuButton(scene, inside, "BtnCredits", wideCredits,
                                     Dictionary::SettingsCreditsLabel, ButtonColor),
                          wideCredits, TallRowPlace(TallY(TextsRow), TallLeft, TallHalf), TallFont),
               ShortRow(0, ShortTextsTop, 0.0f, ShortHalf))
        .onClick.AddListener([&menu] { menu.ToggleCreditPanel(); });
    const UiPlace wideAbout = UiPlace::In(260.0f, 284.0f, 210.0f, 56.0f);
    layout
        .Short(layout.Add(MenuButton(scene, inside, "BtnAbout", wideAbout, Dictionary::SettingsAboutLabel,
                                     ButtonColor),
                          wideAbout, TallRowPlace(TallY(TextsRow), TallSecond, TallHalf), TallFont),
               ShortRow(0, ShortTextsTop, ShortColumn - ShortHalf, ShortHalf))
        .onClick.AddListener([&menu] { menu.ToggleAboutPanel(); });
    const UiPlace wideExit = UiPlace::In(30.0f, 364.0f, 440.0f, 60.0f);
    // Kept in a variable because the save rows need its object as well: they take over this row
    // where the menu offers download and load.
    engine::Button& exit = layout.Add(
        MenuButton(scene, inside, "BtnExit", wideExit, Dictionary::SettingsExitGameLabel, DangerColor),
        wideExit, TallRowPlace(tallFoot), TallFont);
    layout.Short(exit, ShortRow(0, ShortExitTop));
    exit.onClick.AddListener([&menu] { menu.ExitGame(); });
    // The three switches fill the first three steps of the last column, so the save rows start at
    // the fourth.
    const float transferTop = ShortTop + ShortPitch * 3.0f;
    // Upright the save rows get the exit button's own row, and the note goes under the close row.
    // On a short canvas the note shares the title's line, from the second column's left edge to
    // the third's right: 415 to 1180.
    BuildRestZoneSaveTransfer(
        scene, inside, exit.gameObject(), layout, TallRowPlace(tallFoot),
        UiPlace::In(TallLeft, TallY(CloseRow + 1), TallWidth, 60.0f),
        {ShortRow(2, transferTop), ShortRow(2, transferTop + ShortPitch),
         UiPlace::In(ShortLeft[1], 8.0f, ShortLeft[2] + ShortColumn - ShortLeft[1], 50.0f)});
    const UiPlace wideClose = UiPlace::In(30.0f, 448.0f, 440.0f, 60.0f);
    engine::Button& close = layout.Add(
        MenuButton(scene, inside, "BtnCloseSettings", wideClose, Dictionary::OthersCloseLabel, ButtonColor),
        wideClose, TallRowPlace(TallY(CloseRow)), TallFont);
    layout.Short(close, ShortRow(0, ShortCloseTop));
    close.onClick.AddListener([&menu] { menu.TogglePanel(); });
    // Marks the button as the one that closes this panel, as BuildTextPanel does for its own close
    // buttons.
    close.action = engine::ControlAction::Close;

    // Inside the settings panel, so closing the menu takes them along.
    menu.creditsPanel =
        &BuildTextPanel(parts, inside, "CreditsPanel", Dictionary::OthersCredits, "BtnCloseCredits");
    // Find goes by name, so the name here must stay the same as the closeName handed to
    // BuildTextPanel just above.
    menu.creditsPanel->Find("BtnCloseCredits")->GetComponent<engine::Button>()->onClick.AddListener([&menu] {
        menu.ToggleCreditPanel();
    });
    menu.aboutPanel = &BuildTextPanel(parts, inside, "AboutPanel", Dictionary::OthersAbout, "BtnCloseAbout");
    menu.aboutPanel->Find("BtnCloseAbout")->GetComponent<engine::Button>()->onClick.AddListener([&menu] {
        menu.ToggleAboutPanel();
    });

    // The same toggle opens and closes: the hub's button and the panel's close button both end in
    // TogglePanel.
    parts.hub.btnSettings->GetComponent<engine::Button>()->onClick.AddListener(
        [&menu] { menu.TogglePanel(); });
}
