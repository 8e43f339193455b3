#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

// Whole-file services. Every failure throws FileError naming the file and the reason.
class Files {
public:
    // Real records are about 20 KB; the platform writes nothing for this game near this size.
    static constexpr std::size_t MaxReadBytes = std::size_t{4} << 20;

    static bool Exists(const std::string& path);
    // Something that is there but is no regular file: a folder, a FIFO, a device or a socket (links
    // followed).
    static bool IsSpecial(const std::string& path);

    // Reads a regular file (links followed) of at most `limit` bytes. The kind and the size are checked on
    // the opened descriptor, which is opened without blocking, so a FIFO or a device is refused at once and
    // an oversized or sparse file before a byte of it is read.
    static std::vector<std::uint8_t> ReadWhole(const std::string& path, std::size_t limit = MaxReadBytes);

    // Crash-safe replace: writes a new file beside the target, syncs it, renames it over the
    // target and syncs the directory. On failure the temporary file is removed and the old file
    // is left as it was.
    static void WriteAtomic(const std::string& path, std::span<const std::uint8_t> bytes);

    // `path`, or path + ".N" with the first N that names nothing yet.
    static std::string UnusedName(const std::string& path);

    // Renames the file to path + suffix, or path + suffix + ".N" with the first unused N;
    // returns the new path.
    static std::string MoveAside(const std::string& path, const std::string& suffix);

    // Removes temporary files that a write interrupted by a crash left beside the target;
    // returns how many were removed. Never throws: leftovers are only litter.
    static int RemoveInterruptedWrites(const std::string& path);
};

} // namespace platform
