/*
 * Builds and animates a banner that fades in, stays, and may fade out again. Build makes the band
 * with its two labels and leaves them transparent; Show stores the words, colour and duration and
 * restarts the clock; Update then turns the age into one alpha per frame, which SetAlpha spreads
 * over the three widgets.
 */
#include "scenes/RunBanner.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "scenes/UiBuilder.h"
#include "scenes/UiLayout.h"

#include <algorithm>

namespace {
// The outer 3 % of the reference width, as both scenes keep clear.
constexpr float SafeX = 48.0f;
constexpr glm::vec4 BandColor{0.02f, 0.02f, 0.04f, 0.78f};
constexpr float FadeOutSeconds = 0.4f;
} // namespace

RunBanner& RunBanner::Build(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                            UiLayout& layout) {
    // Across the whole width, its words clear of the window's rim; upright a taller band with room for
    // the detail's two lines at a phone's smallest text.
    const UiPlace wideBand = UiPlace::Canvas(0.0f, 250.0f, 1280.0f, 200.0f, {0.0f, 0.5f});
    engine::Image& band = layout.Add(UiBuilder::Panel(scene, &parent, name, wideBand, BandColor), wideBand,
                                     UiPlace::Canvas(0.0f, 130.0f, 1280.0f, 460.0f, {0.0f, 0.5f}));
    // The band stays in the scene while transparent, so it must not catch taps meant for what lies
    // behind it.
    band.raycastTarget = false;
    auto& banner = band.gameObject().AddComponent<RunBanner>();
    banner.band = &band;
    const UiPlace wideTitle = UiPlace::In(SafeX, 20.0f, 1280.0f - 2.0f * SafeX, 90.0f);
    banner.title =
        &layout.Add(UiBuilder::Text(scene, &band.gameObject(), name + "Title", wideTitle, "", 72.0f),
                    wideTitle, UiPlace::In(SafeX, 30.0f, 1280.0f - 2.0f * SafeX, 180.0f), 120.0f);
    const UiPlace wideDetail = UiPlace::In(SafeX, 108.0f, 1280.0f - 2.0f * SafeX, 84.0f);
    banner.detail =
        &layout.Add(UiBuilder::Text(scene, &band.gameObject(), name + "Detail", wideDetail, "", 28.0f),
                    wideDetail, UiPlace::In(SafeX, 220.0f, 1280.0f - 2.0f * SafeX, 220.0f), 48.0f);
    // Hidden by its widgets' alpha, not by the object, so it keeps updating.
    banner.SetAlpha(0.0f);
    return banner;
}

// Returns a reference, so the empty fallback is static and outlives the call.
const std::string& RunBanner::Title() const {
    static const std::string none;
    return title != nullptr ? title->text : none;
}

// Needs title and detail to be set, as Build does. Calling it while a banner is up replaces the
// words and starts the fade again from zero.
void RunBanner::Show(const std::string& titleText, const std::string& detailText, const glm::vec4& color,
                     float seconds) {
    title->text = titleText;
    detail->text = detailText;
    color_ = color;
    seconds_ = seconds;
    age_ = 0.0f;
    shown_ = true;
    SetAlpha(0.0f);
}

void RunBanner::SetAlpha(float alpha) {
    if (band != nullptr) {
        // Scaled by the band's own opacity: alpha 0.5 gives 0.39, so the band stays translucent
        // even at full alpha.
        band->color.a = BandColor.a * alpha;
    }
    if (title != nullptr) {
        title->color = {glm::vec3(color_), alpha};
    }
    if (detail != nullptr) {
        detail->color = {1.0f, 1.0f, 1.0f, alpha};
    }
}

void RunBanner::Update() {
    if (!shown_) {
        return;
    }
    age_ += engine::Time::DeltaTime();
    // The lower bound of 0.01 avoids dividing by zero when fadeInSeconds is 0.
    float alpha = std::clamp(age_ / std::max(fadeInSeconds, 0.01f), 0.0f, 1.0f);
    if (seconds_ > 0.0f) {
        // The smaller of the two fades wins. With 2.5 seconds the fade-out starts at 2.1 and alpha
        // is 0.5 at 2.3; with 0.5 seconds the fades cross at about 0.77, so full alpha is not
        // reached.
        alpha = std::min(alpha, std::clamp((seconds_ - age_) / FadeOutSeconds, 0.0f, 1.0f));
        if (age_ >= seconds_) {
            shown_ = false;
            alpha = 0.0f;
        }
    }
    SetAlpha(alpha);
}
