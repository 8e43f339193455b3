#pragma once

#include "platform/PlayerSettings.h"
#include "platform/SettingsFile.h"

#include <string>

namespace platform {

// The settings in force in this process and the file they are kept in. Whoever needs a value reads it
// here when it needs it, so a change shows at once everywhere.
class Settings {
public:
    static const PlayerSettings& Current();
    // Reads the file in `folder` ("" when there is no writable folder: defaults, nothing is kept) and
    // logs each problem as a warning.
    static SettingsFile::Read Load(const std::string& folder);
    // Takes the new values and writes them; false, with a warning logged, when they could not be kept.
    static bool Change(const PlayerSettings& settings);
    // Takes the new values without writing them (a slider being dragged); the next Change writes.
    static void Adjust(const PlayerSettings& settings);
    // The path written to; empty when settings live only in memory.
    static const std::string& Path();
    static void Reset();
};

} // namespace platform
