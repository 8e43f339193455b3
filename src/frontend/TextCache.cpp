#include "frontend/TextCache.h"

#include "frontend/TextureAtlas.h"
#include "platform/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <algorithm>

namespace frontend {

TextCache::TextCache(TextureAtlas& atlas, std::string fontPath)
    : atlas_(atlas), fontPath_(std::move(fontPath)) {}

TextCache::~TextCache() {
    for (auto& [size, font] : fonts_) {
        TTF_CloseFont(font);
    }
}

std::string TextCache::DefaultFontPath() {
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

bool TextCache::Open(std::string& error) {
    if (Font(24) == nullptr) {
        error = "cannot open the font " + fontPath_ + ": " + TTF_GetError();
        return false;
    }
    return true;
}

TTF_Font* TextCache::Font(int pixelSize) {
    auto found = fonts_.find(pixelSize);
    if (found != fonts_.end()) {
        return found->second;
    }
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (font != nullptr) {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        fonts_.emplace(pixelSize, font);
    }
    return font;
}

const AtlasRegion* TextCache::Get(const std::string& text, int pixelSize, int wrapWidth, Align align,
                                  const std::function<void()>& beforeWipe) {
    if (text.empty()) {
        return nullptr;
    }
    if (generation_ != atlas_.Generation()) {
        entries_.clear();
        generation_ = atlas_.Generation();
    }
    pixelSize = std::clamp(pixelSize, 6, 160);
    wrapWidth = std::max(wrapWidth, 0);
    std::string key = text;
    key += '\x1f' + std::to_string(pixelSize) + '/' + std::to_string(wrapWidth) + '/' +
           std::to_string(static_cast<int>(align));
    if (auto found = entries_.find(key); found != entries_.end()) {
        return found->second.size.x > 0 ? &found->second : nullptr;
    }
    TTF_Font* font = Font(pixelSize);
    if (font == nullptr) {
        return nullptr;
    }
    static constexpr int Aligns[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER,
                                     TTF_WRAPPED_ALIGN_RIGHT};
    TTF_SetFontWrappedAlign(font, Aligns[static_cast<int>(align)]);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                           static_cast<Uint32>(wrapWidth));
    if (rendered == nullptr) {
        platform::Log::Warning("Text: cannot render \"" + text + "\": " + TTF_GetError());
        entries_.emplace(key, AtlasRegion{});
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (rgba == nullptr) {
        return nullptr;
    }
    ++renders_;
    auto region =
        atlas_.Add(static_cast<const std::uint8_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch, beforeWipe);
    SDL_FreeSurface(rgba);
    if (!region) {
        return nullptr;
    }
    if (generation_ != atlas_.Generation()) {
        entries_.clear();
        generation_ = atlas_.Generation();
    }
    return &entries_.emplace(key, *region).first->second;
}

} // namespace frontend
