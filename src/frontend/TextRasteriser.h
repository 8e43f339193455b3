#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace frontend {

// A rendered text: white glyphs whose alpha is the coverage, rows top down, `pitch` bytes apart.
struct TextImage {
    std::vector<std::uint8_t> rgba;
    int width = 0;
    int height = 0;
    int pitch = 0;
};

enum class TextAlign { Left, Center, Right };

// Turns UTF-8 text into pixels with the game's font; each backend has its own font renderer.
class TextRasteriser {
public:
    virtual ~TextRasteriser() = default;
    // False with the reason when the font cannot be loaded.
    virtual bool Open(std::string& error) = 0;
    // Lines broken at `wrapWidth` pixels when positive, each aligned as asked; false with the reason.
    virtual bool Render(const std::string& text, int pixelSize, int wrapWidth, TextAlign align,
                        TextImage& image, std::string& error) = 0;
};

} // namespace frontend
