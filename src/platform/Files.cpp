/*
 * Reads files whole within a size limit and replaces them atomically, reporting failures of these
 * operations as FileError with the path and system reason. A replacement goes through a temporary
 * file beside the target: fill, sync, close, rename, then sync the directory, and that order is
 * what keeps the target whole if the process dies midway. RemoveInterruptedWrites clears
 * temporaries left by such a death, so its name pattern must stay in step with WriteAtomic.
 */
#include "platform/Files.h"

#include "platform/FileError.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
    throw FileError(what + " " + path + ": " + std::strerror(error));
}

// Gives "saves" for "saves/a", "." for a bare name, and "/" for "/a", where cutting at the slash
// would leave an empty string.
std::string DirectoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Closes the descriptor on every path out.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    // A copy would close the same descriptor twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd_; }
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

void WriteAll(int fd, std::span<const std::uint8_t> bytes, const std::string& path) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail("cannot write", path, errno);
        }
        // A write may take fewer bytes than asked, so the loop goes on from the first byte not yet
        // written.
        done += static_cast<std::size_t>(written);
    }
}

void SyncDirectory(const std::string& directory) {
    // A rename changes the directory, not the file, so the directory needs its own sync for the
    // new name to survive a power loss.
    Descriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY));
    if (dir.Get() < 0) {
        Fail("cannot open directory", directory, errno);
    }
    // Some file systems cannot sync a directory; the rename is as durable as they allow.
    if (::fsync(dir.Get()) != 0 && errno != EINVAL && errno != ENOTSUP) {
        Fail("cannot sync directory", directory, errno);
    }
}

// Writes and syncs the temporary file; throws with the reason.
void FillTemporary(int fd, std::span<const std::uint8_t> bytes, const std::string& temporary) {
    Descriptor file(fd);
    // mkstemp creates the file readable by its owner alone; the mode is set before the rename so
    // the target never appears with the narrower one.
    if (::fchmod(file.Get(), 0644) != 0) {
        Fail("cannot set permissions of", temporary, errno);
    }
    WriteAll(file.Get(), bytes, temporary);
    // Must come before the rename, or a crash could leave the final name on a file whose data
    // never reached the disk.
    if (::fsync(file.Get()) != 0) {
        Fail("cannot sync", temporary, errno);
    }
    // Released first, so the destructor does not close the number again when close reports an
    // error.
    if (::close(file.Release()) != 0) {
        Fail("cannot close", temporary, errno);
    }
}

std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return "a directory";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO";
    }
    if (S_ISCHR(mode)) {
        return "a character device";
    }
    if (S_ISBLK(mode)) {
        return "a block device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "not a file";
}

} // namespace

bool Files::Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

// A directory counts as special; a path that cannot be examined does not.
bool Files::IsSpecial(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

std::vector<std::uint8_t> Files::ReadWhole(const std::string& path, std::size_t limit) {
    // Without O_NONBLOCK, opening a FIFO that has no writer would hang here, before the check of
    // the file's kind.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0) {
        Fail("cannot open", path, errno);
    }
    struct stat info {};
    // Asks the open descriptor rather than the path, so the kind and size belong to the file that
    // is read.
    if (::fstat(file.Get(), &info) != 0) {
        Fail("cannot read", path, errno);
    }
    if (!S_ISREG(info.st_mode)) {
        throw FileError("cannot read " + path + ": it is " + KindOf(info.st_mode) + ", not a regular file");
    }
    const auto size = static_cast<std::uintmax_t>(info.st_size);
    if (size > limit) {
        throw FileError("cannot read " + path + ": it holds " + std::to_string(size) +
                        " bytes, more than the " + std::to_string(limit) + " read from such a file");
    }
    // One byte more than the size says, to notice a file that grows while it is read.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size) + 1);
    std::size_t done = 0;
    for (;;) {
        // A full buffer means the file outgrew its reported size. With a limit of 150 and a size
        // of 100, the buffer goes from 101 to 151 bytes; filling that too proves the file is past
        // the limit.
        if (done == bytes.size()) {
            if (bytes.size() > limit) {
                throw FileError("cannot read " + path + ": it grew past the " + std::to_string(limit) +
                                " bytes read from such a file");
            }
            bytes.resize(std::min(limit + 1, bytes.size() * 2));
        }
        const ssize_t got = ::read(file.Get(), bytes.data() + done, bytes.size() - done);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail("cannot read", path, errno);
        }
        if (got == 0) {
            bytes.resize(done);
            return bytes;
        }
        done += static_cast<std::size_t>(got);
    }
}

void Files::WriteAtomic(const std::string& path, std::span<const std::uint8_t> bytes) {
    const std::string directory = DirectoryOf(path);
    // The temporary shares the target's directory because rename cannot cross file systems.
    // mkstemp overwrites the six X characters in place, so this string then holds the real name.
    std::string temporary = path + ".tmp-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        Fail("cannot create a temporary file beside", path, errno);
    }
    try {
        FillTemporary(fd, bytes, temporary);
        if (::rename(temporary.c_str(), path.c_str()) != 0) {
            Fail("cannot replace", path, errno);
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // Outside the try block because the temporary name is gone after the rename. If this throws,
    // the path already has the new content.
    SyncDirectory(directory);
}

std::string Files::UnusedName(const std::string& path) {
    std::string name = path;
    // Tries "save", then "save.1", "save.2" and so on until a name is free.
    for (int n = 1; Exists(name); ++n) {
        name = path + "." + std::to_string(n);
    }
    return name;
}

std::string Files::MoveAside(const std::string& path, const std::string& suffix) {
    // rename replaces an existing target, so a free name is picked to keep files moved aside
    // earlier.
    std::string target = UnusedName(path + suffix);
    if (::rename(path.c_str(), target.c_str()) != 0) {
        Fail("cannot move aside", path, errno);
    }
    return target;
}

// Call this when no WriteAtomic to the same path is under way, since its live temporary matches
// too. A directory that cannot be opened gives 0.
int Files::RemoveInterruptedWrites(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    const std::string prefix = target.filename().string() + ".tmp-";
    std::error_code error;
    int removed = 0;
    // A bare file name has an empty parent path, which cannot be listed.
    const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (const auto& entry : fs::directory_iterator(directory, error)) {
        // For "save.dat" the prefix has 13 characters, so only names of 19 match; temporaries of
        // "save.dat.backup-1" start differently and need their own call.
        const std::string name = entry.path().filename().string();
        // The same pattern WriteAtomic hands to mkstemp: the prefix and six random characters.
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0 &&
            entry.is_regular_file(error) && fs::remove(entry.path(), error)) {
            ++removed;
        }
    }
    return removed;
}

} // namespace platform
