/*
 * Keeps the player record's health, mana and potion counts in step with the bars and labels that
 * show them. Start takes the record from GameManager, refills it and begins the repeating mana
 * regeneration; from then on blows, potions, casts and kill rewards change the record through the
 * methods here, which redraw what they altered. A blow that brings health to zero or below goes to
 * Die, which either spends a revival charge or sends the hero back to the rest zone. Start has to
 * find a record before the damage, healing and potion methods do anything.
 */
#include "run/PlayerController.h"

#include "engine/GameObject.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Slider.h"
#include "model/GameManager.h"
#include "model/Player.h"
#include "run/CommonUI.h"
#include "run/MonsterManager.h"
#include "texts/AudioManager.h"

#include <algorithm>
#include <string>

using Assets::Scriptts::Models::GameManager;
using Assets::Scriptts::Models::ItemTypes;

namespace {

// A blow that armour or a block takes away completely still hurts this much.
constexpr int kLeastBlowDamage = 5;
// A reflected blow is no spell: it does not slow the monster.
constexpr float kReflectedMovementReduction = 0.0f;

std::string Fraction(int current, int maximum) {
    return std::to_string(current) + "/" + std::to_string(maximum);
}

} // namespace

void PlayerController::Start() {
    player = GameManager::Player;
    if (!player) {
        return;
    }
    player->IsAlive = true;
    InitHealthManaBars();
    InitPotionsInventory();
    UpdateHealthBar();
    UpdateHealthPotions();
    UpdateManaPotions();
    // The repeating call below refers to this operation by name, so it is registered first and the
    // two strings have to match.
    RegisterOperation("PlayerMP5", [this] { PlayerMP5(); });
    // The interval is read once here; a later change to the regeneration time does not alter a
    // rhythm already started.
    InvokeRepeating("PlayerMP5", 0.0f, player->SecondsBetweenRegeneration());
}

void PlayerController::InitHealthManaBars() {
    if (healthBar != nullptr) {
        // This class sets the slider's range only here, while the label beside it reads the
        // current maximum at each redraw.
        healthBar->maxValue = static_cast<float>(player->MaxHealth());
    }
    if (manaBar != nullptr) {
        manaBar->maxValue = static_cast<float>(player->MaxMana());
    }
    player->CurrentHealth = player->MaxHealth();
    player->CurrentMana = player->MaxMana();
    player->MasterOfLifeAvailableCharges = player->MasterOfLifeMaxCharges();
    UpdateHealthBar();
    UpdateManaBar();
}

void PlayerController::InitPotionsInventory() {
    // The hero carries what is owned up to the limit: 25 owned with a limit of 20 carries 20, and
    // 7 owned carries 7.
    player->CarriedHealthPotions = std::min(player->CurrentHealthPotions(), player->MaxPotions());
    player->CarriedManaPotions = std::min(player->CurrentManaPotions(), player->MaxPotions());
}

void PlayerController::PlayerMP5() {
    if (player) {
        RecoverMana(player->ManaRegeneration());
    }
}

void PlayerController::RecoverMana(int amount) {
    if (!player) {
        return;
    }
    // Regeneration, potions, kill rewards and revival all pass through this cap: 95 of 100 plus 10
    // gives 100.
    player->CurrentMana = std::min(player->CurrentMana + amount, player->MaxMana());
    UpdateManaBar();
}

void PlayerController::HealthDamage(int amount) {
    if (!player) {
        return;
    }
    player->CurrentHealth = std::min(player->CurrentHealth + amount, player->MaxHealth());
    UpdateHealthBar();
}

void PlayerController::GetDamage(MonsterManager& monster) {
    if (!player || monster.enemy == nullptr) {
        return;
    }
    if (!player->IsAlive) {
        UpdateHealthBar();
        return;
    }
    int damage = monster.enemy->Damage;
    // A block reflects damage before the hero's own loss is taken. If the reflection kills the
    // monster, the kill rewards heal the hero first, and the least blow is then subtracted from
    // the healed value.
    if (player->BlockAttack()) {
        BlockDamage(monster);
        damage = 0;
    } else {
        damage -= player->Armor();
    }
    // Only a result below 1 is replaced: a blow of 30 costs 18 against armour 12, but 5 against
    // armour 30.
    if (damage < 1) {
        damage = kLeastBlowDamage;
    }
    player->CurrentHealth -= damage;
    if (player->CurrentHealth <= 0) {
        Die();
    }
    // Drawn after Die, so that a revival shows the refilled health and not the fatal value.
    UpdateHealthBar();
}

void PlayerController::GetDamage(int amount) {
    if (!player) {
        return;
    }
    if (player->IsAlive) {
        player->CurrentHealth -= amount;
        if (player->CurrentHealth <= 0) {
            Die();
        }
    }
    UpdateHealthBar();
}

void PlayerController::BlockDamage(MonsterManager& monster) {
    // The cast drops the fraction: a multiplier of 0.5 on a blow of 15 reflects 7.
    const int reflected =
        static_cast<int>(player->BlockDamageMultiplier() * static_cast<float>(monster.enemy->Damage));
    if (monster.TakeDamage(reflected, false, kReflectedMovementReduction)) {
        ManageOnKillTalents();
    }
}

void PlayerController::WasteMana() {
    if (!player) {
        return;
    }
    // A free shot is used up before any mana, and the return keeps the cast from being paid for
    // twice.
    if (player->SpellFreeShotsAvailable > 0) {
        --player->SpellFreeShotsAvailable;
        return;
    }
    if (player->CurrentMana >= player->SpellManaCost()) {
        player->CurrentMana -= player->SpellManaCost();
        UpdateManaBar();
    }
}

void PlayerController::UseHealthPotion() {
    // Full health refuses the potion, so none is used up for nothing.
    if (!player || !player->IsAlive || player->CurrentHealth >= player->MaxHealth() ||
        player->CarriedHealthPotions < 1) {
        return;
    }
    AudioManager::PlayIn(scene(), GameSounds::PotionDrink);
    HealthDamage(player->HealthPotionsPoints());
    // The owned stock and the carried count are separate numbers, so both go down by one for each
    // potion drunk.
    player->UpdateItemInventory(ItemTypes::HealthPotion, -1);
    --player->CarriedHealthPotions;
    UpdateHealthPotions();
    Blessed();
}

void PlayerController::UseManaPotion() {
    if (!player || !player->IsAlive || player->CurrentMana >= player->MaxMana() ||
        player->CarriedManaPotions < 1) {
        return;
    }
    AudioManager::PlayIn(scene(), GameSounds::PotionDrink);
    RecoverMana(player->ManaPotionsPoints());
    player->UpdateItemInventory(ItemTypes::ManaPotion, -1);
    --player->CarriedManaPotions;
    UpdateManaPotions();
    // Set, not added to: unused free shots from an earlier mana potion do not pile up.
    player->SpellFreeShotsAvailable = player->SpellFreeShotsMax();
}

void PlayerController::Blessed() {
    // The routine holds its own shared pointer, so the record outlives the wait even if this
    // component lets go of it.
    auto record = player;
    const float seconds = static_cast<float>(record->BlessedMaxSeconds());
    // Each potion runs its own blessing; the first to end clears the flag for all.
    StartRoutine(engine::Routine().Do([record] { record->IsBlessed = true; }).Wait(seconds).Do([record] {
        record->IsBlessed = false;
    }));
}

void PlayerController::ManageOnKillTalents() {
    if (!player) {
        return;
    }
    if (player->RestoreMana()) {
        RecoverMana(player->ManaRestoration());
    }
    // Heals on each kill whether or not mana is restored; the cast drops the fraction, so 2.9
    // heals 2.
    HealthDamage(static_cast<int>(player->HealthRestoration()));
}

void PlayerController::UpdateExp(int amount) {
    if (!player) {
        return;
    }
    player->UpdateExp(amount);
    if (engine::GameObject* ui = scene().FindWithTag("UI")) {
        if (auto* common = ui->GetComponent<CommonUI>()) {
            common->UpdatePlayerLevel();
        }
    }
}

// Needs a record, which both GetDamage methods check before they call. Without a charge the hero
// is marked dead, and later blows then only redraw the bar.
void PlayerController::Die() {
    if (player->MasterOfLifeAvailableCharges < 1) {
        player->IsAlive = false;
        GameManager::BackToRestZone();
        return;
    }
    // Health is at or below zero when a blow leads here, and the maximum is added to that: from
    // -20 of 100 the hero revives with 80.
    HealthDamage(player->MaxHealth());
    RecoverMana(player->MaxMana());
    const int half = player->MaxPotions() / 2;
    if (player->CurrentHealthPotions() < half) {
        player->SetValueItemInventory(ItemTypes::HealthPotion, half);
    }
    if (player->CurrentManaPotions() < half) {
        player->SetValueItemInventory(ItemTypes::ManaPotion, half);
    }
    UpdateHealthPotions();
    UpdateManaPotions();
    --player->MasterOfLifeAvailableCharges;
}

void PlayerController::UpdateHealthBar() {
    if (!player) {
        return;
    }
    // The bar and the label are checked separately, so a scene may provide either one alone.
    if (healthBar != nullptr) {
        healthBar->value = static_cast<float>(player->CurrentHealth);
    }
    if (healthQuantity != nullptr) {
        healthQuantity->text = Fraction(player->CurrentHealth, player->MaxHealth());
    }
}

void PlayerController::UpdateManaBar() {
    if (!player) {
        return;
    }
    if (manaBar != nullptr) {
        manaBar->value = static_cast<float>(player->CurrentMana);
    }
    if (energyQuantity != nullptr) {
        energyQuantity->text = Fraction(player->CurrentMana, player->MaxMana());
    }
}

void PlayerController::UpdateHealthPotions() {
    if (player && healthPotions != nullptr) {
        // Shows the carried count, which can be smaller than the owned stock.
        healthPotions->text = std::to_string(player->CarriedHealthPotions);
    }
}

void PlayerController::UpdateManaPotions() {
    if (player && energyPotions != nullptr) {
        energyPotions->text = std::to_string(player->CarriedManaPotions);
    }
}
