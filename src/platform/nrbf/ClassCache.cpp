#include "platform/nrbf/ClassCache.h"

namespace platform::nrbf {

ClassCache& ClassCache::Shared() {
    static ClassCache cache;
    return cache;
}

std::shared_ptr<const ClassInfo> ClassCache::Find(std::string_view key) {
    std::lock_guard lock(guard_);
    auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : found->second;
}

void ClassCache::Insert(std::string_view key, std::shared_ptr<const ClassInfo> info) {
    if (key.size() > kMaxKeyBytes) {
        return;
    }
    std::lock_guard lock(guard_);
    // Streams that describe ever new classes (none the game writes) only cost a fresh start.
    if (entries_.size() >= kMaxEntries || keyBytes_ + key.size() > kMaxKeyBytes) {
        entries_.clear();
        keyBytes_ = 0;
    }
    if (entries_.emplace(std::string(key), std::move(info)).second) {
        keyBytes_ += key.size();
    }
}

} // namespace platform::nrbf
