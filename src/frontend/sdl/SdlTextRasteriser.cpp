/*
 * Draws wrapped UTF-8 text into an RGBA image with SDL_ttf. Render fetches the font for the wanted
 * size from a cache, has the text drawn in white, converts the surface to a fixed byte order and
 * copies it into the caller's image. TTF_Init must come before the first font, and the object must
 * go before TTF_Quit, since its destructor closes the fonts.
 */
#include "frontend/sdl/SdlTextRasteriser.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <cstring>

namespace frontend {

SdlTextRasteriser::SdlTextRasteriser(std::string fontPath) : fontPath_(std::move(fontPath)) {}

SdlTextRasteriser::~SdlTextRasteriser() {
    for (auto& [size, font] : fonts_) {
        TTF_CloseFont(font);
    }
}

std::string SdlTextRasteriser::DefaultFontPath() {
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

bool SdlTextRasteriser::Open(std::string& error) {
    // Any size would show whether the file can be read; this one stays cached for later use.
    if (Font(24) == nullptr) {
        error = "cannot open the font " + fontPath_ + ": " + TTF_GetError();
        return false;
    }
    return true;
}

// Opens each size once and keeps it. A failure is not stored, so the next call tries again; null
// leaves the reason in TTF_GetError.
TTF_Font* SdlTextRasteriser::Font(int pixelSize) {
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

bool SdlTextRasteriser::Render(const std::string& text, int pixelSize, int wrapWidth, TextAlign align,
                               TextImage& image, std::string& error) {
    TTF_Font* font = Font(pixelSize);
    if (font == nullptr) {
        error = TTF_GetError();
        return false;
    }
    static constexpr int Aligns[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER,
                                     TTF_WRAPPED_ALIGN_RIGHT};
    // The table is indexed by TextAlign, so its order must match that enum. Set on every call
    // because the cached font keeps the previous alignment.
    TTF_SetFontWrappedAlign(font, Aligns[static_cast<int>(align)]);
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                           static_cast<Uint32>(wrapWidth));
    if (rendered == nullptr) {
        error = TTF_GetError();
        return false;
    }
    // RGBA32 means the bytes R, G, B, A in memory on any machine, whatever layout SDL_ttf chose.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (rgba == nullptr) {
        error = SDL_GetError();
        return false;
    }
    image.width = rgba->w;
    image.height = rgba->h;
    image.pitch = rgba->pitch;
    // Sized by the pitch, not width times 4, because rows may end in padding; readers must step by
    // image.pitch.
    image.rgba.resize(static_cast<std::size_t>(rgba->pitch) * static_cast<std::size_t>(rgba->h));
    std::memcpy(image.rgba.data(), rgba->pixels, image.rgba.size());
    SDL_FreeSurface(rgba);
    return true;
}

} // namespace frontend
