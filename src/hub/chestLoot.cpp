/*
 * Runs the loot chest from tap to inventory. Start hides the chest when no looted row has a
 * positive quantity. A tap only plays the sound and sets the animation trigger; the animation then
 * calls ChestOpened, which shows the loot, adds it to the player, refreshes the alchemy counts and
 * saves. CloseLoot hides both the list and the chest.
 */
#include "hub/chestLoot.h"

#include "engine/Animator.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "hub/HubStation.h"
#include "hub/alchemyLabUI.h"
#include "hub/shopManagerUI.h"
#include "model/DataManagement.h"
#include "model/GameManager.h"
#include "platform/Log.h"
#include "texts/AudioManager.h"

#include <glm/glm.hpp>
#include <string>

using namespace Assets::Scriptts::Models;

namespace {

const glm::vec4 Green{0.0f, 1.0f, 0.0f, 1.0f};

// Gives null for a missing row, too few children or a child without a label, so the caller needs a
// single test.
engine::Label* RowLabel(engine::GameObject* row, std::size_t child) {
    engine::GameObject* object = row != nullptr && row->ChildCount() > child ? row->GetChild(child) : nullptr;
    return object != nullptr ? object->GetComponent<engine::Label>() : nullptr;
}

} // namespace

void chestLoot::Awake() {
    // The opening animation finds the handler by this name, so both must change together.
    RegisterOperation("ChestOpened", [this] { ChestOpened(); });
}

void chestLoot::Start() {
    const ItemDrop* loot =
        GameManager::LootedInventory.FindFirst([](const ItemDrop& drop) { return drop.Quantity > 0; });
    theShop = HubStation::FindShop(scene(), "chestLoot");
    gameObject().SetActive(loot != nullptr);
}

void chestLoot::OnTap() {
    if (theShop != nullptr && theShop->IsShopOpen()) {
        return;
    }
    AudioManager::PlayIn(scene(), GameSounds::ChestOpen);
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) {
        animator->SetTrigger("Open");
    } else {
        platform::Log::Warning("chestLoot: the chest has no animator to open");
    }
}

void chestLoot::ChestOpened() {
    if (lootView != nullptr) {
        lootView->SetActive(true);
    }
    ShowItemsDropped();
    AddItemsToPlayerInventory();
    // Follows the inventory change, so the lab counts include the new loot.
    if (engine::GameObject* ui = scene().FindWithTag("UI")) {
        if (auto* lab = ui->GetComponent<alchemyLabUI>()) {
            lab->UpdateIngredientsInventoryValues();
        }
    }
    // Comes last so that the save holds the added items.
    DataManagement::SaveData();
}

void chestLoot::CloseLoot() {
    if (lootView != nullptr) {
        lootView->SetActive(false);
    }
    gameObject().SetActive(false);
}

void chestLoot::ShowItemsDropped() {
    for (std::size_t i = 0; i < listItem.size(); ++i) {
        // The row index is the item id itself, so the order of listItem must follow the ItemTypes
        // values.
        const auto id = static_cast<ItemTypes>(i);
        const ItemDrop* drop =
            GameManager::LootedInventory.FindFirst([id](const ItemDrop& row) { return row.Id == id; });
        const std::shared_ptr<Item> item = GameManager::FindItem(id);
        engine::Label* name = RowLabel(listItem[i], 2);
        engine::Label* quantity = RowLabel(listItem[i], 3);
        if (drop == nullptr || !item || name == nullptr || quantity == nullptr) {
            platform::Log::Warning("chestLoot: loot row " + std::to_string(i) + " cannot be shown");
            continue;
        }
        name->text = item->Name();
        quantity->text = std::to_string(drop->Quantity);
        // Rows with nothing gained show their quantity in the label's existing colour.
        if (drop->Quantity > 0) {
            quantity->color = Green;
        }
    }
}

void chestLoot::AddItemsToPlayerInventory() {
    for (const ItemDrop& drop : GameManager::LootedInventory) {
        GameManager::Player->UpdateItemInventory(drop.Id, drop.Quantity);
    }
}
