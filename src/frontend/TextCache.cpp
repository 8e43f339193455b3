#include "frontend/TextCache.h"

#include "frontend/TextureAtlas.h"
#include "platform/Log.h"

#include <algorithm>

namespace frontend {

TextCache::TextCache(TextureAtlas& atlas, std::unique_ptr<TextRasteriser> rasteriser)
    : atlas_(atlas), rasteriser_(std::move(rasteriser)) {}

bool TextCache::Open(std::string& error) {
    return rasteriser_->Open(error);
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
    std::string error;
    if (!rasteriser_->Render(text, pixelSize, wrapWidth, align, image_, error)) {
        platform::Log::Warning("Text: cannot render \"" + text + "\": " + error);
        entries_.emplace(key, AtlasRegion{});
        return nullptr;
    }
    ++renders_;
    auto region = atlas_.Add(image_.rgba.data(), image_.width, image_.height, image_.pitch, beforeWipe);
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
