#pragma once

#include "frontend/Backend.h"
#include "frontend/GlFunctions.h"

#include <glm/glm.hpp>
#include <string>

struct SDL_Window;

namespace frontend {

// The SDL window and its GL context: desktop GL 3.3 core when the driver has it, else OpenGL ES 3.0.
class Window {
public:
    using Settings = WindowSettings;

    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Needs SDL_INIT_VIDEO; false with the reason in `error`.
    bool Open(const Settings& settings, std::string& error);
    bool IsOpen() const { return window_ != nullptr; }
    bool IsEs() const { return es_; }
    const GlFunctions& Gl() const { return gl_; }
    SDL_Window* Handle() const { return window_; }

    // Drawable size in pixels (differs from the window size on high-density screens).
    glm::ivec2 DrawableSize() const;
    void ToggleFullscreen();
    void Swap();
    std::string Describe() const;

private:
    bool CreateContext(bool es);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool es_ = false;
    GlFunctions gl_;
};

} // namespace frontend
