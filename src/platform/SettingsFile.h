#pragma once

#include "platform/PlayerSettings.h"

#include <string>
#include <vector>

namespace platform {

// The settings file, JSON. Reading never fails: a missing or unreadable file gives the defaults, a value
// of the wrong kind or out of range gives that value's default or its nearest allowed value, and each
// such case is one problem in the result. Writing is crash-safe, as the save's is.
class SettingsFile {
public:
    static constexpr const char* FileName = "settings.json";

    struct Read {
        PlayerSettings settings;
        // What was wrong, each naming the file and the value; empty when the file was sound.
        std::vector<std::string> problems;
        bool missing = false;
        // Nothing of the file could be used (not JSON, not an object, unreadable).
        bool broken = false;
    };

    static Read Load(const std::string& path);
    // Throws FileError when the file cannot be written; the old file is then left as it was.
    static void Save(const std::string& path, const PlayerSettings& settings);
    static std::string ToJson(const PlayerSettings& settings);
};

} // namespace platform
