/*
 * Copies the bound framebuffer into memory as opaque RGBA and writes such pixels to a PNG. Read
 * must run while the wanted frame is still in that framebuffer.
 */
#include "frontend/Screenshot.h"

#include <cstring>
#include <stb/stb_image_write.h>

namespace frontend {

std::vector<std::uint8_t> Screenshot::Read(const GlFunctions& gl, const glm::ivec2& size) {
    const std::size_t row = static_cast<std::size_t>(size.x) * 4;
    std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(size.y));
    // Keeps rows free of padding, as `row` assumes, whatever alignment was set before.
    gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl.ReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::vector<std::uint8_t> topDown(bottomUp.size());
    // GL hands over the bottom row first: with a height of 3, output row 0 comes from row 2.
    for (int y = 0; y < size.y; ++y) {
        std::memcpy(&topDown[static_cast<std::size_t>(y) * row],
                    &bottomUp[static_cast<std::size_t>(size.y - 1 - y) * row], row);
    }
    // The window is opaque whatever the overlay blended into alpha.
    for (std::size_t i = 3; i < topDown.size(); i += 4) {
        topDown[i] = 255;
    }
    return topDown;
}

bool Screenshot::SavePng(const std::string& path, const std::vector<std::uint8_t>& rgba,
                         const glm::ivec2& size, std::string& error) {
    // The signs are tested first, since a negative size cast to size_t would become huge. A longer
    // buffer is accepted and its tail ignored.
    if (size.x <= 0 || size.y <= 0 ||
        rgba.size() < static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4) {
        error = "screenshot " + path + ": no pixels to write";
        return false;
    }
    if (stbi_write_png(path.c_str(), size.x, size.y, 4, rgba.data(), size.x * 4) == 0) {
        error = "cannot write the screenshot " + path;
        return false;
    }
    return true;
}

} // namespace frontend
