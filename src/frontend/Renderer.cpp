#include "frontend/Renderer.h"

#include "frontend/Screenshot.h"

#include <stdexcept>

namespace frontend {

namespace {
constexpr int AtlasSize = 2048;
}

Renderer::Renderer(const GlFunctions& gl, bool es, std::unique_ptr<TextRasteriser> texts)
    : gl_(gl), atlas_(gl, AtlasSize), batch_(gl, atlas_, es), texts_(atlas_, std::move(texts)),
      sprites_(atlas_), scene_(gl, es), ui_(batch_, texts_, sprites_) {
    std::string error;
    if (!texts_.Open(error)) {
        throw std::runtime_error(error);
    }
}

void Renderer::Draw(const engine::Scene* scene, const glm::ivec2& viewport,
                    const UiRenderer::PressedTest& pressed, const std::function<void(UiRenderer&)>& extra) {
    if (scene != nullptr) {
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

std::vector<std::uint8_t> Renderer::ReadPixels(const glm::ivec2& viewport) const {
    return Screenshot::Read(gl_, viewport);
}

} // namespace frontend
