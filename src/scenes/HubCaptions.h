#pragma once

#include "model/Culture.h"

#include <string>

// Captions of the hub that the game's text table has no key for, in both languages.
enum class HubCaption {
    Back,
    Settings,
    Talents,
    TalentPoints,
    TalentsToSpend,
    Upgrade,
    Alchemy,
    Potions,
    Rocks,
    Craft,
    Max,
    Crypts,
    Start,
    Loot,
    Buy,
    Price,
    ChooseGoods,
    Victory,
    Defeat,
    TimeUp,
    Retreat,
    RewardLine,
    LootLine,
    CryptCleared,
    MonstersLeft,
    Paused,
    Resume,
    QuitAsk,
    LeaveAsk,
    Yes,
    No,
    // "{0}" stands for a number.
    CoinsShort,
    TalentTree,
    AlchemyTable,
    Diary,
    CryptMap,
    Chest,
    Music,
    Effects,
    InterfaceScale,
    LeftHanded,
    FloatingSticks,
    Vibration,
    Controls,
    RecordSetAside,
    SaveFailed,
    NoDataFolder,
    SettingsReset,
    HintTouch,
    HintKeys,
    HintPad,
    Locked,
    Move,
    Aim,
    Cast,
    TapToClose,
    GameComplete,
    ExportSave,
    ImportSave,
    SaveImported,
    SaveNotImported,
    CryptByNumeral,
};

class HubCaptions {
public:
    HubCaptions() = delete;

    static std::string Text(HubCaption caption, Assets::Scriptts::Models::Culture language);
    // In the player's language (Spanish before a player is loaded).
    static std::string Text(HubCaption caption);
};
