#pragma once

#include <ostream>

namespace Assets::Scriptts::Models {

// The spellcrypt-save program: dump a save file as JSON, write one from JSON, check that one reads, list
// the backups beside a save and put one back.
class SaveTool {
public:
    SaveTool() = delete;

    // Returns the exit status: 0 on success, 1 when a file cannot be read or written, CLI11's codes for
    // a bad command line.
    static int Run(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
};

} // namespace Assets::Scriptts::Models
