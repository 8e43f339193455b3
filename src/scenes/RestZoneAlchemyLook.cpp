/*
 * Repaints the alchemy panel's widgets each frame from the lab's state, changing none of the
 * crafting itself. The pictures on show are mapped back to ingredients, the selected item's recipe
 * gives the amount one unit takes, and the player's inventory decides the colour of the counts.
 * The lab pointer and the widget lists have to be filled in from outside first.
 */
#include "scenes/RestZoneAlchemyLook.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Label.h"
#include "hub/alchemyLabUI.h"
#include "model/GameManager.h"
#include "scenes/RestZoneTunables.h"

#include <optional>
#include <utility>

using namespace Assets::Scriptts::Models;
using namespace RestZoneTunables;

namespace {

constexpr glm::vec4 Green{0.0f, 1.0f, 0.0f, 1.0f};

// The ingredient a recipe picture shows.
std::optional<ItemTypes> IngredientOf(engine::PictureId picture) {
    // A picture that is not listed, such as EmptySlot, gives no ingredient, so the amount under it
    // stays blank.
    static constexpr std::pair<engine::PictureId, ItemTypes> Pictures[] = {
        {engine::PictureId::LuminicGem, ItemTypes::LuminicGem},
        {engine::PictureId::SpectralRock, ItemTypes::SpectralRock},
        {engine::PictureId::ElementalRock, ItemTypes::ElementalRock},
        {engine::PictureId::DeadEye, ItemTypes::DeadEye},
        {engine::PictureId::BonePart, ItemTypes::BonePart},
        {engine::PictureId::SpectralFeather, ItemTypes::SpectralFeather},
    };
    for (const auto& [shown, item] : Pictures) {
        if (shown == picture) {
            return item;
        }
    }
    return std::nullopt;
}

} // namespace

// Zero covers an unknown item, an item without a recipe and a recipe without this ingredient;
// LateUpdate takes it as not needed.
int RestZoneAlchemyLook::Needed(ItemTypes ingredient) const {
    const std::shared_ptr<Item> item = GameManager::FindItem(lab->selectedItemId);
    if (!item || !item->CraftMaterials || !item->CraftMaterials->ContainsKey(ingredient)) {
        return 0;
    }
    return item->CraftMaterials->At(ingredient);
}

void RestZoneAlchemyLook::LateUpdate() {
    if (lab == nullptr || !lab->player) {
        return;
    }
    for (const Amount& amount : amounts) {
        const auto ingredient = IngredientOf(amount.picture->picture);
        const int needed = ingredient ? Needed(*ingredient) : 0;
        amount.label->text = needed > 0 ? "×" + std::to_string(needed) : "";
    }
    for (const Stock& stock : stocks) {
        engine::Label* count = lab->*stock.count;
        const int needed = Needed(stock.item);
        // Only the counts the lab marked as the recipe's: too few for one unit turn red, enough green.
        if (needed > 0 && (count->color == Green || count->color == MissingColor)) {
            // No inventory row counts as having none. With 3 needed, 2 in stock turn the count red
            // and 3 turn it green. Red is let through by the test above so that a count can turn
            // green again on a later frame.
            const ItemDrop* row = lab->player->Inventory.FindFirst(
                [&stock](const ItemDrop& drop) { return drop.Id == stock.item; });
            count->color = row != nullptr && row->Quantity >= needed ? Green : MissingColor;
        }
    }
    for (const Choice& choice : choices) {
        choice.button->gameObject().GetComponent<engine::Image>()->color =
            choice.item == lab->selectedItemId ? ChosenColor : SlotColor;
        if (engine::GameObject* label = choice.button->gameObject().Find("label")) {
            label->GetComponent<engine::Label>()->color =
                choice.item == lab->selectedItemId ? DarkText : glm::vec4(1.0f);
        }
    }
    if (craft != nullptr) {
        craft->interactable = lab->selectedQuantity > 0;
    }
}
