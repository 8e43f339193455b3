#pragma once

#include "model/Item.h"
#include "model/ItemDrop.h"
#include "model/List.h"
#include "model/Map.h"
#include "model/ObjectHandle.h"
#include "model/Player.h"
#include "model/Word.h"
#include "model/Zone.h"
#include "model/ZoneTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Assets::Scriptts::Models {

using ItemTable = std::vector<std::shared_ptr<Item>>;
using ZoneTable = std::vector<std::shared_ptr<Zone>>;
using WordTable = std::vector<Word>;

// Every value GameManager keeps for the process, each written here with its start value; a fresh
// object is the state of a fresh process.
struct GameManagerState {
    // The first start-up of a process sets these again before it builds the tables.
    struct Rules {
        int GameVersion = 5;
        int GameDuration = 150;
        int MonstersInScene = 0;
        int MaxMonstersInScene = 15;
        int MonstersCounter = 0;
        ZoneTypes SelectedZone = ZoneTypes::CriptSkeletons;
        bool IsFirstTime = true;
        int MaxZoneLevel = 10;
    };

    Rules rules;
    std::string DataPath;
    float CurrentTime = 0.0f;
    std::shared_ptr<Zone> CurrentZone;
    ObjectHandle PlayerPosition;
    ObjectHandle CameraPosition;
    std::shared_ptr<::Assets::Scriptts::Models::Player> Player;
    std::shared_ptr<ItemTable> Items;
    std::shared_ptr<WordTable> Cultures;
    List<ItemDrop> LootedInventory;
    std::shared_ptr<ZoneTable> Zones;
    bool IsSettingsOpen = false;
    Map<std::string, int> PlayerStatus;
    std::function<void(const std::string&)> LoadScene;
    std::function<void()> QuitApplication;
    // Start-up has built the tables; later calls do nothing.
    bool started = false;
};

} // namespace Assets::Scriptts::Models
