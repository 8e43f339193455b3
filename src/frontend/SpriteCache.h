#pragma once

#include "engine/PictureId.h"
#include "frontend/AtlasRegion.h"

#include <functional>
#include <map>
#include <utility>

namespace frontend {

class TextureAtlas;

// Pictures painted by IconPainter into the atlas, once per id and size step (32, 64, 128, 256 pixels).
class SpriteCache {
public:
    explicit SpriteCache(TextureAtlas& atlas) : atlas_(atlas) {}

    // The picture for a widget `pixels` wide or tall (the larger); null when it cannot be stored.
    const AtlasRegion* Get(engine::PictureId picture, float pixels, const std::function<void()>& beforeWipe);
    std::size_t PaintCount() const { return paints_; }

private:
    TextureAtlas& atlas_;
    std::map<std::pair<engine::PictureId, int>, AtlasRegion> entries_;
    std::uint32_t generation_ = 0;
    std::size_t paints_ = 0;
};

} // namespace frontend
