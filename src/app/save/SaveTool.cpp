#include "app/save/SaveTool.h"

#include "app/save/PlayerJson.h"
#include "app/save/PlayerJsonError.h"
#include "model/save/SaveFile.h"
#include "model/save/SaveFileError.h"
#include "platform/FileError.h"
#include "platform/Files.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <string>

namespace Assets::Scriptts::Models {
namespace {

SavedPlayer ReadSave(const std::string& path) {
    const auto bytes = platform::Files::ReadWhole(path);
    return SaveFile::Read(bytes);
}

void Dump(const std::string& path, std::ostream& out) {
    // Text that is not UTF-8 is shown with replacement characters rather than refused.
    out << PlayerJson::ToJson(ReadSave(path)).dump(2, ' ', false, nlohmann::json::error_handler_t::replace)
        << "\n";
}

void LoadJson(const std::string& jsonPath, const std::string& outPath) {
    const auto bytes = platform::Files::ReadWhole(jsonPath);
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(bytes.begin(), bytes.end());
    } catch (const nlohmann::json::parse_error& error) {
        throw PlayerJsonError("not JSON: " + std::string(error.what()));
    }
    const SavedPlayer saved = PlayerJson::FromJson(json);
    platform::Files::WriteAtomic(outPath, SaveFile::Write(*saved.player, saved.library));
}

void Check(const std::string& path, std::ostream& out) {
    const SavedPlayer saved = ReadSave(path);
    const Player& p = *saved.player;
    out << path << ": a player record at level " << p.Level << ", " << p.Talents.Count() << " talents, "
        << p.Inventory.Count() << " inventory rows, " << p.ZonesStatus.Count() << " crypts (library "
        << saved.library << ")\n";
}

} // namespace

int SaveTool::Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app{"Reads, writes and checks the game's save file (player.pj)", "spellcrypt-save"};
    app.require_subcommand(1);
    std::string file;
    std::string json;
    std::string output;
    auto* dump = app.add_subcommand("dump", "Print every stored field of a save file as JSON");
    dump->add_option("FILE", file, "Save file to read")->required();
    auto* load =
        app.add_subcommand("load-json", "Write a save file from JSON (as dump prints it), crash-safe");
    load->add_option("JSON", json, "JSON file to read")->required();
    load->add_option("OUT", output, "Save file to write; an existing file is replaced whole")->required();
    auto* check =
        app.add_subcommand("check", "Exit 0 when a save file reads as a player record, 1 with the reason");
    check->add_option("FILE", file, "Save file to read")->required();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error, out, err);
    }
    const std::string& subject = load->parsed() ? json : file;
    try {
        if (dump->parsed()) {
            Dump(file, out);
        } else if (load->parsed()) {
            LoadJson(json, output);
        } else {
            Check(file, out);
        }
    } catch (const std::exception& error) {
        err << subject << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}

} // namespace Assets::Scriptts::Models
