#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "scenes/RestZoneNoticeBanner.h"
#include "scenes/RestZoneParts.h"
#include "scenes/RestZoneTunables.h"
#include "scenes/UiBuilder.h"

using namespace RestZoneTunables;

void BuildRestZoneNotices(RestZoneParts& parts) {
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
