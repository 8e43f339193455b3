/*
 * Runs the save file tool: Run parses the arguments, calls one function for the chosen subcommand
 * and turns an exception into a line on err and exit code 1. Results go to out, warnings and
 * errors to err, so dumped JSON can be piped on without mixing. The functions report failure by
 * throwing and return no status to check. dump and check share ReadSave, load-json converts JSON
 * into a save, and backups and restore work on player.pj in a folder through SaveBackups.
 */
#include "app/save/SaveTool.h"

#include "app/save/PlayerJson.h"
#include "app/save/PlayerJsonError.h"
#include "model/save/RecordMending.h"
#include "model/save/SaveBackups.h"
#include "model/save/SaveFile.h"
#include "model/save/SaveFileError.h"
#include "platform/FileError.h"
#include "platform/Files.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <ctime>
#include <string>

namespace Assets::Scriptts::Models {
namespace {

// Reads the way the game reads; what it reads past is said on `err`.
SavedPlayer ReadSave(const std::string& path, std::ostream& err) {
    const auto bytes = platform::Files::ReadWhole(path);
    // Warnings do not fail the read; only an exception does, and it reaches Run.
    SavedPlayer saved = SaveFile::Read(bytes);
    for (const std::string& warning : saved.warnings) {
        err << path << ": warning: " << warning << "\n";
    }
    return saved;
}

void Dump(const std::string& path, std::ostream& out, std::ostream& err) {
    // Text that is not UTF-8 is shown with replacement characters rather than refused.
    out << PlayerJson::ToJson(ReadSave(path, err))
               .dump(2, ' ', false, nlohmann::json::error_handler_t::replace)
        << "\n";
}

// Parsing, conversion and serializing all finish before WriteAtomic is called, so JSON that is
// refused leaves an existing output file as it was.
void LoadJson(const std::string& jsonPath, const std::string& outPath) {
    const auto bytes = platform::Files::ReadWhole(jsonPath);
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(bytes.begin(), bytes.end());
    } catch (const nlohmann::json::parse_error& error) {
        // Rewrapped so that bad syntax and bad content are reported by the same error type.
        throw PlayerJsonError("not JSON: " + std::string(error.what()));
    }
    const SavedPlayer saved = PlayerJson::FromJson(json);
    platform::Files::WriteAtomic(outPath, SaveFile::Write(*saved.player, saved.library));
}

void Check(const std::string& path, std::ostream& out, std::ostream& err) {
    const SavedPlayer saved = ReadSave(path, err);
    // Mend changes the record it is given, so it gets a copy and the summary shows the values as
    // stored. Mended lines are information only: the exit code stays 0.
    Player p = *saved.player;
    const std::vector<std::string> mended = RecordMending::Mend(p);
    const Player& stored = *saved.player;
    out << path << ": a player record at level " << stored.Level << ", " << stored.Talents.Count()
        << " talents, " << stored.Inventory.Count() << " inventory rows, " << stored.ZonesStatus.Count()
        << " crypts (library " << saved.library << ")\n";
    for (const std::string& line : mended) {
        out << path << ": the game mends it as it loads: " << line << "\n";
    }
}

std::string SavePath(const std::string& directory) {
    return directory + "/player.pj";
}

std::string When(std::time_t time) {
    std::tm utc{};
    gmtime_r(&time, &utc);
    // The text takes 23 characters with a four-digit year, 24 with its terminator, so 32 bytes
    // leave room.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

void Backups(const std::string& directory, std::ostream& out) {
    const std::string save = SavePath(directory);
    const auto entries = SaveBackups::List(save);
    // Having no backups is not an error: the line is printed, the loop has nothing to do and Run
    // returns 0.
    if (entries.empty()) {
        out << "no backups of " << save << "\n";
    }
    for (const SaveBackups::Entry& e : entries) {
        out << e.number << "  ";
        // Level and experience are shown only for an entry without a fault; a bad one is still
        // listed, with its number and path.
        if (e.fault.empty()) {
            out << "level " << e.level << ", " << e.experience << " experience";
        } else {
            out << "not a good save (" << e.fault << ")";
        }
        out << ", saved " << When(e.modified) << "  " << e.path << "\n";
    }
}

void Restore(const std::string& directory, int number, std::ostream& out) {
    const std::string save = SavePath(directory);
    // The message below is reached only when this returns, so a throw leaves no claim of success.
    SaveBackups::Restore(save, number);
    out << save << ": backup " << number << " put back; the save it replaced is now backup 1\n";
}

} // namespace

int SaveTool::Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app{"Reads, writes and checks the game's save file (player.pj)", "spellcrypt-save"};
    // Exactly one subcommand is demanded, which lets dump and check share one variable, backups
    // and restore another, and lets the last else below stand for check.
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
    std::string directory;
    int number = 0;
    auto* backups =
        app.add_subcommand("backups", "List the backups of DIR/player.pj with level, experience and time");
    backups->add_option("DIR", directory, "Folder of the save file")->required();
    auto* restore = app.add_subcommand(
        "restore", "Put backup N of DIR/player.pj back; the save it replaces becomes backup 1, crash-safe");
    restore->add_option("DIR", directory, "Folder of the save file")->required();
    restore->add_option("N", number, "Backup to put back, 1 (newest) to 3")->required();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error, out, err);
    }
    const std::string& subject =
        load->parsed() ? json : (backups->parsed() || restore->parsed() ? directory : file);
    try {
        if (dump->parsed()) {
            Dump(file, out, err);
        } else if (load->parsed()) {
            LoadJson(json, output);
        } else if (backups->parsed()) {
            Backups(directory, out);
        } else if (restore->parsed()) {
            Restore(directory, number, out);
        } else {
            Check(file, out, err);
        }
    } catch (const std::exception& error) {
        err << subject << ": " << error.what() << "\n";
        return 1;
    }
    return 0;
}

} // namespace Assets::Scriptts::Models
