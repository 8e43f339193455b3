#pragma once

#include "frontend/TextRasteriser.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct stbtt_fontinfo;

namespace frontend {

// Text through stb_truetype from a TrueType file, laid out here: lines broken at spaces to fit the wrap
// width, explicit line breaks kept, each line aligned in the widest. Needs no system library, so the
// browser build uses it with the font packed beside the game.
class StbTextRasteriser : public TextRasteriser {
public:
    explicit StbTextRasteriser(std::string fontPath);
    ~StbTextRasteriser() override;
    StbTextRasteriser(const StbTextRasteriser&) = delete;
    StbTextRasteriser& operator=(const StbTextRasteriser&) = delete;

    bool Open(std::string& error) override;
    bool Render(const std::string& text, int pixelSize, int wrapWidth, TextAlign align, TextImage& image,
                std::string& error) override;

    // UTF-8 into code points; a broken sequence becomes U+FFFD and reading goes on.
    static std::vector<char32_t> Decode(const std::string& text);

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0.0f;
    };
    float Advance(char32_t codepoint, char32_t next, float scale) const;
    float Width(const std::vector<char32_t>& text, std::size_t begin, std::size_t end, float scale) const;
    std::vector<Line> Layout(const std::vector<char32_t>& text, float scale, int wrapWidth) const;

    std::string fontPath_;
    std::vector<unsigned char> fontData_;
    std::unique_ptr<stbtt_fontinfo> font_;
    std::vector<unsigned char> glyph_;
};

} // namespace frontend
