#pragma once

#include "frontend/GlFunctions.h"
#include "frontend/OverlayBatch.h"
#include "frontend/SceneRenderer.h"
#include "frontend/SceneTarget.h"
#include "frontend/SpriteCache.h"
#include "frontend/TextCache.h"
#include "frontend/TextureAtlas.h"
#include "frontend/UiRenderer.h"

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace frontend {

// One frame: the scene in 3D, its canvas, then whatever the front end adds on top.
class Renderer {
public:
    // Needs a current context; throws std::runtime_error with the reason when a shader or the font fails.
    Renderer(const GlFunctions& gl, bool es, std::unique_ptr<TextRasteriser> texts);

    // `extra` draws the front end's own notes over the scene's widgets.
    void Draw(const engine::Scene* scene, const glm::ivec2& viewport, const UiRenderer::PressedTest& pressed,
              const std::function<void(UiRenderer&)>& extra = {});
    std::vector<std::uint8_t> ReadPixels(const glm::ivec2& viewport) const;

    const TextCache& Texts() const { return texts_; }
    const SpriteCache& Sprites() const { return sprites_; }
    const SceneRenderer& Scene3D() const { return scene_; }
    // The share of the window's size the 3D scene is drawn at (the interface is always full size); by
    // default chosen from the window's size and the renderer, so a software renderer keeps its pace.
    float SceneScale(const glm::ivec2& viewport) const;
    void SetSceneScale(float scale) { sceneScale_ = scale; }
    std::size_t OverlayDrawCalls() const { return batch_.DrawCalls(); }
    double OverlayPixels() const { return batch_.CoveredPixels(); }

private:
    const GlFunctions& gl_;
    TextureAtlas atlas_;
    OverlayBatch batch_;
    TextCache texts_;
    SpriteCache sprites_;
    SceneRenderer scene_;
    UiRenderer ui_;
    SceneTarget target_;
    // 0: chosen for the window; otherwise as set.
    float sceneScale_ = 0.0f;
    // Cores of the software renderer drawing for us (0 on a GPU).
    int softwareCores_ = 0;
};

} // namespace frontend
