#include "scenes/RunDefeatNotice.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "model/GameManager.h"
#include "model/Player.h"
#include "scenes/HubCaptions.h"
#include "scenes/RunBanner.h"

using Assets::Scriptts::Models::GameManager;

namespace {
constexpr glm::vec4 DefeatColor{1.0f, 0.3f, 0.25f, 1.0f};
}

bool RunDefeatNotice::JustDefeated() {
    // Time left on the clock and a dead hero: only a death in this session's run leaves both.
    return GameManager::Player && !GameManager::Player->IsAlive && GameManager::CurrentTime > 0.0f;
}

void RunDefeatNotice::Start() {
    if (banner != nullptr && JustDefeated()) {
        banner->Show(HubCaptions::Text(HubCaption::Defeat), "", DefeatColor, seconds);
    }
}

void BuildRunDefeatNotice(engine::Scene& scene, engine::GameObject& ui, UiLayout& layout) {
    RunBanner& banner = RunBanner::Build(scene, ui, "DefeatBanner", layout);
    ui.AddComponent<RunDefeatNotice>().banner = &banner;
}
