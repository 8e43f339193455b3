/*
 * Holds the widgets, pictures and selection state of the alchemy panel, and declares the steps
 * that work on them. The selection is kept in selectedItemId, selectedQuantity and maxCraftable,
 * whose defaults stand for no recipe and no amount. Other hub components reach in through two
 * methods: the chest asks for fresh ingredient counts once its loot is in the inventory, and the
 * shop asks for fresh potion counts after a sale. Widget pointers start null and pictures start as
 * None until the scene sets them.
 */
#pragma once

#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "model/ItemTypes.h"
#include "model/Player.h"

#include <memory>
#include <string>

// The alchemy lab panel: ingredient and potion counts, the craft choices, the quantity and the craft.
// Sits on the hub UI object after baseUIManager, whose scene entry loads the player first.
class alchemyLabUI : public engine::Component {
public:
    static constexpr int MaxSelectableQuantity = 999;

    // Set in the scene.
    engine::Label* healthPotionsInInventory = nullptr;
    engine::Label* manaPotionsInInventory = nullptr;
    engine::Label* luminicGemsInInventory = nullptr;
    engine::Label* spectralRocksInInventory = nullptr;
    engine::Label* elementalRockInInventory = nullptr;
    engine::Label* deadEyesInInventory = nullptr;
    engine::Label* bonePartInInventory = nullptr;
    engine::Label* spectralFeathersInInventory = nullptr;
    engine::Label* currentCraftQuantity = nullptr;
    engine::Button* craftHealthPotion = nullptr;
    engine::Button* craftManaPotion = nullptr;
    engine::Button* craftElementalRock = nullptr;
    engine::Button* craftSpectralRock = nullptr;
    engine::Button* addQuantity = nullptr;
    engine::Button* restQuantity = nullptr;
    engine::Button* maxQuantity = nullptr;
    engine::Image* selectedCraft = nullptr;
    engine::Image* mainIngredient = nullptr;
    engine::Image* ingredientA = nullptr;
    engine::Image* ingredientB = nullptr;
    // Pictures.
    engine::PictureId defaultCraftImage = engine::PictureId::None;
    engine::PictureId healthPotion = engine::PictureId::None;
    engine::PictureId manaPotion = engine::PictureId::None;
    engine::PictureId elementalRock = engine::PictureId::None;
    engine::PictureId spectralRock = engine::PictureId::None;
    engine::PictureId luminicGem = engine::PictureId::None;
    engine::PictureId deadEye = engine::PictureId::None;
    engine::PictureId bonePart = engine::PictureId::None;
    engine::PictureId spectralFeather = engine::PictureId::None;

    // Shared ownership, so the record stays alive for as long as this component holds it.
    std::shared_ptr<Assets::Scriptts::Models::Player> player;
    // Starts at zero, as maxCraftable does, so no amount is selected before a craft is.
    int selectedQuantity = 0;
    int maxCraftable = 0;
    // SpecialCoins, which has no recipe, until a craft is chosen.
    Assets::Scriptts::Models::ItemTypes selectedItemId = Assets::Scriptts::Models::ItemTypes::SpecialCoins;

    void Start() override;

    void PotionsMenu();
    void RocksMenu();
    // 0 health potion, 1 mana potion, 2 elemental rock, 3 spectral rock.
    void SelectCraft(int id);
    void ModifyQuantity(bool isAdding);
    void SelectMaxQuantity();
    void CraftSelectedItem();
    // chestLoot::ChestOpened calls this too, after adding the loot, so it can run at a time when
    // the player is not using this panel.
    void UpdateIngredientsInventoryValues();
    // shopManagerUI::UpdateUIValues calls this after every purchase, whatever was bought.
    void UpdatePotionsInventoryValues();

    int MaxCraftable() const;
    void MarkCraftIngredients();
    void UnmarkAllIngredients();
    void ShowPotionCraftsButtons(bool show);
    void ShowRockCraftButtons(bool show);
    void ResetCraftValues();
    void UpdateCraftValues();
    void EnableQuantityButtons(bool enable);

private:
    int Owned(Assets::Scriptts::Models::ItemTypes id) const;
};
