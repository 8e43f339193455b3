#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "hub/ItemShop.h"
#include "model/Player.h"

#include <memory>
#include <string>
#include <vector>

// The shop overlay of the hub: opening and closing it, its three goods panels and the purchases.
// Sits on the hub UI object after baseUIManager, whose scene entry loads the player first.
class shopManagerUI : public engine::Component {
public:
    // The overlay (set in the scene; btnClose is taken at start).
    engine::PictureId shopClose = engine::PictureId::None;
    engine::PictureId shopOpen = engine::PictureId::None;
    engine::Image* btnShop = nullptr;
    engine::GameObject* shopPanel = nullptr;
    engine::GameObject* btnClose = nullptr;

    // The goods (set in the scene).
    engine::GameObject* healthPotionPanel = nullptr;
    engine::GameObject* manaPotionPanel = nullptr;
    engine::GameObject* talentsPanel = nullptr;
    engine::Button* btnHp10 = nullptr;
    engine::Button* btnHp1 = nullptr;
    engine::Button* btnMp10 = nullptr;
    engine::Button* btnMp1 = nullptr;
    engine::Button* btnTp10 = nullptr;
    engine::Button* btnTp1 = nullptr;
    engine::Label* txtPriceHp10 = nullptr;
    engine::Label* txtPriceHp1 = nullptr;
    engine::Label* txtPriceMp10 = nullptr;
    engine::Label* txtPriceMp1 = nullptr;
    engine::Label* txtPriceTp10 = nullptr;
    engine::Label* txtPriceTp1 = nullptr;
    engine::Label* playerSpecialCoins = nullptr;

    std::shared_ptr<Assets::Scriptts::Models::Player> player;
    std::vector<ItemShop> ShopStore;
    // The offer of the last purchase attempt; null after ShowPanel.
    const ItemShop* selectedItem = nullptr;
    int openPanel = 0;

    void Start() override;

    void SwapShopState();
    bool IsShopOpen() const { return isShopOpen; }
    // Panel tabs: 1 health potions, 2 mana potions, 3 talent points; any other id hides all three.
    void ShowPanel(int id);
    // Buy buttons: the offer's ButtonShopId, 0 to 5.
    void BuyProduct(int id);

    void OpenShop();
    void CloseShop();
    void InitializeShopStore();
    void UpdateButtonStatus(int id);
    void UpdateUIValues();
    void UpdatePlayerSpecialCoinsUI();

private:
    const ItemShop* FindOffer(int buttonShopId) const;
    void ShowOffer(engine::Label* price, engine::Button* buy, int buttonShopId) const;
    void RefreshTranslatedLabels() const;

    bool isShopOpen = false;
};
