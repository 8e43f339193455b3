#pragma once

#include "engine/PictureId.h"
#include "frontend/IconCanvas.h"

namespace frontend {

// Pictures of items, potions, stations and buttons, drawn in code, one painter per picture id.
class IconPainter {
public:
    // A transparent canvas for None.
    static IconCanvas Paint(engine::PictureId picture, int size);
    // Whether the id has a painter (all but None).
    static bool Knows(engine::PictureId picture);
};

} // namespace frontend
