#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

// Whole-file services. Every failure throws FileError naming the file and the reason.
class Files {
public:
    static bool Exists(const std::string& path);

    static std::vector<std::uint8_t> ReadWhole(const std::string& path);

    // Crash-safe replace: writes a new file beside the target, syncs it, renames it over the
    // target and syncs the directory. On failure the temporary file is removed and the old file
    // is left as it was.
    static void WriteAtomic(const std::string& path, std::span<const std::uint8_t> bytes);

    // Renames the file to path + suffix, or path + suffix + ".N" with the first unused N;
    // returns the new path.
    static std::string MoveAside(const std::string& path, const std::string& suffix);

    // Removes temporary files that a write interrupted by a crash left beside the target;
    // returns how many were removed. Never throws: leftovers are only litter.
    static int RemoveInterruptedWrites(const std::string& path);
};

} // namespace platform
