/*
 * Keeps the settings in force and their path in one process-wide state. Load sets both, Change
 * updates memory and then the file, and Adjust touches memory only.
 */
#include "platform/Settings.h"

#include "platform/FileError.h"
#include "platform/Log.h"

namespace platform {

namespace {

struct State {
    PlayerSettings current;
    std::string path;
};

State& Get() {
    static State state;
    return state;
}

} // namespace

const PlayerSettings& Settings::Current() {
    return Get().current;
}

SettingsFile::Read Settings::Load(const std::string& folder) {
    State& state = Get();
    // Joined without adding a separator, so the folder must end with its own.
    state.path = folder.empty() ? std::string() : folder + SettingsFile::FileName;
    if (state.path.empty()) {
        SettingsFile::Read read;
        read.missing = true;
        state.current = read.settings;
        return read;
    }
    SettingsFile::Read read = SettingsFile::Load(state.path);
    for (const std::string& problem : read.problems) {
        Log::Warning("Settings: " + problem);
    }
    state.current = read.settings;
    return read;
}

bool Settings::Change(const PlayerSettings& settings) {
    State& state = Get();
    // Set before the write, so the new values hold even when saving fails.
    state.current = settings;
    if (state.path.empty()) {
        return false;
    }
    try {
        SettingsFile::Save(state.path, settings);
        return true;
    } catch (const FileError& error) {
        Log::Warning(std::string("Settings: ") + error.what());
        return false;
    }
}

void Settings::Adjust(const PlayerSettings& settings) {
    Get().current = settings;
}

const std::string& Settings::Path() {
    return Get().path;
}

void Settings::Reset() {
    // Clears the path too, so Change writes nothing until Load names a folder again.
    Get() = State{};
}

} // namespace platform
