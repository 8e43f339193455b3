/*
 * Turns player settings into JSON and back, driven by two tables that tie each key to a member.
 * Load starts from the defaults and overwrites only what the file validly supplies, collecting
 * problems as it goes instead of throwing on bad content. Save serialises with ToJson and replaces
 * the file in one step.
 */
#include "platform/SettingsFile.h"

#include "platform/FileError.h"
#include "platform/Files.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace platform {

namespace {

using Json = nlohmann::json;

// One line per stored value: its key, where it lives, its range.
struct FloatValue {
    const char* key;
    float PlayerSettings::*member;
    float min;
    float max;
};
struct BoolValue {
    const char* key;
    bool PlayerSettings::*member;
};

// Load and ToJson both walk these tables, so a member without an entry is neither read nor
// written.
constexpr FloatValue Floats[] = {
    {"musicVolume", &PlayerSettings::musicVolume, PlayerSettings::MinVolume, PlayerSettings::MaxVolume},
    {"effectsVolume", &PlayerSettings::effectsVolume, PlayerSettings::MinVolume, PlayerSettings::MaxVolume},
    {"interfaceScale", &PlayerSettings::interfaceScale, PlayerSettings::MinInterfaceScale,
     PlayerSettings::MaxInterfaceScale},
};
constexpr BoolValue Bools[] = {
    {"leftHanded", &PlayerSettings::leftHanded},
    {"floatingSticks", &PlayerSettings::floatingSticks},
    {"vibration", &PlayerSettings::vibration},
};

void ReadFloat(const Json& root, const FloatValue& value, const std::string& path, SettingsFile::Read& read) {
    const auto found = root.find(value.key);
    // An absent key is no problem: the default stays and nothing is reported.
    if (found == root.end()) {
        return;
    }
    if (!found->is_number()) {
        read.problems.push_back(path + ": " + value.key + " is not a number; the default is kept");
        return;
    }
    // Clamped as read, before narrowing: a huge number would not fit a float.
    const double stored = found->get<double>();
    // A stored musicVolume of 1.5 becomes 1.0 and is reported. The limits are widened from float,
    // the same way ToJson stores them, so a saved limit reads back without a report.
    const double clamped = std::clamp(stored, static_cast<double>(value.min), static_cast<double>(value.max));
    const float kept = static_cast<float>(clamped);
    if (clamped != stored) {
        read.problems.push_back(path + ": " + value.key + " " + found->dump() + " is outside " +
                                Json(value.min).dump() + " to " + Json(value.max).dump() + "; " +
                                Json(kept).dump() + " is used");
    }
    read.settings.*value.member = kept;
}

void ReadBool(const Json& root, const BoolValue& value, const std::string& path, SettingsFile::Read& read) {
    const auto found = root.find(value.key);
    if (found == root.end()) {
        return;
    }
    // Strict on kind: 1 or "true" in quotes is refused and the default stays.
    if (!found->is_boolean()) {
        read.problems.push_back(path + ": " + value.key + " is not true or false; the default is kept");
        return;
    }
    read.settings.*value.member = found->get<bool>();
}

} // namespace

SettingsFile::Read SettingsFile::Load(const std::string& path) {
    Read read;
    if (!Files::Exists(path)) {
        // Flagged as missing but not as broken, so a first start can be told from a damaged file.
        read.missing = true;
        read.problems.push_back(path + ": no settings file yet; the defaults are used");
        return read;
    }
    Json root;
    try {
        // A file over 64 KiB makes ReadWhole throw FileError, which ends below as a broken file.
        const std::vector<std::uint8_t> bytes = Files::ReadWhole(path, 64 * 1024);
        root = Json::parse(bytes.begin(), bytes.end());
    } catch (const FileError& error) {
        read.broken = true;
        read.problems.push_back(std::string(error.what()) + "; the default settings are used");
        return read;
    } catch (const Json::exception& error) {
        read.broken = true;
        read.problems.push_back(path + ": not a settings file (" + error.what() +
                                "); the default settings are used");
        return read;
    }
    // Valid JSON such as [] or 3 gets past the parser but has no keys to look up, so it counts as
    // broken.
    if (!root.is_object()) {
        read.broken = true;
        read.problems.push_back(path + ": not a settings file (no object); the default settings are used");
        return read;
    }
    for (const FloatValue& value : Floats) {
        ReadFloat(root, value, path, read);
    }
    for (const BoolValue& value : Bools) {
        ReadBool(root, value, path, read);
    }
    return read;
}

std::string SettingsFile::ToJson(const PlayerSettings& settings) {
    Json root = Json::object();
    for (const FloatValue& value : Floats) {
        root[value.key] = settings.*value.member;
    }
    for (const BoolValue& value : Bools) {
        root[value.key] = settings.*value.member;
    }
    // The default JSON object sorts its keys, so effectsVolume comes first whatever the table
    // order.
    return root.dump(2) + "\n";
}

void SettingsFile::Save(const std::string& path, const PlayerSettings& settings) {
    // Kept in a named variable because the span passed on only points into it.
    const std::string text = ToJson(settings);
    Files::WriteAtomic(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

} // namespace platform
