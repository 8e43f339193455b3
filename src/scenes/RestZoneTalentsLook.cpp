/*
 * Repaints the talent tree from the player's talents on every LateUpdate. Buttons and their locks
 * come first, then the link segments, and last the highlight is laid around the button of the
 * hub's selected talent. It keeps no record of the previous state, so a level gained shows at the
 * next pass, and the player's data is only read.
 */
#include "scenes/RestZoneTalentsLook.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "hub/baseUIManager.h"
#include "model/GameManager.h"
#include "scenes/RestZoneTunables.h"

using namespace Assets::Scriptts::Models;
using namespace RestZoneTunables;

namespace {

constexpr float FrameMargin = 6.0f;

// Gives null when there is no player or no such id. The pointer leads into the player's own list,
// so use it at once and don't keep it.
const TalentsPlayer* FindTalent(int id) {
    if (!GameManager::Player) {
        return nullptr;
    }
    for (const TalentsPlayer& talent : GameManager::Player->Talents) {
        if (talent.Id == id) {
            return &talent;
        }
    }
    return nullptr;
}

} // namespace

void RestZoneTalentsLook::LateUpdate() {
    if (hub == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < hub->talentsButons.size(); ++i) {
        if (hub->talentsButons[i] != nullptr) {
            // Index i stands for talent id i + 1, so an empty entry is skipped without shifting
            // the others.
            LookOfButton(*hub->talentsButons[i], static_cast<int>(i) + 1);
        }
    }
    for (const Link& link : links) {
        const TalentsPlayer* prerequisite = FindTalent(static_cast<int>(link.prerequisite));
        // A prerequisite the player's list lacks counts as unmet, even for level 0.
        const bool met = prerequisite != nullptr && prerequisite->CurrentLevel >= link.level;
        for (engine::Image* segment : link.segments) {
            segment->color = met ? LinkMetColor : LinkColor;
        }
    }
    FrameChosen();
}

void RestZoneTalentsLook::LookOfButton(engine::GameObject& button, int talentId) const {
    const TalentsPlayer* talent = FindTalent(talentId);
    if (talent == nullptr) {
        return;
    }
    const bool locked = talent->IsLocked();
    const bool full = talent->CurrentLevel >= talent->MaxLevel;
    if (auto* image = button.GetComponent<engine::Image>()) {
        // Locked is tested first, so it wins over full.
        image->color = locked ? LockedColor : (full ? FullColor : ButtonColor);
    }
    if (engine::GameObject* lock = button.Find("lock")) {
        lock->SetActive(locked);
    }
}

void RestZoneTalentsLook::FrameChosen() const {
    if (highlight == nullptr) {
        return;
    }
    const TalentsPlayer* chosen = hub->selectedTalent;
    engine::GameObject* button = nullptr;
    // Ids start at 1: with 18 buttons, 1 to 18 pass and any other id hides the frame.
    if (chosen != nullptr && chosen->Id >= 1 && chosen->Id <= static_cast<int>(hub->talentsButons.size())) {
        button = hub->talentsButons[static_cast<std::size_t>(chosen->Id - 1)];
    }
    highlight->SetActive(button != nullptr);
    if (button == nullptr) {
        return;
    }
    const auto* from = button->GetComponent<engine::RectTransform>();
    auto* to = highlight->GetComponent<engine::RectTransform>();
    to->anchorMin = from->anchorMin;
    to->anchorMax = from->anchorMax;
    to->pivot = from->pivot;
    to->sizeDelta = from->sizeDelta + glm::vec2(2.0f * FrameMargin);
    // The pivot decides how far the position must move to leave 6 units on every side: pivot 0
    // moves it by -6, 0.5 by 0 and 1 by +6.
    to->anchoredPosition = from->anchoredPosition + (from->pivot * 2.0f - glm::vec2(1.0f)) * FrameMargin;
}
