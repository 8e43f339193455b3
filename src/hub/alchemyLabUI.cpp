/*
 * Runs the crafting panel: choosing an item, setting a quantity and turning ingredients into
 * output. SelectCraft sets the item and works out how many the inventory allows; the quantity
 * buttons then move within that limit, and CraftSelectedItem applies the result to the player and
 * saves. The selected item, quantity and maximum are shared by all these steps, so the maximum has
 * to be recomputed whenever the item or the stock changes. Start must run first, because it sets
 * the player that the inventory code dereferences.
 */
#include "hub/alchemyLabUI.h"

#include "engine/GameObject.h"
#include "model/DataManagement.h"
#include "model/GameManager.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <limits>

using namespace Assets::Scriptts::Models;

namespace {

const glm::vec4 Green{0.0f, 1.0f, 0.0f, 1.0f};
const glm::vec4 Grey{0.5f, 0.5f, 0.5f, 1.0f};

// This helper and the four below skip null widgets, so a panel with some of them unassigned still
// works.
void Show(engine::Button* button, bool show) {
    if (button != nullptr) {
        button->gameObject().SetActive(show);
    }
}

void SetInteractable(engine::Button* button, bool interactable) {
    if (button != nullptr) {
        button->interactable = interactable;
    }
}

void Write(engine::Label* label, int value) {
    if (label != nullptr) {
        label->text = std::to_string(value);
    }
}

void Paint(engine::Label* label, const glm::vec4& color) {
    if (label != nullptr) {
        label->color = color;
    }
}

void Picture(engine::Image* image, engine::PictureId picture) {
    if (image != nullptr) {
        image->picture = picture;
    }
}

} // namespace

void alchemyLabUI::Start() {
    // Has to come before the inventory updates below, which read through this pointer.
    player = GameManager::Player;
    ShowPotionCraftsButtons(false);
    ShowRockCraftButtons(false);
    ResetCraftValues();
    UpdateIngredientsInventoryValues();
    UpdatePotionsInventoryValues();
}

// The other group is hidden first, so the two sets of craft buttons are never left showing
// together.
void alchemyLabUI::PotionsMenu() {
    ShowRockCraftButtons(false);
    ShowPotionCraftsButtons(true);
}

void alchemyLabUI::RocksMenu() {
    ShowPotionCraftsButtons(false);
    ShowRockCraftButtons(true);
}

void alchemyLabUI::ShowPotionCraftsButtons(bool show) {
    Show(craftHealthPotion, show);
    Show(craftManaPotion, show);
}

void alchemyLabUI::ShowRockCraftButtons(bool show) {
    Show(craftElementalRock, show);
    Show(craftSpectralRock, show);
}

// Clears the quantity and the picture but keeps selectedItemId and maxCraftable, which SelectCraft
// sets afterwards.
void alchemyLabUI::ResetCraftValues() {
    selectedQuantity = 0;
    Picture(selectedCraft, defaultCraftImage);
    UpdateCraftValues();
    EnableQuantityButtons(false);
}

void alchemyLabUI::UpdateCraftValues() {
    Write(currentCraftQuantity, selectedQuantity);
}

void alchemyLabUI::EnableQuantityButtons(bool enable) {
    SetInteractable(addQuantity, maxCraftable > 0);
    SetInteractable(restQuantity, enable);
    SetInteractable(maxQuantity, enable);
}

void alchemyLabUI::SelectCraft(int id) {
    ResetCraftValues();
    engine::PictureId picture = defaultCraftImage;
    switch (id) {
    case 0:
        picture = healthPotion;
        selectedItemId = ItemTypes::HealthPotion;
        break;
    case 1:
        picture = manaPotion;
        selectedItemId = ItemTypes::ManaPotion;
        break;
    case 2:
        picture = elementalRock;
        selectedItemId = ItemTypes::ElementalRock;
        break;
    case 3:
        picture = spectralRock;
        selectedItemId = ItemTypes::SpectralRock;
        break;
    default:
        // An unknown choice keeps computing with the previous one.
        break;
    }
    // Needed before EnableQuantityButtons, which reads the maximum to decide whether the add
    // button works.
    maxCraftable = MaxCraftable();
    Picture(selectedCraft, picture);
    MarkCraftIngredients();
    EnableQuantityButtons(true);
}

// The scarcest ingredient sets the limit. Owning 7 of one that needs 2 and 5 of one that needs 3
// gives min(3, 1) = 1. The integer division drops leftovers that can't make a full unit.
int alchemyLabUI::MaxCraftable() const {
    const std::shared_ptr<Item> item = GameManager::FindItem(selectedItemId);
    if (!item || !item->CraftMaterials) {
        return 0;
    }
    int result = std::numeric_limits<int>::max();
    for (const auto& [ingredient, amount] : *item->CraftMaterials) {
        // An amount of zero or less gives 0, which avoids dividing by zero and makes the item
        // uncraftable.
        result = std::min(result, amount > 0 ? Owned(ingredient) / amount : 0);
    }
    // The starting value survives only when the material list is empty; that means nothing to
    // craft, not an unlimited number.
    return result == std::numeric_limits<int>::max() ? 0 : result;
}

// These marks are written out per item, apart from CraftMaterials, which drives the maximum and
// the consumption. A recipe change has to be made in both places.
void alchemyLabUI::MarkCraftIngredients() {
    UnmarkAllIngredients();
    switch (selectedItemId) {
    case ItemTypes::HealthPotion:
        Paint(elementalRockInInventory, Green);
        Paint(deadEyesInInventory, Green);
        Paint(bonePartInInventory, Green);
        Picture(mainIngredient, deadEye);
        Picture(ingredientA, elementalRock);
        Picture(ingredientB, bonePart);
        break;
    case ItemTypes::ManaPotion:
        Paint(spectralRocksInInventory, Green);
        Paint(deadEyesInInventory, Green);
        Paint(spectralFeathersInInventory, Green);
        Picture(mainIngredient, deadEye);
        Picture(ingredientA, spectralRock);
        Picture(ingredientB, spectralFeather);
        break;
    case ItemTypes::ElementalRock:
    case ItemTypes::SpectralRock:
        // Rocks show a single ingredient; the other two pictures keep the default that
        // UnmarkAllIngredients has just set.
        Paint(luminicGemsInInventory, Green);
        Picture(mainIngredient, luminicGem);
        break;
    default:
        UnmarkAllIngredients();
        break;
    }
}

void alchemyLabUI::UnmarkAllIngredients() {
    for (engine::Label* label : {luminicGemsInInventory, spectralRocksInInventory, elementalRockInInventory,
                                 deadEyesInInventory, bonePartInInventory, spectralFeathersInInventory}) {
        Paint(label, Grey);
    }
    Picture(mainIngredient, defaultCraftImage);
    Picture(ingredientA, defaultCraftImage);
    Picture(ingredientB, defaultCraftImage);
}

void alchemyLabUI::ModifyQuantity(bool isAdding) {
    // An add press at or above the maximum counts as a subtraction.
    const int step = isAdding && selectedQuantity < maxCraftable ? 1 : -1;
    // The clamp keeps the quantity from 0 to MaxSelectableQuantity. With a maximum of 3, adding at
    // 2 gives 3 and disables the add button; one more add call would give 2.
    selectedQuantity = std::min(std::max(selectedQuantity + step, 0), MaxSelectableQuantity);
    SetInteractable(addQuantity, selectedQuantity < maxCraftable);
    UpdateCraftValues();
}

void alchemyLabUI::SelectMaxQuantity() {
    // No 999 cap here, unlike the add button.
    selectedQuantity = maxCraftable;
    SetInteractable(addQuantity, false);
    UpdateCraftValues();
}

// Output and cost are counted separately. With 3 selected and one successful roll, the player
// gains 4 units and experience for 4, while an ingredient needing 2 per unit drops by 3 * 2 = 6.
void alchemyLabUI::CraftSelectedItem() {
    if (selectedQuantity < 1) {
        return;
    }
    const std::shared_ptr<Item> item = GameManager::FindItem(selectedItemId);
    int output = selectedQuantity;
    for (int unit = 0; unit < selectedQuantity; ++unit) {
        // One roll per selected unit, so the output lies between the selected quantity and twice
        // that.
        if (player->CalculatePercentProbability(TalentsTypes::MasterAlchemist,
                                                Player::masterAlchemistDoublePotionPercentMultiplier)) {
            ++output;
        }
    }
    player->UpdateItemInventory(selectedItemId, output);
    // Extra units give experience too, but consume nothing.
    player->UpdateExp(output * (item ? item->CraftExperienceGiven : 0));
    if (item && item->CraftMaterials) {
        for (const auto& [ingredient, amount] : *item->CraftMaterials) {
            player->UpdateItemInventory(ingredient, -(selectedQuantity * amount));
        }
    }
    selectedQuantity = 0;
    // Recomputed only after the ingredients are taken, since the old maximum no longer matches the
    // stock.
    maxCraftable = MaxCraftable();
    UpdateIngredientsInventoryValues();
    UpdatePotionsInventoryValues();
    UpdateCraftValues();
    // Saved last, so that the new items, the experience and the spent ingredients are already
    // applied.
    DataManagement::SaveData();
}

void alchemyLabUI::UpdateIngredientsInventoryValues() {
    Write(luminicGemsInInventory, Owned(ItemTypes::LuminicGem));
    Write(spectralRocksInInventory, Owned(ItemTypes::SpectralRock));
    Write(elementalRockInInventory, Owned(ItemTypes::ElementalRock));
    Write(deadEyesInInventory, Owned(ItemTypes::DeadEye));
    Write(bonePartInInventory, Owned(ItemTypes::BonePart));
    Write(spectralFeathersInInventory, Owned(ItemTypes::SpectralFeather));
}

void alchemyLabUI::UpdatePotionsInventoryValues() {
    Write(healthPotionsInInventory, player->CurrentHealthPotions());
    Write(manaPotionsInInventory, player->CurrentManaPotions());
}

// Reads only the first inventory row with this id, so a second row for the same item wouldn't be
// added in. No row counts as zero.
int alchemyLabUI::Owned(ItemTypes id) const {
    const ItemDrop* row = player->Inventory.FindFirst([id](const ItemDrop& drop) { return drop.Id == id; });
    return row != nullptr ? row->Quantity : 0;
}
