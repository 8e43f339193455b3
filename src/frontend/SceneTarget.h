#pragma once

#include "frontend/GlFunctions.h"
#include "frontend/ShaderProgram.h"

#include <glm/glm.hpp>

namespace frontend {

// An off-screen picture the 3D scene is drawn into at a fraction of the window's size, then stretched
// onto the window, so a software renderer keeps its frame rate on a big screen while the interface,
// drawn afterwards at full size, stays sharp.
class SceneTarget {
public:
    SceneTarget(const GlFunctions& gl, bool es);
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    // Draws go to the picture, made (or remade) at `size`; false when the GL cannot make one.
    bool Begin(const glm::ivec2& size);
    // Stretches the picture over the window's `viewport` and draws to the window again.
    void End(const glm::ivec2& viewport);

    // The share of the window's width and height the scene is drawn at, for `viewport` pixels drawn by
    // `softwareCores` CPU cores (0: a GPU, always full size).
    static float ScaleFor(const glm::ivec2& viewport, int softwareCores);

private:
    void Release();

    const GlFunctions& gl_;
    // Stretches the picture with one triangle over the window: the software renderer spreads that over
    // its threads, where a framebuffer blit runs on one.
    ShaderProgram stretch_;
    GLuint emptyVao_ = 0;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
    glm::ivec2 size_{0};
};

} // namespace frontend
