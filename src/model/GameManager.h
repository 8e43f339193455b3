#pragma once

#include "model/Enemy.h"
#include "model/GameManagerState.h"
#include "model/MonsterTypes.h"

#include <string>

namespace Assets::Scriptts::Models {

// The state of the running game that outlives scene changes, and the rules several places share.
// A class of static members only; each names its value in the one GameManagerState of the process.
class GameManager {
public:
    GameManager() = delete;

    static int& GameVersion;
    static std::string& DataPath;
    static int& GameDuration;
    static float& CurrentTime;
    static int& MonstersInScene;
    static int& MaxMonstersInScene;
    static int& MonstersCounter;
    static ZoneTypes& SelectedZone;
    static std::shared_ptr<Zone>& CurrentZone;
    // Engine objects by id; the run components resolve them.
    static ObjectHandle& PlayerPosition;
    static ObjectHandle& CameraPosition;
    // Empty until DataManagement loads or creates the record.
    static std::shared_ptr<::Assets::Scriptts::Models::Player>& Player;
    static std::shared_ptr<ItemTable>& Items;
    static std::shared_ptr<WordTable>& Cultures;
    static List<ItemDrop>& LootedInventory;
    // Null until InitializeZonesData builds it.
    static std::shared_ptr<ZoneTable>& Zones;
    static bool& IsSettingsOpen;
    static bool& IsFirstTime;
    // "PlayerLevel", "PowerGrowth", "UndeadArmor", "BodyAndSoul" once SetPlayerStatus has run.
    static Map<std::string, int>& PlayerStatus;
    static int& MaxZoneLevel;

    // Installed by the engine side; when unset they do nothing.
    static std::function<void(const std::string&)>& LoadScene;
    static std::function<void()>& QuitApplication;

    // Sets the constants and builds the item and text tables and the looted inventory, once per
    // process; later calls do nothing.
    static void Startup();
    // Back to the state of a fresh process (a fresh GameManagerState: tables dropped, player gone, hooks
    // cleared), and DataManagement's save hook cleared. Tests only: the game never calls it.
    static void ResetForTests();

    static void SetPlayerStatus();
    // True while the spawner must not add a monster.
    static bool StopSpawn();
    // Draws 1..99; true when the draw <= percentRate.
    static bool TryProbability(int percentRate);
    // Draws 1.0..100.0; true when the draw <= percentRate.
    static bool TryProbability(float percentRate);
    static bool TryFiftyPercent();
    // Saves, then loads "RestZone".
    static void BackToRestZone();
    // Saves, then quits.
    static void ExitGame();

    // Returns Items when already built, else a new table (not stored).
    static std::shared_ptr<ItemTable> SetItemsDatabase();
    static List<ItemDrop> InitializeLootedInventory();
    // First row of Items with that Id.
    static std::shared_ptr<Item> FindItem(ItemTypes id);

    // Stores a new list in Zones first, then builds the rows into it.
    static void InitializeZonesData();
    // First row of Zones with that Id.
    static std::shared_ptr<Zone> FindZone(ZoneTypes id);

    // Fills the record from the monster table; a kind outside the table leaves it untouched.
    static void GetMonsterBaseValues(Enemy& enemy, MonsterTypes type);

    // Returns Cultures when already built, else a new table: Spanish words, then English (not stored).
    static std::shared_ptr<WordTable> SetUpDictionary();
    static WordTable SetUpSpanishDictionary();
    static WordTable SetUpEnglishDictionary();
    // The text of the key in the player's language; LookupError when there is none or no player.
    static std::string GetTranslation(Dictionary word);
};

} // namespace Assets::Scriptts::Models
