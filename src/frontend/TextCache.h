#pragma once

#include "frontend/AtlasRegion.h"
#include "frontend/TextRasteriser.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace frontend {

class TextureAtlas;

// A rendered text in the atlas, cut to its ink: the font renderer pads a centred or wrapped line out to the
// whole wrap width, and those blank pixels would fill the atlas (and be blended) for nothing.
struct CachedText {
    AtlasRegion ink;
    // The whole image the font renderer made, which alignment goes by.
    glm::ivec2 box{0};
    // Where the ink sits in it.
    glm::ivec2 inset{0};
};

// Texts rendered by the backend's font renderer into the atlas, white, once per distinct text, pixel size,
// wrap width and alignment; the overlay tints them, so a colour change costs nothing.
class TextCache {
public:
    using Align = TextAlign;

    TextCache(TextureAtlas& atlas, std::unique_ptr<TextRasteriser> rasteriser);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // False with the reason when the font cannot be opened.
    bool Open(std::string& error);
    // The rendered text (lines broken at `wrapWidth` pixels when positive), or null for an empty, blank or
    // unrenderable one. `beforeWipe` as in TextureAtlas::Add. An outlined text has a dark rim baked in, so
    // it still takes a single quad to draw.
    const CachedText* Get(const std::string& text, int pixelSize, int wrapWidth, Align align,
                          const std::function<void()>& beforeWipe, bool outline = false);
    // How many times a text was rendered: a frame that shows the same texts renders none.
    std::size_t RenderCount() const { return renders_; }

private:
    TextureAtlas& atlas_;
    std::unique_ptr<TextRasteriser> rasteriser_;
    TextImage image_;
    std::unordered_map<std::string, CachedText> entries_;
    std::uint32_t generation_ = 0;
    std::size_t renders_ = 0;
};

} // namespace frontend
