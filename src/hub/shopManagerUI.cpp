/*
 * Runs the hub shop: it builds the offers, opens and closes the panel, and sells for special
 * coins. Start copies the player and fills ShopStore, which the price and purchase code then
 * searches by button id. ShowPanel picks one product panel and remembers it in openPanel, so a
 * purchase can refresh that panel's buttons. A sale changes the inventory first, then the displays
 * that depend on it, and ends with a save.
 */
#include "hub/shopManagerUI.h"

#include "engine/Scene.h"
#include "hub/ShopOffers.h"
#include "hub/alchemyLabUI.h"
#include "hub/baseUIManager.h"
#include "model/DataManagement.h"
#include "model/GameManager.h"
#include "platform/Log.h"
#include "texts/textTranslator.h"

using namespace Assets::Scriptts::Models;

namespace {

void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

} // namespace

void shopManagerUI::Start() {
    if (auto* ui = scene().FindWithTag("UI")) {
        if (auto* hub = ui->GetComponent<baseUIManager>()) {
            btnClose = hub->btnSettings;
        }
    }
    // Must be set before the coin display below, which reads it without a null check.
    player = GameManager::Player;
    UpdatePlayerSpecialCoinsUI();
    InitializeShopStore();
    CloseShop();
}

void shopManagerUI::SwapShopState() {
    const bool wasOpen = isShopOpen;
    // Flipped before the calls below, because OpenShop and CloseShop both pass this flag to the
    // panel and do not set it themselves.
    isShopOpen = !isShopOpen;
    if (wasOpen) {
        CloseShop();
        SetActive(btnClose, true);
    } else {
        OpenShop();
        SetActive(btnClose, false);
    }
}

void shopManagerUI::OpenShop() {
    if (btnShop != nullptr) {
        btnShop->picture = shopOpen;
    }
    SetActive(shopPanel, isShopOpen);
    RefreshTranslatedLabels();
}

void shopManagerUI::CloseShop() {
    if (btnShop != nullptr) {
        btnShop->picture = shopClose;
    }
    SetActive(shopPanel, isShopOpen);
}

void shopManagerUI::InitializeShopStore() {
    ShopStore.clear();
    // Points into ShopStore, so it is dropped along with the entries; a pointer kept across the
    // refill would dangle.
    selectedItem = nullptr;
    for (const ShopOffer& offer : ShopOffers::All) {
        ItemShop item(offer.titleId, offer.descriptionId);
        item.ButtonShopId = offer.buttonShopId;
        item.ItemId = offer.itemId;
        item.Quantity = offer.quantity;
        item.Price = offer.price;
        ShopStore.push_back(item);
    }
}

void shopManagerUI::ShowPanel(int id) {
    // At most one panel is shown; an id other than 1, 2 or 3 hides all three.
    SetActive(healthPotionPanel, id == 1);
    SetActive(manaPotionPanel, id == 2);
    SetActive(talentsPanel, id == 3);
    selectedItem = nullptr;
    UpdateButtonStatus(id);
    openPanel = id;
}

void shopManagerUI::UpdateButtonStatus(int id) {
    switch (id) {
    case 1:
        // The last argument is the offer's ButtonShopId: 0 and 1 for health potions, 2 and 3 for
        // mana potions, 4 and 5 for talent points.
        ShowOffer(txtPriceHp10, btnHp10, 0);
        ShowOffer(txtPriceHp1, btnHp1, 1);
        break;
    case 2:
        ShowOffer(txtPriceMp10, btnMp10, 2);
        ShowOffer(txtPriceMp1, btnMp1, 3);
        break;
    case 3:
        ShowOffer(txtPriceTp10, btnTp10, 4);
        ShowOffer(txtPriceTp1, btnTp1, 5);
        break;
    default:
        break;
    }
}

void shopManagerUI::BuyProduct(int id) {
    selectedItem = FindOffer(id);
    if (selectedItem == nullptr) {
        platform::Log::Warning("shopManagerUI: no shop offer with ButtonShopId " + std::to_string(id));
    } else if (player->SpecialCoins() >= selectedItem->Price) {
        player->UpdateItemInventory(selectedItem->ItemId, selectedItem->Quantity);
        player->UpdateItemInventory(ItemTypes::SpecialCoins, -selectedItem->Price);
        // Runs after both inventory changes, so the coin display shows the balance after payment.
        UpdateUIValues();
    }
    // Fewer coins may no longer cover the other offer on the panel, so its buttons are worked out
    // again.
    UpdateButtonStatus(openPanel);
    // An attempt that bought nothing is saved too.
    DataManagement::SaveData();
}

void shopManagerUI::UpdateUIValues() {
    UpdatePlayerSpecialCoinsUI();
    // Found on this component's own object, so the lab and the hub manager must sit beside the
    // shop for their displays to follow a sale.
    if (auto* lab = gameObject().GetComponent<alchemyLabUI>()) {
        lab->UpdatePotionsInventoryValues();
    }
    if (auto* hub = gameObject().GetComponent<baseUIManager>()) {
        hub->UpdateTalentsAvailablesText();
        // Shown whatever was bought; the next return to the normal view sets the real state.
        hub->UpdateTalentsAvailablesImage(true);
    }
}

void shopManagerUI::UpdatePlayerSpecialCoinsUI() {
    if (playerSpecialCoins != nullptr) {
        playerSpecialCoins->text = std::to_string(player->SpecialCoins());
    }
}

const ItemShop* shopManagerUI::FindOffer(int buttonShopId) const {
    for (const ItemShop& item : ShopStore) {
        if (item.ButtonShopId == buttonShopId) {
            // The address stays valid only until ShopStore is next refilled.
            return &item;
        }
    }
    return nullptr;
}

void shopManagerUI::ShowOffer(engine::Label* price, engine::Button* buy, int buttonShopId) const {
    const ItemShop* offer = FindOffer(buttonShopId);
    // With no matching offer the label and button keep their previous state.
    if (offer == nullptr) {
        return;
    }
    if (price != nullptr) {
        price->text = std::to_string(offer->Price);
    }
    if (buy != nullptr) {
        // Uses the same comparison as BuyProduct, so an enabled button matches what a purchase
        // would accept.
        buy->interactable = player->SpecialCoins() >= offer->Price;
    }
}

void shopManagerUI::RefreshTranslatedLabels() const {
    // Covers translators across the scene, not just those in the shop panel.
    for (textTranslator* translator : scene().FindObjectsOfType<textTranslator>()) {
        translator->RefreshText();
    }
}
