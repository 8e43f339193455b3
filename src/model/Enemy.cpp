/*
 * Builds a monster from its table row and rolls its loot, both measured against the current
 * player, so a player must be loaded first. Later changes to the player do not rescale a living
 * monster.
 */
#include "model/Enemy.h"

#include "model/GameManager.h"
#include "platform/Random.h"

namespace Assets::Scriptts::Models {
namespace {

const Player& ScalingPlayer() {
    if (!GameManager::Player) {
        throw LookupError("no player loaded to scale a monster to");
    }
    return *GameManager::Player;
}

} // namespace

Enemy::Enemy(MonsterTypes _type) : Type(_type) {
    GameManager::GetMonsterBaseValues(*this, _type);
    // Must follow the table fill, which sets InitialHealth.
    CurrentHealth = InitialHealth;
    Id = GameManager::MonstersCounter++;
}

void Enemy::SetInitalHealth(int hitsToDie) {
    // With 4 hits to die and a player damage of 25, health becomes 100.
    InitialHealth = hitsToDie * ScalingPlayer().GetCalculatedDamage();
}

void Enemy::SetInitalDamage(int hitsToKill) {
    if (hitsToKill == 0) {
        throw std::invalid_argument("a monster cannot kill in 0 hits");
    }
    // The fraction is lost: 100 health over 3 hits gives 33.
    Damage = ScalingPlayer().GetCalculatedHealth() / hitsToKill;
}

void Enemy::SetCharacteristics(float _range, bool _is2Hands, bool _haveShield) {
    Range = _range;
    Is2Hands = _is2Hands;
    HaveShield = _haveShield;
}

void Enemy::SetInitialInventory(const std::vector<ItemTypes>& itemsId) {
    std::vector<std::shared_ptr<Item>> items;
    items.reserve(itemsId.size());
    for (ItemTypes id : itemsId) {
        items.push_back(GameManager::FindItem(id));
    }
    // Assigned after all lookups succeed, so an unknown item leaves the old list intact.
    Inventory = std::move(items);
}

void Enemy::SetExperienceGiven(int _exp) {
    Experience = _exp;
}

List<ItemDrop> Enemy::GetLoot() const {
    if (!Inventory) {
        throw LookupError("monster kind " + ToString(Type) + " has no loot list");
    }
    List<ItemDrop> loot;
    for (const auto& item : *Inventory) {
        // A roll equal to DropProbability still drops.
        if (platform::Random::Range(1.0f, 100.0f) > item->DropProbability) {
            continue;
        }
        const int quantity = platform::Random::Range(1, item->MaxDrop);
        const float extra = ScalingPlayer().ExtraDrop();
        // The bonus is cut to whole units: 3 items with an extra of 0.4 give 3 + 1 = 4.
        loot.Add(ItemDrop(item->Id, quantity + static_cast<int>(extra * static_cast<float>(quantity))));
    }
    return loot;
}

} // namespace Assets::Scriptts::Models
