#pragma once

#include "model/Culture.h"
#include "model/ItemDrop.h"
#include "model/ItemTypes.h"
#include "model/List.h"
#include "model/Map.h"
#include "model/TalentsPlayer.h"
#include "model/TalentsTypes.h"
#include "model/ZoneTypes.h"

#include <optional>
#include <string>

namespace Assets::Scriptts::Models {

// The persistent player record: everything the save file holds, and the hero's statistics derived from it.
// Fields are declared in their order in the save file.
class Player {
public:
    // A new record: the 18 talents with their conditions, ten inventory rows, seven crypt levels; Level 0
    // until the creator sets it.
    Player();
    // A record with empty collections, for readers that fill every field themselves.
    struct Blank {};
    explicit Player(Blank) {}

    int LastVersion = 0;
    Culture SelectedLanguage = Culture::Spanish;
    bool EnableSound = false;
    List<TalentsPlayer> Talents;
    Map<ZoneTypes, int> ZonesStatus;
    List<ItemDrop> Inventory;
    std::optional<std::string> Name;
    int Level = 0;
    int CurrentExp = 0;
    int CurrentHealth = 0;
    int CurrentMana = 0;
    int CarriedHealthPotions = 0;
    int CarriedManaPotions = 0;
    bool IsAlive = false;
    int SpellFreeShotsAvailable = 0;
    bool IsBlessed = false;
    int MasterOfLifeAvailableCharges = 0;

    static constexpr int baseHealth = 90;
    static constexpr int healthPerLevel = 10;
    static constexpr int baseMana = 280;
    static constexpr int baseManaRegeneration = 5;
    static constexpr int manaPerLevel = 15;
    static constexpr int baseDamage = 5;
    static constexpr int damagePerLevel = 2;
    static constexpr int baseArmor = 0;
    static constexpr int armorPerLevel = 2;
    static constexpr int maxPotions = 5;
    static constexpr int baseHealthPotionsPoints = 30;
    static constexpr int baseManaPotionsPoints = 50;
    static constexpr int baseManaCost = 7;
    static constexpr int manaCostPerLevel = 0;
    static constexpr int powerGrowthBaseMultiplier = 5;
    static constexpr int undeadArmorBaseMultiplier = 2;
    static constexpr int expertCollectorPercentMultiplier = 20;
    static constexpr int bigSocketsBaseMultiplier = 1;
    static constexpr int defensivePositionPercentMultiplier = 10;
    static constexpr int accurtateShotsPercentMultiplier = 18;
    static constexpr int goodAlchemistPercentMultiplier = 30;
    static constexpr int bodyAndSouldHealthBaseMultiplier = 25;
    static constexpr int bodyAndSouldManaBaseMultiplier = 15;
    static constexpr int soulDrainPercentMultiplier = 15;
    static constexpr int spellManaRestorationMultiplier = 2;
    static constexpr int theBestDefensePercentMultiplier = 50;
    static constexpr int secondaryEffectsBaseMultiplier = 2;
    static constexpr int bloodIsLifePercentMultiplier = 2;
    static constexpr int winterHasComePercentMultiplier = 15;
    static constexpr int masterShooterPercentMultiplier = 3;
    static constexpr int blessedBaseMultiplier = 1;
    static constexpr int masterOfDeathPercentMultiplier = 15;
    static constexpr int masterAlchemistBaseMultiplier = 2;
    static constexpr int masterAlchemistDoublePotionPercentMultiplier = 30;

    // Derived statistics, recomputed on every call. The rolls (Damage, BlockAttack, RestoreMana,
    // DoubleShoot, InstaKill, ExtraPotions) draw through platform::Random each time.
    int ExpNextLevel() const;
    int MaxHealth() const;
    int MaxMana() const;
    int ManaRegeneration() const;
    float SecondsBetweenRegeneration() const;
    int SpellManaCost() const;
    int Damage() const;
    // Damage before its critical-strike roll (no roll made).
    int BaseDamage() const;
    bool IsCriticalStrike() const;
    int Armor() const;
    bool BlockAttack() const;
    float BlockDamageMultiplier() const;
    int MaxPotions() const;
    int HealthPotionsPoints() const;
    int ManaPotionsPoints() const;
    bool RestoreMana() const;
    int ManaRestoration() const;
    float HealthRestoration() const;
    int SpellFreeShotsMax() const;
    float MovementReduction() const;
    bool DoubleShoot() const;
    bool InstaKill() const;
    int BlessedMaxSeconds() const;
    int MasterOfLifeMaxCharges() const;
    bool ExtraPotions() const;
    float ExtraDrop() const;
    bool isMasterAlchemist() const;
    int CurrentHealthPotions() const;
    int CurrentManaPotions() const;
    int TalentsPointsAvailables() const;
    int SpecialCoins() const;

    // Monster scaling from GameManager::PlayerStatus, never from the live record.
    int GetCalculatedDamage() const;
    int GetCalculatedHealth() const;

    // Adds experience; raises the level at most once per call, granting one talent point.
    void UpdateExp(int amount);

    // Draws 1..99 and succeeds when the draw <= percentMultiplier x the talent's level.
    bool CalculatePercentProbability(TalentsTypes talent, int percentMultiplier) const;

    void InitializeTalents();
    void InitializeTalentsDependencies();
    // CurrentLevel of the first talent with that Id.
    int GetTalentCurrentLevel(TalentsTypes talent) const;

    void InitializeInventory();
    // Adds to (or, negative, subtracts from) the first row of that item.
    void UpdateItemInventory(ItemTypes itemId, int quantity);
    // Sets the quantity of the first row of that item.
    void SetValueItemInventory(ItemTypes itemId, int quantity);

    void InitializeZonesStatus();
    // One level more for the crypt, unless it is already complete.
    void UpdateZoneLevel(ZoneTypes zone);

    bool operator==(const Player&) const = default;

private:
    ItemDrop& InventoryRow(ItemTypes itemId);
    const ItemDrop& InventoryRow(ItemTypes itemId) const;
    int MasterAlchemistFactor() const;
};

} // namespace Assets::Scriptts::Models
