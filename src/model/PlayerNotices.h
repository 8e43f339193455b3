#pragma once

#include <vector>

namespace Assets::Scriptts::Models {

// Problems the player has to hear of on screen, posted where they happen and shown by the hub.
enum class PlayerNotice { RecordSetAside, SaveFailed, NoDataFolder, SettingsReset };

class PlayerNotices {
public:
    PlayerNotices() = delete;

    // A notice already waiting is not posted twice.
    static void Post(PlayerNotice notice);
    // The waiting notices, oldest first; they are no longer waiting.
    static std::vector<PlayerNotice> Take();
    static void Reset();
};

} // namespace Assets::Scriptts::Models
