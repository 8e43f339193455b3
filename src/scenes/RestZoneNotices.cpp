#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "scenes/RestZoneControlsHint.h"
#include "scenes/RestZoneNoticeBanner.h"
#include "scenes/RestZoneParts.h"
#include "scenes/RestZoneTunables.h"
#include "scenes/UiBuilder.h"

using namespace RestZoneTunables;

namespace {

void BuildControlsHint(RestZoneParts& parts) {
    auto& hint = parts.ui.AddComponent<RestZoneControlsHint>();
    engine::Button& box = UiBuilder::PictureButton(parts.scene, &parts.ui, "ControlsHint",
                                                   UiPlace::Centered(960.0f, 460.0f), HintColor);
    box.onClick.AddListener([&hint] { hint.Hide(); });
    engine::GameObject& panel = box.gameObject();
    hint.panel = &panel;
    UiBuilder::Captioned(parts.scene, &panel, "Title", UiPlace::In(30.0f, 14.0f, 900.0f, 50.0f),
                         HubCaption::Controls, TitleFont);
    // Touch: the left thumb moves, the right thumb aims, a tap on the spell casts.
    engine::GameObject& gestures =
        UiBuilder::Node(parts.scene, &panel, "Gestures", UiPlace::In(30.0f, 74.0f, 900.0f, 190.0f));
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
    for (const auto& step : steps) {
        UiBuilder::Panel(parts.scene, &gestures, "picture", UiPlace::In(step.x + 50.0f, 0.0f, 120.0f, 120.0f),
                         glm::vec4(1.0f), step.picture)
            .raycastTarget = false;
        UiBuilder::Captioned(parts.scene, &gestures, "caption", UiPlace::In(step.x, 126.0f, 220.0f, 50.0f),
                             step.caption, ButtonFont);
    }
    hint.text = &UiBuilder::Text(parts.scene, &panel, "text", UiPlace::In(30.0f, 274.0f, 900.0f, 120.0f), "",
                                 ButtonFont);
    UiBuilder::Captioned(parts.scene, &panel, "close", UiPlace::In(30.0f, 400.0f, 900.0f, 44.0f),
                         HubCaption::TapToClose, BodyFont)
        .color = {0.8f, 0.8f, 0.85f, 1.0f};
    panel.SetActive(false);
}

} // namespace

void BuildRestZoneNotices(RestZoneParts& parts) {
    BuildControlsHint(parts);
    auto& banner = parts.ui.AddComponent<RestZoneNoticeBanner>();
    // Over every panel, under the fade; a tap puts it away.
    engine::Button& box =
        UiBuilder::PictureButton(parts.scene, &parts.ui, "NoticeBanner",
                                 UiPlace::Canvas(190.0f, 96.0f, 900.0f, 110.0f, {0.5f, 0.0f}), NoticeColor);
    box.onClick.AddListener([&banner] { banner.Dismiss(); });
    banner.text =
        &UiBuilder::Text(parts.scene, &box.gameObject(), "text", UiPlace::Fill(16.0f), "", ButtonFont);
    box.gameObject().SetActive(false);
}
