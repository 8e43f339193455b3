#pragma once

#include "frontend/GlFunctions.h"
#include "frontend/MeshData.h"
#include "frontend/ParticleBatch.h"
#include "frontend/SceneBatch.h"
#include "frontend/ShaderProgram.h"

#include "engine/PrimitiveType.h"

#include <array>
#include <glm/glm.hpp>
#include <map>
#include <memory>
#include <vector>

namespace engine {
class Camera;
class LineRenderer;
class MeshRenderer;
class Scene;
} // namespace engine

namespace frontend {

// The 3D pass: every visible MeshRenderer of the scene as a lit primitive seen by the main camera,
// then the translucent ones back to front, then LineRenderer lines. The primitives go through one
// SceneBatch: opaque, shadows and translucent are one draw call each.
class SceneRenderer {
public:
    SceneRenderer(const GlFunctions& gl, bool es);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void Draw(const engine::Scene& scene, const glm::ivec2& viewport);
    // Clears to the background when there is no scene.
    void Clear(const glm::ivec2& viewport);
    std::size_t DrawnObjects() const { return drawn_; }
    std::size_t DrawnParticles() const { return particles_.Drawn(); }

    // The camera the scene is seen through: the active one tagged "MainCamera", else the first active.
    static const engine::Camera* MainCamera(const engine::Scene& scene);

private:
    struct Item {
        const engine::MeshRenderer* renderer;
        glm::mat4 matrix;
        float depth;
    };

    void SetUpLights(const engine::Scene& scene, const glm::vec3& eye);
    void AddItem(const Item& item);
    void DrawLines(const engine::Scene& scene, const glm::vec3& eye);
    // A soft dark disc under every standing capsule (the characters), so they sit on the floor.
    void AddShadows();

    const GlFunctions& gl_;
    ShaderProgram lit_;
    ParticleBatch particles_;
    // Each primitive at a few grid sizes, made when first needed.
    const MeshData& MeshFor(engine::PrimitiveType type, const glm::mat4& matrix);
    std::map<std::array<int, 4>, MeshData> meshes_;
    SceneBatch batch_;
    GLuint lineVao_ = 0;
    GLuint lineVbo_ = 0;
    std::size_t lineCapacity_ = 0;
    // What a shadow disc is drawn as.
    std::unique_ptr<engine::MeshRenderer> shade_;
    std::vector<Item> opaque_;
    std::vector<Item> translucent_;
    std::size_t drawn_ = 0;
};

} // namespace frontend
