/*
 * Builds the pause button and the two dialogs, and puts a question in front of the existing back
 * and exit buttons. Every element is created at its wide place and registered with the layout
 * together with its upright place. The buttons only call GameZonePause, which opens and closes the
 * panels whose pointers are stored here.
 */
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "run/CommonUI.h"
#include "scenes/GameZoneHudShape.h"
#include "scenes/GameZoneParts.h"
#include "scenes/GameZonePause.h"
#include "scenes/GameZoneTunables.h"
#include "scenes/UiBuilder.h"
#include "scenes/UiLayout.h"
#include "texts/btnClickSound.h"

using namespace GameZoneTunables;

namespace {

constexpr glm::vec4 DimColor{0.0f, 0.0f, 0.0f, 0.6f};
constexpr glm::vec4 BoxColor{0.1f, 0.1f, 0.14f, 0.95f};
constexpr glm::vec4 YesColor{0.7f, 0.2f, 0.18f, 1.0f};
constexpr glm::vec4 NoColor{0.25f, 0.3f, 0.42f, 1.0f};
constexpr glm::vec2 Centre{0.5f, 0.5f};

// A place and its text size.
struct Spot {
    UiPlace place;
    float font;
};

// The dialogs in the middle of the screen; upright wider and taller, with buttons a thumb can hit.
struct DialogShape {
    UiPlace box;
    Spot title;
    Spot resume;
    Spot question;
    Spot yes;
    Spot no;
};

// Title and question overlap because they belong to different panels. Everything centres on x 640:
// yes spans 420 to 620 and no 660 to 860, leaving a gap of 40 between them.
const DialogShape Wide{UiPlace::Canvas(390.0f, 210.0f, 500.0f, 300.0f, Centre),
                       {UiPlace::Canvas(390.0f, 240.0f, 500.0f, 90.0f, Centre), 64.0f},
                       {UiPlace::Canvas(490.0f, 380.0f, 300.0f, 80.0f, Centre), 34.0f},
                       {UiPlace::Canvas(390.0f, 240.0f, 500.0f, 100.0f, Centre), 44.0f},
                       {UiPlace::Canvas(420.0f, 380.0f, 200.0f, 80.0f, Centre), 34.0f},
                       {UiPlace::Canvas(660.0f, 380.0f, 200.0f, 80.0f, Centre), 34.0f}};

// The same centre line at x 640: yes spans 150 to 600 and no 680 to 1130, so the gap doubles to
// 80. The question ends at y 280, 20 above the buttons.
const DialogShape Tall{UiPlace::Canvas(90.0f, 60.0f, 1100.0f, 480.0f, Centre),
                       {UiPlace::Canvas(90.0f, 90.0f, 1100.0f, 170.0f, Centre), 110.0f},
                       {UiPlace::Canvas(340.0f, 300.0f, 600.0f, 180.0f, Centre), 64.0f},
                       {UiPlace::Canvas(130.0f, 90.0f, 1020.0f, 190.0f, Centre), 76.0f},
                       {UiPlace::Canvas(150.0f, 300.0f, 450.0f, 180.0f, Centre), 64.0f},
                       {UiPlace::Canvas(680.0f, 300.0f, 450.0f, 180.0f, Centre), 64.0f}};

// The member pointer picks the same spot from both shapes, so a caller can't pair one button's
// wide place with another's upright one. The returned reference lets the caller set a control
// action afterwards.
engine::Button& MenuButton(engine::Scene& scene, UiLayout& layout, engine::GameObject& parent,
                           const std::string& name, Spot DialogShape::*of, const glm::vec4& color,
                           HubCaption caption, std::function<void()> onClick) {
    const Spot& wide = Wide.*of;
    engine::Button& button =
        layout.Add(UiBuilder::CaptionButton(scene, &parent, name, wide.place, color, caption, wide.font),
                   wide.place, (Tall.*of).place, (Tall.*of).font);
    button.onClick.AddListener(std::move(onClick));
    button.gameObject().AddComponent<btnClickSound>();
    return button;
}

// A dimmed screen that takes every tap, with a box in the middle.
engine::GameObject& Dialog(engine::Scene& scene, UiLayout& layout, engine::GameObject& ui,
                           const std::string& name) {
    engine::Image& dim = UiBuilder::Panel(scene, &ui, name, UiPlace::Fill(), DimColor);
    layout.Add(UiBuilder::Panel(scene, &dim.gameObject(), name + "Box", Wide.box, BoxColor), Wide.box,
               Tall.box);
    // Hidden until GameZonePause opens it. Captions and buttons are later parented to this dim
    // panel and not to the box, so one SetActive on it shows or hides the whole dialog.
    dim.gameObject().SetActive(false);
    return dim.gameObject();
}

void BuildPausePanel(engine::Scene& scene, UiLayout& layout, engine::GameObject& ui, GameZonePause& pause) {
    engine::GameObject& panel = Dialog(scene, layout, ui, "PausePanel");
    layout.Add(UiBuilder::Captioned(scene, &panel, "PauseTitle", Wide.title.place, HubCaption::Paused,
                                    Wide.title.font),
               Wide.title.place, Tall.title.place, Tall.title.font);
    // The handler keeps a reference to the pause component, which lives on the ui object that also
    // holds this panel.
    MenuButton(scene, layout, panel, "BtnResume", &DialogShape::resume, NoColor, HubCaption::Resume,
               [&pause] { pause.Resume(); })
        .action = engine::ControlAction::Close;
    pause.pausePanel = &panel;
}

void BuildConfirmPanel(engine::Scene& scene, UiLayout& layout, engine::GameObject& ui, GameZonePause& pause) {
    engine::GameObject& panel = Dialog(scene, layout, ui, "ConfirmPanel");
    // The label is kept because Ask rewrites its text for each question; one panel serves both
    // leaving and quitting.
    pause.question = &layout.Add(
        UiBuilder::Text(scene, &panel, "ConfirmQuestion", Wide.question.place, "", Wide.question.font),
        Wide.question.place, Tall.question.place, Tall.question.font);
    MenuButton(scene, layout, panel, "BtnConfirmYes", &DialogShape::yes, YesColor, HubCaption::Yes,
               [&pause] { pause.Confirm(); });
    // The Close action goes to No and not to Yes, so closing the dialog can never confirm it.
    MenuButton(scene, layout, panel, "BtnConfirmNo", &DialogShape::no, NoColor, HubCaption::No, [&pause] {
        pause.Cancel();
    }).action = engine::ControlAction::Close;
    pause.confirmPanel = &panel;
}

} // namespace

// The ui object with its CommonUI, the layout and the back and exit buttons must already exist,
// since all are used here without a check.
void BuildGameZonePauseMenu(GameZoneParts& parts) {
    engine::Scene& scene = parts.scene;
    engine::GameObject& ui = *parts.ui;
    auto& pause = ui.AddComponent<GameZonePause>();
    auto& common = *ui.GetComponent<CommonUI>();
    const UiPlace& wide = GameZoneHudShape::Wide().pause;
    engine::Button& button = parts.layout->Add(
        UiBuilder::MakeButton(scene, &ui, "BtnPause", wide, "", IconTint, [&pause] { pause.Pause(); }), wide,
        GameZoneHudShape::Tall().pause);
    parts.layout->Short(button, GameZoneHudShape::Short().pause);
    button.gameObject().GetComponent<engine::Image>()->picture = engine::PictureId::Pause;
    button.gameObject().AddComponent<btnClickSound>();
    // The back and exit buttons ask first; a yes does what they did.
    parts.backButton->onClick.RemoveAllListeners();
    // The old listeners are gone, so a press no longer leaves at once. The outer function runs on
    // the press and only asks; the inner one waits in the pause component until Confirm, and is
    // dropped on Cancel.
    parts.backButton->onClick.AddListener(
        [&pause, &common] { pause.Ask(HubCaption::LeaveAsk, [&common] { common.BackToRestZone(); }); });
    parts.exitButton->onClick.RemoveAllListeners();
    parts.exitButton->onClick.AddListener(
        [&pause, &common] { pause.Ask(HubCaption::QuitAsk, [&common] { common.ExitGame(); }); });
    // Both panels must be built before the first press, because Pause, Resume and Ask use their
    // pointers directly.
    BuildPausePanel(scene, *parts.layout, ui, pause);
    BuildConfirmPanel(scene, *parts.layout, ui, pause);
}
