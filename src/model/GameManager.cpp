/*
 * Keeps the game-wide state in one object and offers it through static references, together with
 * the item, crypt and monster lookups built on it. Startup fills the item table, the words and the
 * loot counters once; the crypt table is separate and needs InitializeZonesData before FindZone.
 * Item and crypt lookups hand out the shared rows themselves, so a change made through one pointer
 * is seen by every holder. Leaving for the rest zone or quitting saves the player first.
 */
#include "model/GameManager.h"

#include "model/DataManagement.h"
#include "model/ItemTable.h"
#include "model/MonsterTable.h"
#include "model/ZoneTable.h"
#include "platform/Random.h"

#include <algorithm>

namespace Assets::Scriptts::Models {
namespace {

// Defined above the references that bind to its members. A reset assigns into this object instead
// of replacing it, so those references stay valid.
GameManagerState state;

// Gives null for a kind without a row; with two rows for one kind the first wins.
const MonsterRow* FindMonsterRow(MonsterTypes type) {
    const auto rows = MonsterRows();
    const auto it =
        std::find_if(rows.begin(), rows.end(), [type](const MonsterRow& r) { return r.Type == type; });
    return it == rows.end() ? nullptr : &*it;
}

} // namespace

// References into one object: start values and the reset live in GameManagerState alone.
int& GameManager::GameVersion = state.rules.GameVersion;
std::string& GameManager::DataPath = state.DataPath;
int& GameManager::GameDuration = state.rules.GameDuration;
float& GameManager::CurrentTime = state.CurrentTime;
int& GameManager::MonstersInScene = state.rules.MonstersInScene;
int& GameManager::MaxMonstersInScene = state.rules.MaxMonstersInScene;
int& GameManager::MonstersCounter = state.rules.MonstersCounter;
ZoneTypes& GameManager::SelectedZone = state.rules.SelectedZone;
std::shared_ptr<Zone>& GameManager::CurrentZone = state.CurrentZone;
ObjectHandle& GameManager::PlayerPosition = state.PlayerPosition;
ObjectHandle& GameManager::CameraPosition = state.CameraPosition;
std::shared_ptr<Player>& GameManager::Player = state.Player;
std::shared_ptr<ItemTable>& GameManager::Items = state.Items;
std::shared_ptr<WordTable>& GameManager::Cultures = state.Cultures;
List<ItemDrop>& GameManager::LootedInventory = state.LootedInventory;
std::shared_ptr<ZoneTable>& GameManager::Zones = state.Zones;
bool& GameManager::IsSettingsOpen = state.IsSettingsOpen;
bool& GameManager::IsFirstTime = state.rules.IsFirstTime;
Map<std::string, int>& GameManager::PlayerStatus = state.PlayerStatus;
int& GameManager::MaxZoneLevel = state.rules.MaxZoneLevel;
std::function<void(const std::string&)>& GameManager::LoadScene = state.LoadScene;
std::function<void()>& GameManager::QuitApplication = state.QuitApplication;

void GameManager::Startup() {
    if (state.started) {
        return;
    }
    // Set before the tables are built, so a nested call, such as one through FindItem, returns at
    // once.
    state.started = true;
    // Resets only the rules group; DataPath and Player lie outside it, so values set before
    // Startup survive.
    state.rules = {};
    Items = SetItemsDatabase();
    Cultures = SetUpDictionary();
    LootedInventory = InitializeLootedInventory();
}

void GameManager::ResetForTests() {
    // Also clears the started flag, so the next Startup builds everything again.
    state = {};
    DataManagement::ResetSession();
}

void GameManager::SetPlayerStatus() {
    if (!Player) {
        throw LookupError("no player loaded to take the status snapshot from");
    }
    // Emptied first, so a repeated call leaves just the four entries below, with current levels.
    PlayerStatus = {};
    PlayerStatus.Add("PlayerLevel", Player->Level);
    PlayerStatus.Add("PowerGrowth", Player->GetTalentCurrentLevel(TalentsTypes::PowerGrowth));
    PlayerStatus.Add("UndeadArmor", Player->GetTalentCurrentLevel(TalentsTypes::UndeadArmor));
    PlayerStatus.Add("BodyAndSoul", Player->GetTalentCurrentLevel(TalentsTypes::BodyAndSoul));
    IsFirstTime = false;
}

// Either condition is enough: at exactly 30.0 seconds spawning stops even in an empty crypt, and
// at 31 it stops only when the monster limit is reached.
bool GameManager::StopSpawn() {
    // The last 30 seconds are for clearing the crypt, not for new monsters.
    return CurrentTime <= 30.0f || MonstersInScene >= MaxMonstersInScene;
}

// A roll equal to the rate succeeds: with 15, a roll of 15 passes and 16 fails. The argument type
// picks the overload, and a double does not compile because both would need a conversion.
bool GameManager::TryProbability(int percentRate) {
    return platform::Random::Range(1, 100) <= percentRate;
}

// Fractions count here: with 15.0, a roll of 15.5 fails.
bool GameManager::TryProbability(float percentRate) {
    return platform::Random::Range(1.0f, 100.0f) <= percentRate;
}

// A value of exactly 0.5 counts as failure.
bool GameManager::TryFiftyPercent() {
    return platform::Random::Value() > 0.5f;
}

// A failed file write is logged inside SaveData and does not stop the scene change. Without a
// LoadScene callback only the save happens.
void GameManager::BackToRestZone() {
    DataManagement::SaveData();
    if (LoadScene) {
        LoadScene("RestZone");
    }
}

void GameManager::ExitGame() {
    DataManagement::SaveData();
    if (QuitApplication) {
        QuitApplication();
    }
}

std::shared_ptr<ItemTable> GameManager::SetItemsDatabase() {
    // An existing table is returned as it is, which keeps item pointers already handed out part of
    // the current table.
    if (Items) {
        return Items;
    }
    auto table = std::make_shared<ItemTable>();
    for (const auto& row : ItemRows()) {
        auto item = std::make_shared<Item>(row.NameId, row.DescriptionId);
        item->Id = row.Id;
        item->ShowInStore = false;
        item->DropProbability = row.DropProbability;
        item->MaxDrop = row.MaxDrop;
        item->CraftExperienceGiven = row.CraftExperienceGiven;
        // CraftMaterials stays unset for an item without materials, so it must be tested before
        // use.
        if (!row.CraftMaterials.empty()) {
            item->CraftMaterials.emplace();
            for (const auto& [material, quantity] : row.CraftMaterials) {
                item->CraftMaterials->Add(material, quantity);
            }
        }
        table->push_back(std::move(item));
    }
    return table;
}

List<ItemDrop> GameManager::InitializeLootedInventory() {
    List<ItemDrop> looted;
    // Walks the numeric values from SpecialCoins to DeadEye, both included; an item kind numbered
    // outside that range gets no counter.
    for (int id = static_cast<int>(ItemTypes::SpecialCoins); id <= static_cast<int>(ItemTypes::DeadEye);
         ++id) {
        looted.Add(ItemDrop(static_cast<ItemTypes>(id), 0));
    }
    return looted;
}

std::shared_ptr<Item> GameManager::FindItem(ItemTypes id) {
    // Makes the lookup work even when nobody has called Startup yet.
    Startup();
    if (Items) {
        for (const auto& item : *Items) {
            if (item->Id == id) {
                return item;
            }
        }
    }
    throw LookupError("no item table row for item " + ToString(id));
}

// Each call replaces the table; crypts handed out earlier stay alive through their pointers but no
// longer belong to it.
void GameManager::InitializeZonesData() {
    // Stored before the rows are built, so each row finds its prerequisite in it.
    Zones = std::make_shared<ZoneTable>();
    for (const auto& row : ZoneRows()) {
        // A prerequisite must stand earlier in ZoneRows, since a crypt is added only after its
        // construction.
        auto zone = std::make_shared<Zone>(row.NameId, row.DescriptionId, row.UnlockRequisit);
        zone->Id = row.Id;
        Zones->push_back(std::move(zone));
    }
}

// Unlike FindItem it does not build its table on demand, and the error text says when that is the
// cause.
std::shared_ptr<Zone> GameManager::FindZone(ZoneTypes id) {
    if (Zones) {
        for (const auto& zone : *Zones) {
            if (zone->Id == id) {
                return zone;
            }
        }
    }
    throw LookupError("no crypt table row for " + ToString(id) + (Zones ? "" : " (crypt table not built)"));
}

void GameManager::GetMonsterBaseValues(Enemy& enemy, MonsterTypes type) {
    const MonsterRow* row = FindMonsterRow(type);
    if (!row) {
        // The enemy is left untouched, so its Inventory stays unset and GetLoot will throw for it.
        return;
    }
    // Health and damage are scaled to the player, so without one this throws before any field is
    // set.
    enemy.SetInitalHealth(row->HitsToDie);
    enemy.SetInitalDamage(row->HitsToKill);
    enemy.SetCharacteristics(row->Range, row->Is2Hands, row->HaveShield);
    enemy.SetInitialInventory(row->Loot);
    enemy.SetExperienceGiven(row->Experience);
    enemy.SpeedMovement = row->SpeedMovement;
}

} // namespace Assets::Scriptts::Models
