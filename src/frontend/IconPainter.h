#pragma once

#include "frontend/IconCanvas.h"

#include <string>

namespace frontend {

// Pictures of items, potions, stations and buttons, drawn in code and found by picture id. Ids are
// matched without case, spaces, dashes or underscores, or by the longest known id made of whole words of
// theirs ("icon_HealthPotion" is the health potion); an unknown id gets a gem in a colour of its own.
class IconPainter {
public:
    static IconCanvas Paint(const std::string& pictureId, int size);
    // Whether the id names a known picture.
    static bool Knows(const std::string& pictureId);
    static std::string Normalize(const std::string& pictureId);
};

} // namespace frontend
