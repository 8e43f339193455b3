#pragma once

#include "frontend/AtlasRegion.h"
#include "frontend/GlFunctions.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace frontend {

// One RGBA texture that holds every text and picture of the overlay, so the whole overlay draws in one
// call. Rows are packed left to right; when it is full it is wiped and its generation grows, and owners
// of old regions render them again.
class TextureAtlas {
public:
    TextureAtlas(const GlFunctions& gl, int size);
    ~TextureAtlas();
    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    // Copies RGBA pixels (rows top to bottom) in; nullopt when they do not fit even in an empty atlas.
    // `beforeWipe` runs before a full atlas is wiped (the overlay flushes what it batched).
    std::optional<AtlasRegion> Add(const std::uint8_t* rgba, int width, int height, int pitchBytes,
                                   const std::function<void()>& beforeWipe);
    // A white texel for untextured quads.
    const AtlasRegion& White() const { return white_; }
    std::uint32_t Generation() const { return generation_; }
    void Bind(int unit) const;
    int Size() const { return size_; }

private:
    void Wipe();
    std::optional<glm::ivec2> Place(int width, int height);

    const GlFunctions& gl_;
    GLuint texture_ = 0;
    int size_;
    glm::ivec2 cursor_{0};
    int rowHeight_ = 0;
    std::uint32_t generation_ = 1;
    AtlasRegion white_;
};

} // namespace frontend
