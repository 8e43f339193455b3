// With prototypes, before GlFunctions.h includes the same header without them.
#include <GLES3/gl3.h>

#include "frontend/web/WebGl.h"

namespace frontend {

void TakeWebGl(GlFunctions& gl) {
#define SPELLCRYPT_GL_TAKE(type, name) gl.name = &gl##name;
    SPELLCRYPT_GL_FUNCTIONS(SPELLCRYPT_GL_TAKE)
#undef SPELLCRYPT_GL_TAKE
}

} // namespace frontend
