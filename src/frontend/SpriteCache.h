#pragma once

#include "frontend/AtlasRegion.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace frontend {

class TextureAtlas;

// Pictures painted by IconPainter into the atlas, once per id and size step (32, 64, 128, 256 pixels).
class SpriteCache {
public:
    explicit SpriteCache(TextureAtlas& atlas) : atlas_(atlas) {}

    // The picture for a widget `pixels` wide or tall (the larger); null when it cannot be stored.
    const AtlasRegion* Get(const std::string& pictureId, float pixels,
                           const std::function<void()>& beforeWipe);
    std::size_t PaintCount() const { return paints_; }

private:
    TextureAtlas& atlas_;
    std::unordered_map<std::string, AtlasRegion> entries_;
    std::uint32_t generation_ = 0;
    std::size_t paints_ = 0;
};

} // namespace frontend
