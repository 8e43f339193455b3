/*
 * Builds the controls hint and the notice banner, two boxes that start hidden and close on a tap.
 * Their components sit on parts.ui and reach the boxes through pointers set here, so hiding a box
 * leaves the object that carries its component alone. Most widgets go through the layout with a
 * wide place first and a tall one second.
 */
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "scenes/RestZoneControlsHint.h"
#include "scenes/RestZoneNoticeBanner.h"
#include "scenes/RestZoneParts.h"
#include "scenes/RestZoneTunables.h"
#include "scenes/UiBuilder.h"
#include "scenes/UiLayout.h"

using namespace RestZoneTunables;

namespace {

// Upright the hint fills the window's width, texts at the smallest a phone held upright shows.
constexpr float TallFont = 44.0f;

// Dereferences parts.layout, which RestZoneParts leaves null by default, so the layout must be set
// before this runs.
void BuildControlsHint(RestZoneParts& parts) {
    UiLayout& layout = *parts.layout;
    auto& hint = parts.ui.AddComponent<RestZoneControlsHint>();
    engine::Button& box = layout.Add(UiBuilder::PictureButton(parts.scene, &parts.ui, "ControlsHint",
                                                              UiPlace::Centered(960.0f, 460.0f), HintColor),
                                     UiPlace::Centered(960.0f, 460.0f), UiPlace::Centered(1200.0f, 1060.0f));
    // The listener holds the component by reference, so the hint must live as long as the button
    // can be clicked.
    box.onClick.AddListener([&hint] { hint.Hide(); });
    engine::GameObject& panel = box.gameObject();
    hint.panel = &panel;
    const UiPlace title = UiPlace::In(30.0f, 14.0f, 900.0f, 50.0f);
    layout.Add(UiBuilder::Captioned(parts.scene, &panel, "Title", title, HubCaption::Controls, TitleFont),
               title, UiPlace::In(30.0f, 20.0f, 1140.0f, 90.0f), 56.0f);
    // Touch: the left thumb moves, the right thumb aims, a tap on the spell casts.
    const UiPlace wideGestures = UiPlace::In(30.0f, 74.0f, 900.0f, 190.0f);
    engine::GameObject& gestures = UiBuilder::Node(parts.scene, &panel, "Gestures", wideGestures);
    layout.Add(gestures, wideGestures, UiPlace::In(30.0f, 130.0f, 1140.0f, 340.0f));
    hint.gestures = &gestures;
    const struct {
        float x;
        engine::PictureId picture;
        HubCaption caption;
    } steps[] = {
        {40.0f, engine::PictureId::Stick, HubCaption::Move},
        {340.0f, engine::PictureId::Cast, HubCaption::Cast},
        {640.0f, engine::PictureId::Stick, HubCaption::Aim},
    };
    // Upright the columns are 380 wide with no gap, at 0, 380 and 760, and fill the 1140 of the
    // tall gestures box. A 220 picture set 80 in is centred in its column: 80 + 220 + 80 = 380.
    float tallX = 0.0f;
    for (const auto& step : steps) {
        const UiPlace picture = UiPlace::In(step.x + 50.0f, 0.0f, 120.0f, 120.0f);
        // The picture takes no raycasts, so it can't catch a tap meant for the box behind it.
        layout
            .Add(UiBuilder::Panel(parts.scene, &gestures, "picture", picture, glm::vec4(1.0f), step.picture),
                 picture, UiPlace::In(tallX + 80.0f, 0.0f, 220.0f, 220.0f))
            .raycastTarget = false;
        const UiPlace caption = UiPlace::In(step.x, 126.0f, 220.0f, 50.0f);
        layout.Add(UiBuilder::Captioned(parts.scene, &gestures, "caption", caption, step.caption, ButtonFont),
                   caption, UiPlace::In(tallX, 230.0f, 380.0f, 100.0f), TallFont);
        tallX += 380.0f;
    }
    const UiPlace text = UiPlace::In(30.0f, 274.0f, 900.0f, 120.0f);
    hint.text = &layout.Add(UiBuilder::Text(parts.scene, &panel, "text", text, "", ButtonFont), text,
                            UiPlace::In(30.0f, 480.0f, 1140.0f, 420.0f), TallFont);
    const UiPlace close = UiPlace::In(30.0f, 400.0f, 900.0f, 44.0f);
    layout
        .Add(UiBuilder::Captioned(parts.scene, &panel, "close", close, HubCaption::TapToClose, BodyFont),
             close, UiPlace::In(30.0f, 920.0f, 1140.0f, 110.0f), TallFont)
        .color = {0.8f, 0.8f, 0.85f, 1.0f};
    panel.SetActive(false);
}

} // namespace

void BuildRestZoneNotices(RestZoneParts& parts) {
    BuildControlsHint(parts);
    auto& banner = parts.ui.AddComponent<RestZoneNoticeBanner>();
    // Over every panel, under the fade; a tap puts it away.
    const UiPlace wide = UiPlace::Canvas(190.0f, 96.0f, 900.0f, 110.0f, {0.5f, 0.0f});
    engine::Button& box =
        parts.layout->Add(UiBuilder::PictureButton(parts.scene, &parts.ui, "NoticeBanner", wide, NoticeColor),
                          wide, UiPlace::Canvas(40.0f, 200.0f, 1200.0f, 260.0f, {0.5f, 0.0f}));
    box.onClick.AddListener([&banner] { banner.Dismiss(); });
    // The label must stay a direct child of the box: the banner shows and hides its text's parent,
    // so a node put between them would be switched instead.
    banner.text = &parts.layout->Add(
        UiBuilder::Text(parts.scene, &box.gameObject(), "text", UiPlace::Fill(16.0f), "", ButtonFont),
        UiPlace::Fill(16.0f), UiPlace::Fill(24.0f), TallFont);
    // Matches the banner's showing_, which starts false; ShowNext switches the box on with the
    // first notice.
    box.gameObject().SetActive(false);
}
