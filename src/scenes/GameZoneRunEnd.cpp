/*
 * Polls each frame for two moments, the reward being granted and the transition reaching its
 * Closing state, and shows a banner once for each. The closing banner is composed from the game's
 * state at that instant: victory, time run out, or retreat.
 */
#include "scenes/GameZoneRunEnd.h"

#include "engine/Animator.h"
#include "model/GameManager.h"
#include "model/Player.h"
#include "run/CommonUI.h"
#include "scenes/HubCaptions.h"
#include "scenes/RunBanner.h"

#include <glm/glm.hpp>

using namespace Assets::Scriptts::Models;

namespace {

constexpr glm::vec4 VictoryColor{1.0f, 0.82f, 0.25f, 1.0f};
constexpr glm::vec4 LossColor{1.0f, 0.3f, 0.25f, 1.0f};
constexpr glm::vec4 RetreatColor{0.75f, 0.8f, 0.9f, 1.0f};

// Replaces the first occurrence of each mark and skips a mark the text lacks. "{0} of {1}" with 3
// and 7 becomes "3 of 7".
std::string Fill(std::string text, const std::string& first, const std::string& second = {}) {
    for (const auto& [mark, value] :
         {std::pair{std::string("{0}"), first}, std::pair{std::string("{1}"), second}}) {
        if (const auto at = text.find(mark); at != std::string::npos) {
            text.replace(at, mark.size(), value);
        }
    }
    return text;
}

std::string LootSummary() {
    int coins = 0;
    int items = 0;
    // Quantities are summed, not entries: two drops of 5 coins count as 10.
    for (const ItemDrop& drop : GameManager::LootedInventory) {
        (drop.Id == ItemTypes::SpecialCoins ? coins : items) += drop.Quantity;
    }
    return Fill(HubCaptions::Text(HubCaption::LootLine), std::to_string(coins), std::to_string(items));
}

} // namespace

void GameZoneRunEnd::Compose(std::string& title, std::string& detail) const {
    // Checked before the clock, so a rewarded run counts as a victory even if time has also run
    // out.
    if (common != nullptr && common->RewardGranted()) {
        title = HubCaptions::Text(HubCaption::Victory);
        detail = HubCaptions::Text(HubCaption::RewardLine) + "\n" + LootSummary();
    } else if (GameManager::CurrentTime <= 0.0f) {
        title = HubCaptions::Text(HubCaption::TimeUp);
        detail =
            Fill(HubCaptions::Text(HubCaption::MonstersLeft), std::to_string(GameManager::MonstersInScene)) +
            "\n" + LootSummary();
    } else {
        title = HubCaptions::Text(HubCaption::Retreat);
        detail = LootSummary();
    }
}

void GameZoneRunEnd::LateUpdate() {
    if (!rewarded_ && common != nullptr && common->RewardGranted()) {
        // Set even when no banner can be shown, so the reward is announced at most once.
        rewarded_ = true;
        if (reward != nullptr && !ended_) {
            reward->Show(HubCaptions::Text(HubCaption::CryptCleared),
                         HubCaptions::Text(HubCaption::RewardLine), VictoryColor, rewardSeconds);
        }
    }
    if (ended_ || transition == nullptr || !transition->IsInState("Closing")) {
        return;
    }
    // Closing lasts over several frames; this keeps the result from being composed again.
    ended_ = true;
    std::string title;
    std::string detail;
    Compose(title, detail);
    const bool won = common != nullptr && common->RewardGranted();
    // Must test in the same order as Compose, or the colour would contradict the title.
    const glm::vec4 color = won ? VictoryColor : GameManager::CurrentTime <= 0.0f ? LossColor : RetreatColor;
    if (reward != nullptr) {
        // The tiny duration ends a reward banner that may still be up, so it doesn't compete with
        // the ending.
        reward->Show("", "", color, 0.001f);
    }
    ending->Show(title, detail, color);
}
