/*
 * Turns a text request into a region of the shared atlas and reuses that region until the atlas is
 * wiped. Get builds a key from the text and its settings, has the rasteriser fill image_, adds the
 * dark rim if asked, cuts the result to its ink and passes that part to TextureAtlas::Add. Cache
 * and atlas keep in step through a generation number: when the two differ, the stored regions
 * point at overwritten pixels and the map is emptied.
 */
#include "frontend/TextCache.h"

#include "frontend/TextureAtlas.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace frontend {

namespace {
constexpr float OutlineAlpha = 0.85f;

// The white glyphs over a dark rim `radius` pixels wide: the coverage spread by a round pen.
void AddOutline(TextImage& image, int radius) {
    const int width = image.width + 2 * radius;
    const int height = image.height + 2 * radius;
    const auto at = [width](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    };
    std::vector<std::uint8_t> glyph(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            glyph[at(x + radius, y + radius)] =
                image.rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.pitch) +
                           static_cast<std::size_t>(x) * 4 + 3];
        }
    }
    // A round pen: a square one fills the gaps between digits with dark blocks.
    std::vector<std::uint8_t> rim(glyph.size(), 0);
    // The extra half pixel rounds the pen out: with radius 2 the limit is 6.25, so offset (2, 1)
    // at 5 is inside and the corner (2, 2) at 8 is not.
    const float reach = (static_cast<float>(radius) + 0.5f) * (static_cast<float>(radius) + 0.5f);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t most = 0;
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    const int u = x + dx;
                    const int v = y + dy;
                    if (u >= 0 && v >= 0 && u < width && v < height &&
                        static_cast<float>(dx * dx + dy * dy) <= reach) {
                        most = std::max(most, glyph[at(u, v)]);
                    }
                }
            }
            rim[at(x, y)] = most;
        }
    }
    std::vector<std::uint8_t> out(glyph.size() * 4, 0);
    for (std::size_t i = 0; i < glyph.size(); ++i) {
        const float fill = static_cast<float>(glyph[i]) / 255.0f;
        const float dark = static_cast<float>(rim[i]) / 255.0f * OutlineAlpha;
        // White laid over a black rim in straight alpha, so the white share is divided by the
        // joint alpha: a fill of 0.5 over a full rim gives alpha 0.5 + 0.85 * 0.5 = 0.925 and
        // white 138. The test for zero keeps clear pixels from dividing by zero.
        const float alpha = fill + dark * (1.0f - fill);
        const auto white = static_cast<std::uint8_t>(alpha > 0.0f ? std::lround(255.0f * fill / alpha) : 0);
        out[i * 4] = out[i * 4 + 1] = out[i * 4 + 2] = white;
        out[i * 4 + 3] = static_cast<std::uint8_t>(std::lround(alpha * 255.0f));
    }
    image.rgba = std::move(out);
    image.width = width;
    image.height = height;
    image.pitch = width * 4;
}
// The smallest rectangle holding every pixel that is not fully clear; empty for a blank image.
std::pair<glm::ivec2, glm::ivec2> InkBounds(const TextImage& image) {
    glm::ivec2 low{image.width, image.height};
    glm::ivec2 high{-1, -1};
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row =
            image.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.pitch);
        for (int x = 0; x < image.width; ++x) {
            if (row[static_cast<std::size_t>(x) * 4 + 3] != 0) {
                low = glm::min(low, glm::ivec2(x, y));
                high = glm::max(high, glm::ivec2(x, y));
            }
        }
    }
    // The upper corner becomes exclusive here. A blank image yields (0, 0) for it, which is not
    // above the lower corner, and Get tests for just that.
    return {low, high + 1};
}
} // namespace

TextCache::TextCache(TextureAtlas& atlas, std::unique_ptr<TextRasteriser> rasteriser)
    : atlas_(atlas), rasteriser_(std::move(rasteriser)) {}

bool TextCache::Open(std::string& error) {
    return rasteriser_->Open(error);
}

const CachedText* TextCache::Get(const std::string& text, int pixelSize, int wrapWidth, Align align,
                                 const std::function<void()>& beforeWipe, bool outline) {
    if (text.empty()) {
        return nullptr;
    }
    if (generation_ != atlas_.Generation()) {
        entries_.clear();
        generation_ = atlas_.Generation();
    }
    // Clamped before the key is built, so sizes 160 and 200 share one entry, as do a wrap width of
    // 0 and a negative one.
    pixelSize = std::clamp(pixelSize, 6, 160);
    wrapWidth = std::max(wrapWidth, 0);
    std::string key = text;
    key += '\x1f' + std::to_string(pixelSize) + '/' + std::to_string(wrapWidth) + '/' +
           std::to_string(static_cast<int>(align)) + (outline ? "/o" : "");
    if (auto found = entries_.find(key); found != entries_.end()) {
        return found->second.ink.size.x > 0 ? &found->second : nullptr;
    }
    std::string error;
    if (!rasteriser_->Render(text, pixelSize, wrapWidth, align, image_, error)) {
        platform::Log::Warning("Text: cannot render \"" + text + "\": " + error);
        // The failure is stored as well, so the same request neither renders nor logs again until
        // the map is emptied.
        entries_.emplace(key, CachedText{});
        return nullptr;
    }
    ++renders_;
    if (outline) {
        // The rim is a fifteenth of the text size, at least one pixel: 24 gives 1.6, rounded to 2,
        // and 6 gives 0.4, raised to 1.
        AddOutline(image_, std::max(1, static_cast<int>(std::lround(static_cast<float>(pixelSize) / 15.0f))));
    }
    // Measured after the outline, so the rim counts as ink.
    const auto [low, high] = InkBounds(image_);
    if (high.x <= low.x) {
        entries_.emplace(key, CachedText{});
        return nullptr;
    }
    // Byte offset of the first ink pixel. The cut needs no copy, because Add steps from row to row
    // by the full image's pitch.
    const std::size_t first = static_cast<std::size_t>(low.y) * static_cast<std::size_t>(image_.pitch) +
                              static_cast<std::size_t>(low.x) * 4;
    auto region =
        atlas_.Add(image_.rgba.data() + first, high.x - low.x, high.y - low.y, image_.pitch, beforeWipe);
    if (!region) {
        return nullptr;
    }
    // Add may just have wiped the atlas, so older entries must go before the new one is stored.
    // The returned pointer holds only until a later call empties the map.
    if (generation_ != atlas_.Generation()) {
        entries_.clear();
        generation_ = atlas_.Generation();
    }
    return &entries_.emplace(key, CachedText{*region, {image_.width, image_.height}, low}).first->second;
}

} // namespace frontend
