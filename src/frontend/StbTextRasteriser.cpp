/*
 * Turns UTF-8 text into a white RGBA image whose alpha is the glyph coverage, using stb_truetype.
 * Open loads the font and must succeed before Render, which decodes the text, lays it out in lines
 * and draws glyph by glyph. Lines are index ranges into the decoded text, and layout and drawing
 * share Advance, so measured widths match the pen's path.
 */
#include "frontend/StbTextRasteriser.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <stb/stb_truetype.h>

namespace frontend {

namespace {
constexpr char32_t Replacement = 0xFFFD;
} // namespace

StbTextRasteriser::StbTextRasteriser(std::string fontPath) : fontPath_(std::move(fontPath)) {}

// Defined here, where stbtt_fontinfo is a complete type, as destroying font_ needs.
StbTextRasteriser::~StbTextRasteriser() = default;

bool StbTextRasteriser::Open(std::string& error) {
    std::ifstream in(fontPath_, std::ios::binary);
    fontData_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (fontData_.empty()) {
        error = "cannot read the font " + fontPath_;
        return false;
    }
    // stb_truetype keeps a pointer into fontData_ and copies nothing, so those bytes must stay
    // unchanged as long as font_ is used.
    font_ = std::make_unique<stbtt_fontinfo>();
    const int offset = stbtt_GetFontOffsetForIndex(fontData_.data(), 0);
    if (offset < 0 || stbtt_InitFont(font_.get(), fontData_.data(), offset) == 0) {
        error = "the font " + fontPath_ + " is no TrueType font";
        // Leaves font_ null, which Render reports as having no font.
        font_.reset();
        return false;
    }
    return true;
}

// Bad input never fails: a wrong lead byte, a cut-off sequence or a bad continuation yields one
// replacement character and skips one byte, so decoding picks up again at the next.
std::vector<char32_t> StbTextRasteriser::Decode(const std::string& text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out.push_back(Replacement);
            ++i;
            continue;
        }
        // The mask strips the length bits of the lead. For C3 A9: 0xC3 & 0x1F = 3, then 3 << 6 |
        // 0x29 = 233, which is U+00E9.
        char32_t codepoint = length == 1 ? char32_t{lead} : static_cast<char32_t>(lead & (0x7F >> length));
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            valid = valid && (next & 0xC0) == 0x80;
            codepoint = (codepoint << 6) | (next & 0x3F);
        }
        out.push_back(valid ? codepoint : Replacement);
        i += valid ? static_cast<std::size_t>(length) : 1;
    }
    return out;
}

// Font units times scale, with the kerning towards `next`; 0 means nothing follows on the line.
float StbTextRasteriser::Advance(char32_t codepoint, char32_t next, float scale) const {
    int advance = 0;
    int bearing = 0;
    stbtt_GetCodepointHMetrics(font_.get(), static_cast<int>(codepoint), &advance, &bearing);
    const int kern = next != 0 ? stbtt_GetCodepointKernAdvance(font_.get(), static_cast<int>(codepoint),
                                                               static_cast<int>(next))
                               : 0;
    return static_cast<float>(advance + kern) * scale;
}

// Measures [begin, end) with no kerning past the end, as the last glyph of a line is drawn.
float StbTextRasteriser::Width(const std::vector<char32_t>& text, std::size_t begin, std::size_t end,
                               float scale) const {
    float width = 0.0f;
    for (std::size_t i = begin; i < end; ++i) {
        width += Advance(text[i], i + 1 < end ? text[i + 1] : 0, scale);
    }
    return width;
}

std::vector<StbTextRasteriser::Line> StbTextRasteriser::Layout(const std::vector<char32_t>& text, float scale,
                                                               int wrapWidth) const {
    std::vector<Line> lines;
    std::size_t start = 0;
    // The <= gives empty text one empty line and a trailing newline one more, so the result is
    // never empty and Render can subtract 1 from its size.
    while (start <= text.size()) {
        const auto stop = static_cast<std::size_t>(
            std::find(text.begin() + static_cast<std::ptrdiff_t>(start), text.end(), U'\n') - text.begin());
        // Greedy: words join the line while it fits; a word wider than the line stands alone.
        std::size_t begin = start;
        while (true) {
            std::size_t end = stop;
            // A wrapWidth of 0 or less turns wrapping off.
            if (wrapWidth > 0 && Width(text, begin, stop, scale) > static_cast<float>(wrapWidth)) {
                std::size_t fit = begin;
                for (std::size_t i = begin; i < stop; ++i) {
                    // The last space that still fits wins. With every character 10 wide and a wrap
                    // of 50, "aaa bb cccc" breaks at index 3, as the space at 6 would need 60; the
                    // next lines are "bb" and "cccc".
                    if (text[i] == U' ' && Width(text, begin, i, scale) <= static_cast<float>(wrapWidth)) {
                        fit = i;
                    }
                }
                if (fit == begin) {
                    // No usable break: the line runs to the next space, or to `stop`. The search
                    // starts at begin + 1, so the line takes at least one character and the loop
                    // always advances. The text is too wide here, hence not empty, and begin + 1
                    // stays within `stop`.
                    fit = static_cast<std::size_t>(
                        std::find(text.begin() + static_cast<std::ptrdiff_t>(begin) + 1,
                                  text.begin() + static_cast<std::ptrdiff_t>(stop), U' ') -
                        text.begin());
                }
                end = fit;
            }
            lines.push_back({begin, end, Width(text, begin, end, scale)});
            if (end >= stop) {
                break;
            }
            // Steps over the space at the break, which belongs to neither line.
            begin = end + 1;
        }
        start = stop + 1;
    }
    return lines;
}

bool StbTextRasteriser::Render(const std::string& text, int pixelSize, int wrapWidth, TextAlign align,
                               TextImage& image, std::string& error) {
    if (!font_) {
        error = "no font";
        return false;
    }
    // pixelSize is the size of the em square, not the height from ascent to descent.
    const float scale = stbtt_ScaleForMappingEmToPixels(font_.get(), static_cast<float>(pixelSize));
    int ascent = 0;
    int descent = 0;
    int gap = 0;
    stbtt_GetFontVMetrics(font_.get(), &ascent, &descent, &gap);
    // Descent is negative in stb_truetype, so ascent - descent is the full height. At scale 0.02
    // with ascent 810, descent -215 and gap 90, the baseline is 17, the line height 21 and the
    // skip 23; three lines make 21 + 2 * 23 = 67 rows.
    const float baseline = std::ceil(static_cast<float>(ascent) * scale);
    const int lineHeight = static_cast<int>(std::ceil(static_cast<float>(ascent - descent) * scale));
    const int lineSkip = static_cast<int>(std::ceil(static_cast<float>(ascent - descent + gap) * scale));
    const std::vector<char32_t> codepoints = Decode(text);
    const std::vector<Line> lines = Layout(codepoints, scale, wrapWidth);
    float widest = 0.0f;
    for (const Line& line : lines) {
        widest = std::max(widest, line.width);
    }
    // Empty text still gets an image one pixel wide.
    image.width = std::max(1, static_cast<int>(std::ceil(widest)));
    image.height = lineHeight + lineSkip * static_cast<int>(lines.size() - 1);
    image.pitch = image.width * 4;
    std::vector<unsigned char> alpha(static_cast<std::size_t>(image.width) *
                                     static_cast<std::size_t>(image.height));
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const Line& line = lines[row];
        const float slack = widest - line.width;
        float pen = align == TextAlign::Center ? slack * 0.5f : align == TextAlign::Right ? slack : 0.0f;
        const float y = baseline + static_cast<float>(lineSkip) * static_cast<float>(row);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const int glyph = stbtt_FindGlyphIndex(font_.get(), static_cast<int>(codepoints[i]));
            // The pen's fraction goes into the rasteriser and its whole part into the position: at
            // 12.75 the glyph is drawn shifted by 0.75 from column 12. Rows need no such shift,
            // because baseline and line skip are whole numbers.
            const float shift = pen - std::floor(pen);
            int x0 = 0;
            int y0 = 0;
            int x1 = 0;
            int y1 = 0;
            stbtt_GetGlyphBitmapBoxSubpixel(font_.get(), glyph, scale, scale, shift, 0.0f, &x0, &y0, &x1,
                                            &y1);
            const int w = x1 - x0;
            const int h = y1 - y0;
            // Glyphs without ink, such as the space, have an empty box and only move the pen.
            if (w > 0 && h > 0) {
                glyph_.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
                stbtt_MakeGlyphBitmapSubpixel(font_.get(), glyph_.data(), w, h, w, scale, scale, shift, 0.0f,
                                              glyph);
                const int left = static_cast<int>(std::floor(pen)) + x0;
                const int top = static_cast<int>(y) + y0;
                for (int gy = 0; gy < h; ++gy) {
                    const int py = top + gy;
                    // Ink may reach beyond the advance widths and font metrics the image was sized
                    // by, so it is clipped on each side.
                    if (py < 0 || py >= image.height) {
                        continue;
                    }
                    for (int gx = 0; gx < w; ++gx) {
                        const int px = left + gx;
                        if (px < 0 || px >= image.width) {
                            continue;
                        }
                        unsigned char& out =
                            alpha[static_cast<std::size_t>(py) * static_cast<std::size_t>(image.width) +
                                  static_cast<std::size_t>(px)];
                        // Boxes of neighbouring glyphs can overlap; the maximum keeps the first
                        // one's edge where the second is empty, and cannot overflow a byte.
                        out =
                            std::max(out, glyph_[static_cast<std::size_t>(gy) * static_cast<std::size_t>(w) +
                                                 static_cast<std::size_t>(gx)]);
                    }
                }
            }
            pen += Advance(codepoints[i], i + 1 < line.end ? codepoints[i + 1] : 0, scale);
        }
    }
    // Colour stays white throughout, so whoever draws the image can tint it by multiplying.
    image.rgba.assign(alpha.size() * 4, 255);
    for (std::size_t i = 0; i < alpha.size(); ++i) {
        image.rgba[i * 4 + 3] = alpha[i];
    }
    return true;
}

} // namespace frontend
