/*
 * Keeps one process-wide pair of handlers and forwards to it; Export and Import both return false
 * until both handlers are set, so setting just one of them enables neither.
 */
#include "engine/FileTransfer.h"

namespace engine {

namespace {
FileTransfer::Handlers& Current() {
    static FileTransfer::Handlers handlers;
    return handlers;
}
} // namespace

void FileTransfer::Set(Handlers handlers) {
    Current() = std::move(handlers);
}

bool FileTransfer::Available() {
    return Current().exportFile && Current().importFile;
}

bool FileTransfer::Export(const std::string& path, const std::string& suggestedName) {
    return Available() && Current().exportFile(path, suggestedName);
}

bool FileTransfer::Import(Imported done) {
    return Available() && Current().importFile(std::move(done));
}

} // namespace engine
