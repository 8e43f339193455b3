/*
 * Packs blocks of pixels into one GL texture, row by row, and reports where each landed as texture
 * coordinates. Add asks Place for a spot; when none is left it runs the caller's callback, wipes
 * and asks again. A wipe resets only the packing position and the generation, not the texels, so
 * regions handed out earlier become stale and their owners must compare generations. Each wipe
 * puts the white block back first.
 */
#include "frontend/TextureAtlas.h"

#include <vector>

namespace frontend {

namespace {
constexpr int Padding = 2;
}

TextureAtlas::TextureAtlas(const GlFunctions& gl, int size) : gl_(gl), size_(size) {
    gl_.GenTextures(1, &texture_);
    gl_.BindTexture(GL_TEXTURE_2D, texture_);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const std::vector<std::uint8_t> empty(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4,
                                          0);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, empty.data());
    Wipe();
}

TextureAtlas::~TextureAtlas() {
    gl_.DeleteTextures(1, &texture_);
}

void TextureAtlas::Wipe() {
    // Raised before Add runs, so the new white block already carries the new generation.
    ++generation_;
    cursor_ = {0, 0};
    rowHeight_ = 0;
    const std::vector<std::uint8_t> white(4 * 4 * 4, 255);
    // Add calls Wipe and Wipe calls Add, but it stops here: the cursor was just reset, so the
    // block fits in an atlas at least 4 + 2 * 2 = 8 pixels a side.
    white_ = *Add(white.data(), 4, 4, 16, {});
    // Sample the middle of the white block so filtering never reaches the padding.
    const glm::vec2 middle = (white_.uvMin + white_.uvMax) * 0.5f;
    white_.uvMin = middle;
    white_.uvMax = middle;
}

std::optional<glm::ivec2> TextureAtlas::Place(int width, int height) {
    // Room is checked with padding on both sides, yet the cursor moves on by only one, so
    // neighbours share their gap: after the white block at 2 to 6, the next block in the row
    // starts at 8.
    if (cursor_.x + width + 2 * Padding > size_) {
        cursor_ = {0, cursor_.y + rowHeight_ + Padding};
        rowHeight_ = 0;
    }
    if (cursor_.y + height + 2 * Padding > size_ || width + 2 * Padding > size_) {
        return std::nullopt;
    }
    const glm::ivec2 at{cursor_.x + Padding, cursor_.y + Padding};
    cursor_.x += width + Padding;
    rowHeight_ = std::max(rowHeight_, height);
    return at;
}

std::optional<AtlasRegion> TextureAtlas::Add(const std::uint8_t* rgba, int width, int height, int pitchBytes,
                                             const std::function<void()>& beforeWipe) {
    if (width <= 0 || height <= 0 || width + 2 * Padding > size_ || height + 2 * Padding > size_) {
        return std::nullopt;
    }
    auto at = Place(width, height);
    if (!at) {
        // Must run before the wipe, while quads already batched still match the texels they refer
        // to.
        if (beforeWipe) {
            beforeWipe();
        }
        Wipe();
        at = Place(width, height);
    }
    gl_.BindTexture(GL_TEXTURE_2D, texture_);
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Clear the frame around the block: a wiped atlas still holds old pixels that filtering would pick up.
    const std::vector<std::uint8_t> clear(static_cast<std::size_t>(width + 2 * Padding) *
                                              static_cast<std::size_t>(height + 2 * Padding) * 4,
                                          0);
    gl_.PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    gl_.TexSubImage2D(GL_TEXTURE_2D, 0, at->x - Padding, at->y - Padding, width + 2 * Padding,
                      height + 2 * Padding, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    // GL counts the row length in pixels, not bytes, and 0 means tightly packed rows. It is put
    // back to 0 afterwards so that later uploads are not read with this stride.
    gl_.PixelStorei(GL_UNPACK_ROW_LENGTH, pitchBytes / 4);
    gl_.TexSubImage2D(GL_TEXTURE_2D, 0, at->x, at->y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    gl_.PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    AtlasRegion region;
    region.size = {width, height};
    region.uvMin = glm::vec2(*at) / static_cast<float>(size_);
    region.uvMax = glm::vec2(*at + glm::ivec2(width, height)) / static_cast<float>(size_);
    region.generation = generation_;
    return region;
}

void TextureAtlas::Bind(int unit) const {
    gl_.ActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    gl_.BindTexture(GL_TEXTURE_2D, texture_);
}

} // namespace frontend
