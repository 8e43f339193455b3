/*
 * Opens an SDL window, gives it a GL context and loads the GL functions through it. Open tries the
 * context kinds in order through CreateContext and leaves the successful one current, which
 * Describe and the loaded functions depend on. When a step fails, whatever was made stays in the
 * members for the destructor.
 */
#include "frontend/sdl/Window.h"

#include <SDL2/SDL.h>

namespace frontend {

// The context goes before the window it was made for.
Window::~Window() {
    if (context_ != nullptr) {
        SDL_GL_DeleteContext(context_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
}

bool Window::CreateContext(bool es) {
    // Clears what an earlier attempt or Open has set, so a second try as ES starts from SDL's
    // defaults.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    // Asks for ES 3.0 or desktop 3.3.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, es ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    context_ = SDL_GL_CreateContext(window_);
    es_ = es;
    return context_ != nullptr;
}

bool Window::Open(const Settings& settings, std::string& error) {
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    // The context attributes must be set before the window exists for some drivers.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               settings.width, settings.height, flags);
    if (window_ == nullptr) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    // With preferEs only ES is tried. Otherwise desktop comes first, and ES follows only if that
    // failed.
    const bool made = settings.preferEs ? CreateContext(true) : (CreateContext(false) || CreateContext(true));
    if (!made) {
        error = std::string("cannot create an OpenGL 3.3 or OpenGL ES 3.0 context: ") + SDL_GetError();
        return false;
    }
    // Must precede the swap interval and the loading, as both work on the current context.
    SDL_GL_MakeCurrent(window_, context_);
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    return gl_.Load(SDL_GL_GetProcAddress, error);
}

glm::ivec2 Window::DrawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {width, height};
}

void Window::ToggleFullscreen() {
    // The desktop fullscreen flag includes the plain fullscreen bit, so either kind counts as full
    // and is left by passing 0.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::Swap() {
    SDL_GL_SwapWindow(window_);
}

std::string Window::Describe() const {
    auto text = [this](GLenum name) {
        // GetString may give null, for which "?" stands in; a string cannot be built from null.
        const auto* value = reinterpret_cast<const char*>(gl_.GetString(name));
        return std::string(value != nullptr ? value : "?");
    };
    return text(GL_RENDERER) + " / " + text(GL_VERSION) + (es_ ? " (ES)" : " (core)");
}

} // namespace frontend
