/*
 * Puts the reward and ending banners under one holder and hands them to the run-end component. The
 * interface object must already carry its CommonUI with the transition set, as both are read here.
 */
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "run/CommonUI.h"
#include "scenes/GameZoneParts.h"
#include "scenes/GameZoneRunEnd.h"
#include "scenes/RunBanner.h"

// Over the transition overlay, so the ending reads while the screen darkens.
void BuildGameZoneBanners(GameZoneParts& parts) {
    engine::GameObject& holder = parts.scene.CreateObject("Banners");
    auto& runEnd = holder.AddComponent<GameZoneRunEnd>();
    runEnd.common = parts.ui->GetComponent<CommonUI>();
    runEnd.transition = runEnd.common->transition;
    runEnd.reward = &RunBanner::Build(parts.scene, holder, "RewardBanner", *parts.layout);
    runEnd.ending = &RunBanner::Build(parts.scene, holder, "EndBanner", *parts.layout);
}
