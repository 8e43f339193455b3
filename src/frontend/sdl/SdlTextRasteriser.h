/*
 * Keeps one open font per pixel size for a single font file, which the constructor merely notes;
 * opening waits for Open or Render.
 */
#pragma once

#include "frontend/TextRasteriser.h"

#include <map>
#include <string>

// Repeats SDL_ttf's own declaration, so users of this header need not include the library.
typedef struct _TTF_Font TTF_Font;

namespace frontend {

// Text through SDL_ttf with DejaVu Sans from the system's fonts, light hinting.
class SdlTextRasteriser : public TextRasteriser {
public:
    explicit SdlTextRasteriser(std::string fontPath = DefaultFontPath());
    ~SdlTextRasteriser() override;
    SdlTextRasteriser(const SdlTextRasteriser&) = delete;
    SdlTextRasteriser& operator=(const SdlTextRasteriser&) = delete;

    // Needs TTF_Init.
    bool Open(std::string& error) override;
    bool Render(const std::string& text, int pixelSize, int wrapWidth, TextAlign align, TextImage& image,
                std::string& error) override;
    static std::string DefaultFontPath();

private:
    TTF_Font* Font(int pixelSize);

    std::string fontPath_;
    // Owned handles by pixel size, closed in the destructor; hence no copying.
    std::map<int, TTF_Font*> fonts_;
};

} // namespace frontend
