#pragma once

#include "model/Item.h"
#include "model/ItemDrop.h"
#include "model/List.h"
#include "model/MonsterTypes.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Assets::Scriptts::Models {

// The statistics of one live monster, scaled to GameManager::Player's snapshot when it is made.
class Enemy {
public:
    // Fills the record from the monster table and takes the next serial number.
    explicit Enemy(MonsterTypes _type);

    int Id = 0;
    MonsterTypes Type = MonsterTypes::UndeadShield;
    std::string Name;
    int CurrentHealth = 0;
    float Range = 0.0f;
    float SpeedMovement = 0.0f;
    int InitialHealth = 0;
    // One strike, before the player's armour.
    int Damage = 0;
    bool HaveShield = false;
    bool Is2Hands = false;
    int Experience = 0;
    // Item kinds it can drop, in roll order; rows shared with GameManager::Items. None for a kind outside
    // the table.
    std::optional<std::vector<std::shared_ptr<Item>>> Inventory;

    void SetInitalHealth(int hitsToDie);
    void SetInitalDamage(int hitsToKill);
    void SetCharacteristics(float _range, bool _is2Hands, bool _haveShield);
    void SetInitialInventory(const std::vector<ItemTypes>& itemsId);
    void SetExperienceGiven(int _exp);

    // Rolls each item of Inventory once; may be empty.
    List<ItemDrop> GetLoot() const;
};

} // namespace Assets::Scriptts::Models
