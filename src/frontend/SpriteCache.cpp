/*
 * Keeps atlas regions of painted pictures by id and size, painting on a miss. Entries hold only
 * for one atlas generation, so a returned pointer must not be kept past a change of it.
 */
#include "frontend/SpriteCache.h"

#include "frontend/IconPainter.h"
#include "frontend/TextureAtlas.h"

namespace frontend {

const AtlasRegion* SpriteCache::Get(engine::PictureId picture, float pixels,
                                    const std::function<void()>& beforeWipe) {
    if (generation_ != atlas_.Generation()) {
        entries_.clear();
        generation_ = atlas_.Generation();
    }
    // Rounds up to a step: 100 pixels gives 128, while 300 stops at 256.
    int size = 32;
    while (size < 256 && static_cast<float>(size) < pixels) {
        size *= 2;
    }
    const std::pair key{picture, size};
    if (auto found = entries_.find(key); found != entries_.end()) {
        return &found->second;
    }
    const IconCanvas canvas = IconPainter::Paint(picture, size);
    ++paints_;
    auto region = atlas_.Add(canvas.Pixels().data(), size, size, size * 4, beforeWipe);
    if (!region) {
        // Nothing is cached, so the next request paints again.
        return nullptr;
    }
    // Add may itself have moved the generation on; the older entries go before the new region is
    // stored.
    if (generation_ != atlas_.Generation()) {
        entries_.clear();
        generation_ = atlas_.Generation();
    }
    return &entries_.emplace(key, *region).first->second;
}

} // namespace frontend
