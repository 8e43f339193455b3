#pragma once

#include "platform/nrbf/ClassInfo.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform::nrbf {

// Class descriptions read before, shared by every stream that describes a class with the same bytes
// and library names: a save describes the same few classes each time, and building one allocates a
// string per member. Bounded; when full it starts over.
class ClassCache {
public:
    static ClassCache& Shared();

    // `key` is the description's bytes followed by the names of the libraries it refers to.
    std::shared_ptr<const ClassInfo> Find(std::string_view key);
    void Insert(std::string_view key, std::shared_ptr<const ClassInfo> info);

private:
    static constexpr std::size_t kMaxEntries = 256;
    static constexpr std::size_t kMaxKeyBytes = 1 << 20;

    struct Hash {
        using is_transparent = void;
        // Keys are long and alike at the start; the length and the ends tell them apart cheaply.
        std::size_t operator()(std::string_view key) const noexcept {
            const std::size_t head = key.size() < 32 ? key.size() : 32;
            const std::size_t tail = key.size() - head < 96 ? key.size() - head : 96;
            return std::hash<std::string_view>{}(key.substr(0, head)) * 31 +
                   std::hash<std::string_view>{}(key.substr(key.size() - tail)) + key.size();
        }
    };

    std::mutex guard_;
    std::unordered_map<std::string, std::shared_ptr<const ClassInfo>, Hash, std::equal_to<>> entries_;
    std::size_t keyBytes_ = 0;
};

} // namespace platform::nrbf
