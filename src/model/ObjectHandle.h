#pragma once

#include <cstdint>

namespace Assets::Scriptts::Models {

// Id of an engine object the model refers to without knowing the engine; 0 means none.
struct ObjectHandle {
    std::uint64_t id = 0;

    bool operator==(const ObjectHandle&) const = default;
};

} // namespace Assets::Scriptts::Models
