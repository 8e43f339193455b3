/*
 * Computes the player's figures on demand from Level, talent ranks and inventory rows, so a level
 * or rank change shows at the next call. The constructor fills talents, inventory and zone levels,
 * and the later lookups rely on those rows and throw LookupError when one is missing.
 * GetCalculatedDamage and GetCalculatedHealth instead read the snapshot in
 * GameManager::PlayerStatus, which must have been taken first. Chance-based methods make a new
 * random draw per call.
 */
#include "model/Player.h"

#include "model/GameManager.h"
#include "model/TalentTable.h"
#include "model/WrappingAdd.h"
#include "platform/Random.h"

namespace Assets::Scriptts::Models {
namespace {

using T = TalentsTypes;

// An int product made a fraction in single precision; the division never happens in int.
float Percent(int product) {
    return static_cast<float>(product) / 100.0f;
}

// Potion strength: base plus the alchemist's share of it, truncated.
int PotionBonus(int share, int base) {
    // Only the added part is returned; the callers add the base themselves. A share of 25 on a
    // base of 30 gives 7.5, cut to 7.
    return static_cast<int>(Percent(share) * static_cast<float>(base));
}

int Status(const char* key) {
    // Checked ahead of At so that the error says the snapshot is missing, not just that a map key
    // is.
    if (!GameManager::PlayerStatus.ContainsKey(key)) {
        throw LookupError(std::string("no player status ") + key + " (no run has taken the snapshot)");
    }
    return GameManager::PlayerStatus.At(key);
}

} // namespace

// Each step fills its collection only when that is empty.
Player::Player() {
    InitializeTalents();
    InitializeInventory();
    InitializeZonesStatus();
}

// Level 1 needs 100 experience, level 2 needs 150.
int Player::ExpNextLevel() const {
    return Level * 50 + 50;
}

int Player::MaxHealth() const {
    // Level 1 is the baseline, so the per-level gain counts only the levels above it.
    return baseHealth + healthPerLevel * (Level - 1) +
           bodyAndSouldHealthBaseMultiplier * GetTalentCurrentLevel(T::BodyAndSoul);
}

int Player::MaxMana() const {
    return baseMana + manaPerLevel * (Level - 1) +
           bodyAndSouldManaBaseMultiplier * GetTalentCurrentLevel(T::BodyAndSoul);
}

int Player::ManaRegeneration() const {
    return baseManaRegeneration + (Level - 1);
}

float Player::SecondsBetweenRegeneration() const {
    return 10.0f;
}

int Player::SpellManaCost() const {
    return baseManaCost + manaCostPerLevel * (Level - 1);
}

// Rolls for a critical strike on every call, so two calls may differ; keep the result when one hit
// needs it twice. BaseDamage gives the figure without the roll.
int Player::Damage() const {
    const int damage = BaseDamage();
    return IsCriticalStrike() ? damage << 1 : damage;
}

int Player::BaseDamage() const {
    return baseDamage + damagePerLevel * (Level - 1) +
           powerGrowthBaseMultiplier * GetTalentCurrentLevel(T::PowerGrowth);
}

bool Player::IsCriticalStrike() const {
    return CalculatePercentProbability(T::AccurateShots, accurtateShotsPercentMultiplier);
}

int Player::Armor() const {
    return baseArmor + armorPerLevel * (Level - 1) +
           undeadArmorBaseMultiplier * GetTalentCurrentLevel(T::UndeadArmor);
}

bool Player::BlockAttack() const {
    // The blessing triples the chance.
    const int multiplier =
        IsBlessed ? defensivePositionPercentMultiplier * 3 : defensivePositionPercentMultiplier;
    return CalculatePercentProbability(T::DefensivePosition, multiplier);
}

float Player::BlockDamageMultiplier() const {
    // As in BlockAttack, the blessing triples the percentage. The result is a fraction, so 30
    // percent comes back as 0.3.
    const int multiplier = IsBlessed ? theBestDefensePercentMultiplier * 3 : theBestDefensePercentMultiplier;
    return Percent(multiplier * GetTalentCurrentLevel(T::TheBestDefense));
}

int Player::MaxPotions() const {
    // The factor applies to the whole sum, so it multiplies the talent's extra potions as well as
    // the base.
    return (maxPotions + bigSocketsBaseMultiplier * GetTalentCurrentLevel(T::BigSockets)) *
           MasterAlchemistFactor();
}

int Player::HealthPotionsPoints() const {
    const int share = GetTalentCurrentLevel(T::GoodAlchemist) * goodAlchemistPercentMultiplier;
    // The bonus is truncated before the factor is applied, so the fraction lost is not multiplied
    // back in.
    return (baseHealthPotionsPoints + PotionBonus(share, baseHealthPotionsPoints)) * MasterAlchemistFactor();
}

int Player::ManaPotionsPoints() const {
    const int share = GetTalentCurrentLevel(T::GoodAlchemist) * goodAlchemistPercentMultiplier;
    return (baseManaPotionsPoints + PotionBonus(share, baseManaPotionsPoints)) * MasterAlchemistFactor();
}

// Decides only whether mana comes back; ManaRestoration gives the amount.
bool Player::RestoreMana() const {
    return CalculatePercentProbability(T::SoulDrain, soulDrainPercentMultiplier);
}

int Player::ManaRestoration() const {
    // Built on the base cost and not on SpellManaCost, so it does not grow with the level.
    return baseManaCost * spellManaRestorationMultiplier;
}

float Player::HealthRestoration() const {
    // A fraction of maximum health, left untruncated for the caller.
    return Percent(bloodIsLifePercentMultiplier * GetTalentCurrentLevel(T::BloodIsLife)) *
           static_cast<float>(MaxHealth());
}

int Player::SpellFreeShotsMax() const {
    return secondaryEffectsBaseMultiplier * GetTalentCurrentLevel(T::SecondaryEffects);
}

float Player::MovementReduction() const {
    return Percent(winterHasComePercentMultiplier * GetTalentCurrentLevel(T::WinterHasCome));
}

bool Player::DoubleShoot() const {
    return CalculatePercentProbability(T::MasterShooter, masterShooterPercentMultiplier);
}

bool Player::InstaKill() const {
    return CalculatePercentProbability(T::MasterOfDeath, masterOfDeathPercentMultiplier);
}

int Player::BlessedMaxSeconds() const {
    return blessedBaseMultiplier * GetTalentCurrentLevel(T::Blessed);
}

int Player::MasterOfLifeMaxCharges() const {
    return GetTalentCurrentLevel(T::MasterOfLife);
}

bool Player::ExtraPotions() const {
    return CalculatePercentProbability(T::MasterAlchemist, masterAlchemistDoublePotionPercentMultiplier);
}

float Player::ExtraDrop() const {
    // A fraction too, scaled up by the factor when MasterAlchemist has at least one rank.
    return Percent(expertCollectorPercentMultiplier * GetTalentCurrentLevel(T::ExpertCollector)) *
           static_cast<float>(MasterAlchemistFactor());
}

bool Player::isMasterAlchemist() const {
    return GetTalentCurrentLevel(T::MasterAlchemist) > 0;
}

int Player::CurrentHealthPotions() const {
    return InventoryRow(ItemTypes::HealthPotion).Quantity;
}

int Player::CurrentManaPotions() const {
    return InventoryRow(ItemTypes::ManaPotion).Quantity;
}

int Player::TalentsPointsAvailables() const {
    return InventoryRow(ItemTypes::TalentPoint).Quantity;
}

int Player::SpecialCoins() const {
    return InventoryRow(ItemTypes::SpecialCoins).Quantity;
}

int Player::GetCalculatedDamage() const {
    // Multiplies by the whole snapshot level, where BaseDamage uses Level - 1.
    return baseDamage + damagePerLevel * Status("PlayerLevel") +
           powerGrowthBaseMultiplier * Status("PowerGrowth");
}

int Player::GetCalculatedHealth() const {
    // Maximum health plus armour, both counting the whole level.
    const int level = Status("PlayerLevel");
    return baseHealth + healthPerLevel * level + bodyAndSouldHealthBaseMultiplier * Status("BodyAndSoul") +
           armorPerLevel * (level + Status("UndeadArmor"));
}

void Player::UpdateExp(int amount) {
    // Read before Level rises, because the threshold depends on it and the same amount is
    // subtracted below.
    const int needed = ExpNextLevel();
    CurrentExp = WrappingAdd(CurrentExp, amount);
    // One level per call: the rest waits for the next call, whatever its amount.
    if (CurrentExp >= needed) {
        ++Level;
        CurrentExp = WrappingAdd(CurrentExp, -needed);
        UpdateItemInventory(ItemTypes::TalentPoint, 1);
    }
}

bool Player::CalculatePercentProbability(TalentsTypes talent, int percentMultiplier) const {
    const int chance = percentMultiplier * GetTalentCurrentLevel(talent);
    // The draw starts at 1, so a talent at rank 0 never succeeds. It still uses up a draw from the
    // random generator.
    return platform::Random::Range(1, 100) <= chance;
}

void Player::InitializeTalents() {
    // Existing ranks are kept, and the unlock conditions are not added again, which Map::Add would
    // reject as duplicate keys.
    if (!Talents.Empty()) {
        return;
    }
    for (const auto& row : TalentRows()) {
        TalentsPlayer talent(row.NameId, row.DescriptionId);
        talent.Id = static_cast<int>(row.Id);
        talent.CurrentLevel = 0;
        talent.MaxLevel = row.MaxLevel;
        talent.RankSet = row.RankSet;
        Talents.Add(std::move(talent));
    }
    // A second pass attaches the conditions, finding each talent by Id among the rows just added.
    InitializeTalentsDependencies();
}

void Player::InitializeTalentsDependencies() {
    for (const auto& row : TalentRows()) {
        if (row.Conditions.empty()) {
            continue;
        }
        auto* talent =
            Talents.FindFirst([&](const TalentsPlayer& t) { return t.Id == static_cast<int>(row.Id); });
        if (!talent) {
            throw LookupError("no talent " + ToString(row.Id) + " to add unlock conditions to");
        }
        for (const auto& [prerequisite, level] : row.Conditions) {
            talent->UnlockConditions.Add(prerequisite, level);
        }
    }
}

int Player::GetTalentCurrentLevel(TalentsTypes talent) const {
    const auto* row =
        Talents.FindFirst([&](const TalentsPlayer& t) { return t.Id == static_cast<int>(talent); });
    if (!row) {
        throw LookupError("no talent " + ToString(talent) + " in the player's talents");
    }
    // The rank found here feeds nearly all the talent-based figures above.
    return row->CurrentLevel;
}

void Player::InitializeInventory() {
    if (!Inventory.Empty()) {
        return;
    }
    // Relies on the item ids being consecutive from SpecialCoins to TalentPoint. TalentPoint gets
    // a row although the item table has none for it, since UpdateExp pays into it.
    for (int id = static_cast<int>(ItemTypes::SpecialCoins); id <= static_cast<int>(ItemTypes::TalentPoint);
         ++id) {
        Inventory.Add(ItemDrop(static_cast<ItemTypes>(id), 0));
    }
}

void Player::UpdateItemInventory(ItemTypes itemId, int quantity) {
    ItemDrop& row = InventoryRow(itemId);
    // A negative quantity takes items away, and no floor at zero is applied here.
    row.Quantity = WrappingAdd(row.Quantity, quantity);
}

void Player::SetValueItemInventory(ItemTypes itemId, int quantity) {
    InventoryRow(itemId).Quantity = quantity;
}

void Player::InitializeZonesStatus() {
    if (!ZonesStatus.Empty()) {
        return;
    }
    // Needs consecutive zone ids, like the inventory loop; every zone starts at level 0.
    for (int id = static_cast<int>(ZoneTypes::CriptSkeletons); id <= static_cast<int>(ZoneTypes::Cript6);
         ++id) {
        ZonesStatus.Add(static_cast<ZoneTypes>(id), 0);
    }
}

void Player::UpdateZoneLevel(ZoneTypes zone) {
    const auto row = GameManager::FindZone(zone);
    // Completeness is asked of the zone table, so InitializeZonesData must have run before this
    // call.
    if (row->IsComplete()) {
        return;
    }
    // Going through Set keeps the map's change counter in step with the new value.
    ZonesStatus.Set(zone, ZonesStatus.At(zone) + 1);
}

ItemDrop& Player::InventoryRow(ItemTypes itemId) {
    auto* row = Inventory.FindFirst([itemId](const ItemDrop& drop) { return drop.Id == itemId; });
    if (!row) {
        throw LookupError("no inventory row for item " + ToString(itemId));
    }
    return *row;
}

const ItemDrop& Player::InventoryRow(ItemTypes itemId) const {
    // Shares the search with the other overload; the result is const again, so callers cannot
    // write through it.
    return const_cast<Player*>(this)->InventoryRow(itemId);
}

int Player::MasterAlchemistFactor() const {
    // A factor of 1 leaves the potion and drop figures unchanged.
    return isMasterAlchemist() ? masterAlchemistBaseMultiplier : 1;
}

} // namespace Assets::Scriptts::Models
