#pragma once

#include "frontend/AtlasRegion.h"

#include <functional>
#include <map>
#include <string>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;

namespace frontend {

class TextureAtlas;

// Texts rendered with SDL_ttf into the atlas, white, once per distinct text, pixel size, wrap width and
// alignment; the overlay tints them, so a colour change costs nothing.
class TextCache {
public:
    enum class Align { Left, Center, Right };

    TextCache(TextureAtlas& atlas, std::string fontPath);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // Needs TTF_Init; false with the reason when the font cannot be opened.
    bool Open(std::string& error);
    // The rendered text (lines broken at `wrapWidth` pixels when positive), or null for an empty or
    // unrenderable one. `beforeWipe` as in TextureAtlas::Add.
    const AtlasRegion* Get(const std::string& text, int pixelSize, int wrapWidth, Align align,
                           const std::function<void()>& beforeWipe);
    // How many times a text was rendered: a frame that shows the same texts renders none.
    std::size_t RenderCount() const { return renders_; }
    static std::string DefaultFontPath();

private:
    TTF_Font* Font(int pixelSize);

    TextureAtlas& atlas_;
    std::string fontPath_;
    std::map<int, TTF_Font*> fonts_;
    std::unordered_map<std::string, AtlasRegion> entries_;
    std::uint32_t generation_ = 0;
    std::size_t renders_ = 0;
};

} // namespace frontend
