/*
 * Draws a frame in two layers: the 3D scene, possibly at a reduced size, and over it the canvas
 * and the caller's extras at full size. Draw picks the scale, sends the scene through target_ or
 * straight to the window, then opens batch_, lets ui_ fill it and closes it.
 */
#include "frontend/Renderer.h"

#include "frontend/Screenshot.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace frontend {

namespace {
constexpr int AtlasSize = 2048;

// Mesa's software renderers draw on the CPU; their thread count is what the backend gave them.
int SoftwareCores(const GlFunctions& gl) {
    const auto* name = reinterpret_cast<const char*>(gl.GetString(GL_RENDERER));
    const std::string renderer = name != nullptr ? name : "";
    if (renderer.find("llvmpipe") == std::string::npos && renderer.find("softpipe") == std::string::npos) {
        return 0;
    }
    const char* threads = std::getenv("LP_NUM_THREADS");
    // At least 1, since 0 stands for a GPU; an unset variable or one that is no number counts as
    // one core.
    return std::max(threads != nullptr ? std::atoi(threads) : 1, 1);
}
} // namespace

// Members are initialised in the order the class declares them: atlas_ has to precede its users,
// and batch_, texts_ and sprites_ have to precede ui_.
Renderer::Renderer(const GlFunctions& gl, bool es, std::unique_ptr<TextRasteriser> texts)
    : gl_(gl), atlas_(gl, AtlasSize), batch_(gl, atlas_, es), texts_(atlas_, std::move(texts)),
      sprites_(atlas_), scene_(gl, es), ui_(batch_, texts_, sprites_), target_(gl, es) {
    softwareCores_ = SoftwareCores(gl);
    if (const char* scale = std::getenv("SPELLCRYPT_SCENE_SCALE")) {
        // Text that is no number reads as 0, which leaves the choice automatic; 3 is cut to 1,
        // full size.
        sceneScale_ = std::clamp(static_cast<float>(std::atof(scale)), 0.0f, 1.0f);
    }
    std::string error;
    if (!texts_.Open(error)) {
        throw std::runtime_error(error);
    }
}

void Renderer::Draw(const engine::Scene* scene, const glm::ivec2& viewport,
                    const UiRenderer::PressedTest& pressed, const std::function<void(UiRenderer&)>& extra) {
    const float scale = SceneScale(viewport);
    // Rounded to whole pixels and never empty: 1366 x 768 at 0.5 gives 683 x 384.
    const glm::ivec2 scaled = glm::max(glm::ivec2(glm::vec2(viewport) * scale + 0.5f), glm::ivec2(1));
    // When Begin returns false the scene is still drawn, directly and at full size.
    if (scene != nullptr && scale < 1.0f && target_.Begin(scaled)) {
        scene_.Draw(*scene, scaled);
        target_.End(viewport);
    } else if (scene != nullptr) {
        scene_.Draw(*scene, viewport);
    } else {
        scene_.Clear(viewport);
    }
    batch_.Begin(viewport);
    if (scene != nullptr) {
        ui_.Draw(*scene, pressed);
    }
    if (extra) {
        extra(ui_);
    }
    batch_.End();
}

float Renderer::SceneScale(const glm::ivec2& viewport) const {
    return sceneScale_ > 0.0f ? std::min(sceneScale_, 1.0f) : SceneTarget::ScaleFor(viewport, softwareCores_);
}

std::vector<std::uint8_t> Renderer::ReadPixels(const glm::ivec2& viewport) const {
    return Screenshot::Read(gl_, viewport);
}

} // namespace frontend
