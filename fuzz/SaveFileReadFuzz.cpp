#include "model/save/SaveFile.h"
#include "model/save/SaveFileError.h"

#include <cstdint>
#include <cstdlib>
#include <span>

using Assets::Scriptts::Models::SaveFile;
using Assets::Scriptts::Models::SaveFileError;

// Any input is either refused as a save, or read into a player record that saves back to bytes
// which read into the same record again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto saved = SaveFile::Read(std::span<const std::uint8_t>(data, size));
        const auto written = SaveFile::Write(*saved.player, saved.library);
        const auto again = SaveFile::Write(*SaveFile::Read(written).player, saved.library);
        if (again != written) {
            std::abort();
        }
    } catch (const SaveFileError&) {
    }
    return 0;
}
