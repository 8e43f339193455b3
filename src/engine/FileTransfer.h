#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Moving a file between the game and the player where the platform keeps files out of reach (a
// browser's storage): a download out, a file picker in. The front end sets the handlers; where there
// are none the game offers neither.
class FileTransfer {
public:
    using Imported = std::function<void(std::vector<std::uint8_t>)>;
    struct Handlers {
        std::function<bool(const std::string& path, const std::string& suggestedName)> exportFile;
        std::function<bool(Imported done)> importFile;
    };

    static void Set(Handlers handlers);
    static bool Available();
    // False when unavailable or the platform refused.
    static bool Export(const std::string& path, const std::string& suggestedName);
    // `done` gets the chosen file's bytes later, or never when the player picks none.
    static bool Import(Imported done);
};

} // namespace engine
