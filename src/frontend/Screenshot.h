#pragma once

#include "frontend/GlFunctions.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace frontend {

// The pixels of the frame being drawn, read back from GL.
class Screenshot {
public:
    // RGBA rows top to bottom.
    static std::vector<std::uint8_t> Read(const GlFunctions& gl, const glm::ivec2& size);
    // False with the reason when the file cannot be written.
    static bool SavePng(const std::string& path, const std::vector<std::uint8_t>& rgba,
                        const glm::ivec2& size, std::string& error);
};

} // namespace frontend
