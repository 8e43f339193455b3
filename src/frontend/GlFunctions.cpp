#include "frontend/GlFunctions.h"

#include <SDL2/SDL.h>

namespace frontend {

bool GlFunctions::Load(std::string& error) {
#define SPELLCRYPT_GL_LOAD(type, name)                                                                       \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));                                        \
    if (name == nullptr) {                                                                                   \
        error = "OpenGL function gl" #name " is missing";                                                    \
        return false;                                                                                        \
    }
    SPELLCRYPT_GL_FUNCTIONS(SPELLCRYPT_GL_LOAD)
#undef SPELLCRYPT_GL_LOAD
    return true;
}

} // namespace frontend
