#pragma once

#include "engine/Component.h"

#include <memory>

namespace Assets::Scriptts::Models {
class Player;
}
namespace engine {
class Label;
class Slider;
} // namespace engine

class MonsterManager;

// The hero's health, mana, potions, blows taken, kill rewards, blessing, experience, death and revival.
class PlayerController : public engine::Component {
public:
    engine::Slider* healthBar = nullptr;
    engine::Slider* manaBar = nullptr;
    engine::Label* healthPotions = nullptr;
    engine::Label* energyPotions = nullptr;
    engine::Label* healthQuantity = nullptr;
    engine::Label* energyQuantity = nullptr;
    std::shared_ptr<Assets::Scriptts::Models::Player> player;

    void Start() override;

    void PlayerMP5();
    void RecoverMana(int amount);
    // A heal, the name notwithstanding.
    void HealthDamage(int amount);
    void GetDamage(MonsterManager& monster);
    // Raw damage without armour or block; nothing in the game calls it.
    void GetDamage(int amount);
    void BlockDamage(MonsterManager& monster);
    void WasteMana();
    void UseHealthPotion();
    void UseManaPotion();
    void ManageOnKillTalents();
    void UpdateExp(int amount);
    void Die();
    void Blessed();

    void InitHealthManaBars();
    void InitPotionsInventory();
    void UpdateHealthBar();
    void UpdateManaBar();
    void UpdateHealthPotions();
    void UpdateManaPotions();
};
