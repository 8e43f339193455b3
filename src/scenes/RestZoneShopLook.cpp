/*
 * Repaints the shop from its current state: the colours of the tabs, the hint and the captions of
 * the buy buttons. LateUpdate remembers nothing between calls, so a change of language, coins or
 * open panel shows at the next one. It does nothing until shop is set and has a player.
 */
#include "scenes/RestZoneShopLook.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "hub/shopManagerUI.h"
#include "scenes/HubCaptions.h"
#include "scenes/RestZoneTunables.h"

#include <algorithm>
#include <array>
#include <string>

using namespace RestZoneTunables;

namespace {

// Replaces the first {0} with the number; a text without the marker comes back unchanged.
std::string WithNumber(std::string text, int number) {
    const auto at = text.find("{0}");
    if (at != std::string::npos) {
        text.replace(at, 3, std::to_string(number));
    }
    return text;
}

} // namespace

void RestZoneShopLook::LateUpdate() {
    if (shop == nullptr || !shop->player) {
        return;
    }
    for (const Tab& tab : tabs) {
        const bool chosen = shop->openPanel == tab.panelId;
        tab.button->gameObject().GetComponent<engine::Image>()->color = chosen ? ChosenColor : ButtonColor;
        if (engine::GameObject* label = tab.button->gameObject().Find("label")) {
            label->GetComponent<engine::Label>()->color = chosen ? DarkText : glm::vec4(1.0f);
        }
    }
    if (hint != nullptr) {
        const std::array<const engine::GameObject*, 3> panels{shop->healthPotionPanel, shop->manaPotionPanel,
                                                              shop->talentsPanel};
        const bool goods = std::any_of(panels.begin(), panels.end(), [](const engine::GameObject* panel) {
            return panel != nullptr && panel->ActiveSelf();
        });
        hint->SetActive(!goods);
    }
    const int coins = shop->player->SpecialCoins();
    for (const Buy& buy : buys) {
        // With a price of 50 and 20 coins the caption names 30. The floor of 0 keeps a disabled
        // button from naming a negative number when the coins suffice.
        buy.caption->text = buy.button->interactable ? HubCaptions::Text(HubCaption::Buy)
                                                     : WithNumber(HubCaptions::Text(HubCaption::CoinsShort),
                                                                  std::max(buy.price - coins, 0));
    }
}
