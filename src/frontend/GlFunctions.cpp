/*
 * Fills the function pointers of GlFunctions by expanding the header's list into one look-up and
 * null check per entry.
 */
#include "frontend/GlFunctions.h"

namespace frontend {

bool GlFunctions::Load(Lookup lookup, std::string& error) {
#define SPELLCRYPT_GL_LOAD(type, name)                                                                       \
    name = reinterpret_cast<type>(lookup("gl" #name));                                                       \
    if (name == nullptr) {                                                                                   \
        error = "OpenGL function gl" #name " is missing";                                                    \
        return false;                                                                                        \
    }
    // The first null ends the loading, so after a false return the later pointers have not been
    // looked up.
    SPELLCRYPT_GL_FUNCTIONS(SPELLCRYPT_GL_LOAD)
#undef SPELLCRYPT_GL_LOAD
    return true;
}

} // namespace frontend
