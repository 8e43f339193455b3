#pragma once

#include "frontend/GlFunctions.h"

namespace frontend {

// Fills the renderer's GL entry points with WebGL2's, which the browser build links directly.
void TakeWebGl(GlFunctions& gl);

} // namespace frontend
