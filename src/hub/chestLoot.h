#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

#include <vector>

class shopManagerUI;

// The loot chest of the hub: shown after a run that brought loot; opening it lists the loot and moves it
// into the inventory. Its opening animation calls the operation "ChestOpened" when the lid is open.
class chestLoot : public engine::Component {
public:
    engine::GameObject* lootView = nullptr;
    // Row i belongs to the item whose id is i; child 2 holds the name label, child 3 the quantity label.
    std::vector<engine::GameObject*> listItem;
    shopManagerUI* theShop = nullptr;

    void Awake() override;
    // Decides once per hub visit whether the chest stands in the room.
    void Start() override;
    void OnTap() override;

    void ChestOpened();
    void CloseLoot();

    void ShowItemsDropped();
    void AddItemsToPlayerInventory();
};
