/*
 * Draws the 3D part of a frame in a fixed order: opaque meshes, blob shadows, translucent meshes,
 * lines, particles. Draw sorts the visible renderers into opaque_ and translucent_, sets the
 * uniforms of lit_, and has AddItem put everything into batch_ as three adjoining index ranges,
 * uploaded once and drawn under different depth and blend state. MeshFor supplies the meshes from
 * a cache that lasts across frames. Lines use lit_ too, but with their own vertex array, and each
 * step counts on the GL state left by the one before.
 */
#include "frontend/SceneRenderer.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/LineRenderer.h"
#include "engine/MeshRenderer.h"
#include "engine/Scene.h"
#include "frontend/MeshData.h"
#include "frontend/PrimitiveMeshes.h"
#include "frontend/Shaders.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>

namespace frontend {

namespace {
// Light that fills the shadows: a cool sky above and a warm floor bounce below.
const glm::vec3 SkyAmbient{0.30f, 0.31f, 0.38f};
const glm::vec3 GroundAmbient{0.13f, 0.11f, 0.10f};
constexpr float FogDensity = 0.018f;
// Big boxes, planes and cylinders are divided into cells about this size, so that per-vertex light has
// enough vertices to show a torch's pool.
constexpr float LightCell = 2.5f;
// Divisions double from 1, so an axis takes 1, 2, 4, 8 or 16, which limits how many variants of a
// shape the cache can gather.
constexpr int MostDivisions = 16;
} // namespace

SceneRenderer::SceneRenderer(const GlFunctions& gl, bool es)
    : gl_(gl), lit_(gl), particles_(gl, es), batch_(gl) {
    std::string error;
    // Built before the line buffers are made: a constructor that throws never runs its destructor,
    // so nothing made by hand may exist yet. The names are listed in the order of the attribute
    // numbers 0 to 3 used by the batch and the lines.
    if (!lit_.Build(Shaders::LitVertex(), Shaders::LitFragment(), es,
                    {"aPosition", "aNormal", "aColor", "aEmissive"}, error)) {
        throw std::runtime_error(error);
    }
    // Stands in as the renderer of every shadow disc. It belongs to no game object, which works
    // because AddItem reads nothing but its shape, colour and glow.
    shade_ = std::make_unique<engine::MeshRenderer>();
    shade_->primitive = engine::PrimitiveType::Cylinder;
    shade_->color = {0.0f, 0.0f, 0.0f, 0.2f};
    shade_->emissive = 1.0f;
    gl_.GenVertexArrays(1, &lineVao_);
    gl_.GenBuffers(1, &lineVbo_);
    gl_.BindVertexArray(lineVao_);
    gl_.BindBuffer(GL_ARRAY_BUFFER, lineVbo_);
    const auto stride = static_cast<GLsizei>(sizeof(MeshData::Vertex));
    // Only position and normal are arrays here. Attributes 2 and 3 stay disabled, so the constant
    // values set in DrawLines apply to them.
    gl_.EnableVertexAttribArray(0);
    gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    gl_.EnableVertexAttribArray(1);
    gl_.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(sizeof(glm::vec3)));
    gl_.BindVertexArray(0);
}

SceneRenderer::~SceneRenderer() {
    gl_.DeleteBuffers(1, &lineVbo_);
    gl_.DeleteVertexArrays(1, &lineVao_);
}

// The first active camera tagged MainCamera wins, otherwise the first active one; null when there
// is none, which Draw answers with a fixed view.
const engine::Camera* SceneRenderer::MainCamera(const engine::Scene& scene) {
    const engine::Camera* first = nullptr;
    for (const engine::Camera* camera : scene.Cameras()) {
        if (!camera->IsActiveAndEnabled()) {
            continue;
        }
        if (camera->gameObject().CompareTag("MainCamera")) {
            return camera;
        }
        if (first == nullptr) {
            first = camera;
        }
    }
    return first;
}

void SceneRenderer::Clear(const glm::ivec2& viewport) {
    gl_.Viewport(0, 0, viewport.x, viewport.y);
    gl_.ClearColor(0.05f, 0.05f, 0.06f, 1.0f);
    gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Call it with lit_ in use, since uniforms go to the current program. `eye` serves only to rank
// the point lights.
void SceneRenderer::SetUpLights(const engine::Scene& scene, const glm::vec3& eye) {
    std::vector<glm::vec3> directions;
    std::vector<glm::vec3> directionalColors;
    struct Point {
        glm::vec3 position;
        glm::vec3 color;
        float range;
        float distance;
    };
    std::vector<Point> points;
    for (const engine::Light* light : scene.Lights()) {
        if (!light->IsActiveAndEnabled()) {
            continue;
        }
        const glm::vec3 color = light->color * light->intensity;
        if (light->type == engine::Light::Type::Directional) {
            // Directional lights beyond the limit are dropped in scene order; unlike point lights
            // they have no distance to rank them by.
            if (static_cast<int>(directions.size()) < Shaders::MaxDirectionalLights) {
                directions.push_back(glm::normalize(light->transform().Forward()));
                directionalColors.push_back(color);
            }
        } else {
            const glm::vec3 at = light->transform().Position();
            // The lower bound keeps a range of 0 or less from reaching the shader.
            points.push_back({at, color, std::max(light->range, 0.01f), glm::length(at - eye)});
        }
    }
    // Without an active directional light a pale one from above steps in, even when point lights
    // exist. It also means directions[0] below is there to be read.
    if (directions.empty()) {
        directions.push_back(glm::normalize(glm::vec3(0.4f, -1.0f, 0.3f)));
        directionalColors.emplace_back(0.8f, 0.78f, 0.72f);
    }
    // The lights nearest the eye matter most when there are more than the shader takes.
    std::sort(points.begin(), points.end(),
              [](const Point& a, const Point& b) { return a.distance < b.distance; });
    // With room for 2 and distances 5, 1 and 3, the lights at 1 and 3 remain. Only distance
    // counts, not brightness or range.
    points.resize(std::min<std::size_t>(points.size(), Shaders::MaxPointLights));
    std::vector<glm::vec3> pointPositions;
    std::vector<glm::vec3> pointColors;
    std::vector<float> ranges;
    for (const Point& point : points) {
        pointPositions.push_back(point.position);
        pointColors.push_back(point.color);
        ranges.push_back(point.range);
    }
    const auto count = [](const auto& list) { return static_cast<GLsizei>(list.size()); };
    gl_.Uniform1i(lit_.Uniform("uDirectionalCount"), count(directions));
    gl_.Uniform3fv(lit_.Uniform("uDirectionalDirection"), count(directions), glm::value_ptr(directions[0]));
    gl_.Uniform3fv(lit_.Uniform("uDirectionalColor"), count(directions),
                   glm::value_ptr(directionalColors[0]));
    gl_.Uniform1i(lit_.Uniform("uPointCount"), count(points));
    // An empty list has no element 0 to point at; the count of 0 sent above is enough.
    if (!points.empty()) {
        gl_.Uniform3fv(lit_.Uniform("uPointPosition"), count(points), glm::value_ptr(pointPositions[0]));
        gl_.Uniform3fv(lit_.Uniform("uPointColor"), count(points), glm::value_ptr(pointColors[0]));
        gl_.Uniform1fv(lit_.Uniform("uPointRange"), count(points), ranges.data());
    }
    gl_.Uniform3fv(lit_.Uniform("uSky"), 1, glm::value_ptr(SkyAmbient));
    gl_.Uniform3fv(lit_.Uniform("uGround"), 1, glm::value_ptr(GroundAmbient));
}

// Returns a mesh fine enough for the size `matrix` gives it, built on first use. Shapes other than
// box, plane and cylinder keep divisions of 1 and so share one mesh at every size.
const MeshData& SceneRenderer::MeshFor(engine::PrimitiveType type, const glm::mat4& matrix) {
    glm::ivec3 divisions{1};
    if (type == engine::PrimitiveType::Box || type == engine::PrimitiveType::Plane ||
        type == engine::PrimitiveType::Cylinder) {
        for (int axis = 0; axis < 3; ++axis) {
            // The meshes are one unit wide, so the length of a matrix column is the size in the
            // world along that axis. An extent of 10 stops at 4 divisions (4 * 2.5 is not below
            // 10), one of 30 goes on to 16.
            const float extent = glm::length(glm::vec3(matrix[axis]));
            while (divisions[axis] < MostDivisions &&
                   static_cast<float>(divisions[axis]) * LightCell < extent) {
                divisions[axis] *= 2;
            }
        }
    }
    const std::array<int, 4> key{static_cast<int>(type), divisions.x, divisions.y, divisions.z};
    auto found = meshes_.find(key);
    if (found == meshes_.end()) {
        found = meshes_.emplace(key, PrimitiveMeshes::Build(type, divisions)).first;
    }
    return found->second;
}

// Appends to batch_, so the place of the call decides which range of Draw the item falls in.
// Shadow discs pass through here as well and count towards drawn_.
void SceneRenderer::AddItem(const Item& item) {
    const engine::MeshRenderer& renderer = *item.renderer;
    // A plane is seen from both sides.
    batch_.Add(MeshFor(renderer.primitive, item.matrix), item.matrix, renderer.color, renderer.emissive,
               renderer.primitive == engine::PrimitiveType::Plane);
    ++drawn_;
}

void SceneRenderer::Draw(const engine::Scene& scene, const glm::ivec2& viewport) {
    drawn_ = 0;
    const engine::Camera* camera = MainCamera(scene);
    const float aspect = static_cast<float>(viewport.x) / static_cast<float>(std::max(viewport.y, 1));
    // The view for a scene without an active camera. `eye` below repeats its position for
    // lighting, fog and sorting, so the two have to change together.
    glm::mat4 view = glm::lookAt(glm::vec3(0.0f, 5.0f, -10.0f), glm::vec3(0.0f), glm::vec3(0.0f, 1.0f, 0.0f));
    glm::mat4 projection = glm::perspective(glm::radians(60.0f), aspect, 0.3f, 1000.0f);
    glm::vec3 eye{0.0f, 5.0f, -10.0f};
    glm::vec4 background{0.05f, 0.05f, 0.06f, 1.0f};
    if (camera != nullptr) {
        view = camera->ViewMatrix();
        projection = camera->ProjectionMatrix(aspect);
        eye = camera->transform().Position();
        background = camera->backgroundColor;
    }
    gl_.Viewport(0, 0, viewport.x, viewport.y);
    gl_.ClearColor(background.r, background.g, background.b, 1.0f);
    gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    opaque_.clear();
    translucent_.clear();
    // The camera looks along -z in its own space; w = 0 turns this direction into the world
    // without moving it.
    const glm::vec3 forward = glm::vec3(glm::inverse(view) * glm::vec4(0.0f, 0.0f, -1.0f, 0.0f));
    for (const engine::MeshRenderer* renderer : scene.Renderers()) {
        // Alpha sorts the renderers: 0 or less is skipped, below 1 is translucent, 1 and up is
        // opaque.
        if (!renderer->IsActiveAndEnabled() || renderer->color.a <= 0.0f) {
            continue;
        }
        const glm::mat4 matrix = renderer->DrawMatrix();
        // Distance along the view direction to the object's origin, negative behind the eye.
        const float depth = glm::dot(glm::vec3(matrix[3]) - eye, forward);
        (renderer->color.a < 1.0f ? translucent_ : opaque_).push_back({renderer, matrix, depth});
    }
    // Farthest first, because blending needs what lies behind to be there already: depths 4, 12, 9
    // are drawn as 12, 9, 4. Opaque items need no order, as the depth test settles them.
    std::sort(translucent_.begin(), translucent_.end(),
              [](const Item& a, const Item& b) { return a.depth > b.depth; });

    // Has to come before the uniforms, including those in SetUpLights, and stays in use until the
    // lines are drawn.
    lit_.Use();
    const glm::mat4 viewProjection = projection * view;
    gl_.UniformMatrix4fv(lit_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    gl_.Uniform3fv(lit_.Uniform("uCameraPosition"), 1, glm::value_ptr(eye));
    gl_.Uniform3fv(lit_.Uniform("uFogColor"), 1, glm::value_ptr(glm::vec3(background)));
    gl_.Uniform1f(lit_.Uniform("uFogDensity"), FogDensity);
    SetUpLights(scene, eye);

    batch_.Clear();
    for (const Item& item : opaque_) {
        AddItem(item);
    }
    // Marks where the ranges meet: [0, opaqueEnd) is opaque, [opaqueEnd, shadowsEnd) shadows, and
    // the rest translucent.
    const std::size_t opaqueEnd = batch_.Size();
    AddShadows();
    const std::size_t shadowsEnd = batch_.Size();
    for (const Item& item : translucent_) {
        AddItem(item);
    }
    // One upload for all three ranges, so nothing may be added between here and the last batch
    // draw.
    batch_.Upload();

    gl_.Enable(GL_DEPTH_TEST);
    gl_.DepthFunc(GL_LEQUAL);
    gl_.DepthMask(GL_TRUE);
    gl_.Disable(GL_BLEND);
    gl_.Enable(GL_CULL_FACE);
    gl_.CullFace(GL_BACK);
    // The view mirrors z; the batch already turned mirrored models' triangles round.
    gl_.FrontFace(glm::determinant(glm::mat3(view)) < 0.0f ? GL_CW : GL_CCW);
    batch_.Draw(0, opaqueEnd);
    gl_.Enable(GL_BLEND);
    // Alpha has its own factors so that an opaque picture stays opaque: 0.2 over 1 gives 0.2 + 0.8
    // = 1, where the colour factors would give 0.04 + 0.8 = 0.84.
    gl_.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Discs write depth and need to be strictly nearer, so crowded monsters do not stack their shadows
    // into a black blot; the inner disc sits a hair higher to darken its own centre.
    gl_.DepthFunc(GL_LESS);
    batch_.Draw(opaqueEnd, shadowsEnd);
    gl_.DepthFunc(GL_LEQUAL);
    // Translucent surfaces are hidden by nearer solid ones but leave no depth, so they cannot cut
    // away lines or particles drawn after them.
    gl_.DepthMask(GL_FALSE);
    batch_.Draw(shadowsEnd, batch_.Size());
    gl_.FrontFace(GL_CCW);
    // Lines and particles come last, still with depth testing on and depth writing off.
    DrawLines(scene, eye);
    particles_.Draw(scene, viewProjection, view);
    // Clearing the depth buffer obeys this mask; left off, the next frame would keep the old
    // depths.
    gl_.DepthMask(GL_TRUE);
    gl_.Disable(GL_CULL_FACE);
    gl_.BindVertexArray(0);
}

// Puts two dark discs under each upright opaque capsule. It walks opaque_ while calling AddItem,
// which is fine because that adds to batch_ and leaves the list alone.
void SceneRenderer::AddShadows() {
    for (const Item& item : opaque_) {
        if (item.renderer->primitive != engine::PrimitiveType::Capsule) {
            continue;
        }
        const glm::vec3 up = glm::vec3(item.matrix[1]);
        // Only upright capsules: a fallen or flying one would throw its shadow in the wrong place.
        if (glm::normalize(up).y < 0.9f) {
            continue;
        }
        // The mesh reaches half its height below its centre, so a capsule 2 high centred at y = 1
        // has its feet at 0. The extra 0.03 lifts the disc off a floor there.
        const glm::vec3 feet = glm::vec3(item.matrix[3]) - up * 0.5f + glm::vec3(0.0f, 0.03f, 0.0f);
        const float radius =
            0.5f * std::max(glm::length(glm::vec3(item.matrix[0])), glm::length(glm::vec3(item.matrix[2])));
        // The wide disc has to go first: the narrow one, slightly higher, then passes the strict
        // depth test from above. Where both lie, 0.8 * 0.8 = 0.64 of the floor's colour remains. A
        // capsule 1 wide gets discs 1.5 and 1.05 wide.
        for (const auto& [spread, lift] : {std::pair{1.5f, 0.0f}, std::pair{1.05f, 0.006f}}) {
            // The disc is a cylinder flattened to 0.01 rather than 0, which keeps the matrix
            // invertible for the batch's normals.
            const glm::mat4 disc =
                glm::scale(glm::translate(glm::mat4(1.0f), feet + glm::vec3(0.0f, lift, 0.0f)),
                           glm::vec3(radius * 2.0f * spread, 0.01f, radius * 2.0f * spread));
            AddItem({shade_.get(), disc, item.depth});
        }
    }
}

// Expects lit_ in use with its uniforms set, as Draw leaves it. Each line is built, uploaded and
// drawn on its own because its colour is constant for a whole draw call. Culling stays off
// afterwards.
void SceneRenderer::DrawLines(const engine::Scene& scene, const glm::vec3& eye) {
    const auto lines = scene.FindObjectsOfType<engine::LineRenderer>();
    if (lines.empty()) {
        return;
    }
    gl_.Disable(GL_CULL_FACE);
    // Lines give colour and glow as constant attributes, not per vertex.
    gl_.BindVertexArray(lineVao_);
    // Full glow for every line; the colour in attribute 2 changes from line to line.
    gl_.VertexAttrib1f(3, 1.0f);
    gl_.BindBuffer(GL_ARRAY_BUFFER, lineVbo_);
    std::vector<MeshData::Vertex> vertices;
    for (const engine::LineRenderer* line : lines) {
        if (!line->enabled || line->points.size() < 2) {
            continue;
        }
        vertices.clear();
        for (std::size_t i = 0; i + 1 < line->points.size(); ++i) {
            const glm::vec3 a = line->points[i];
            const glm::vec3 b = line->points[i + 1];
            // A ribbon that turns its face to the eye.
            glm::vec3 side = glm::cross(b - a, a - eye);
            // The cross product vanishes when both points coincide or the segment points straight
            // at the eye; there is no side to normalise then, and the segment is left out.
            if (glm::dot(side, side) < 1e-10f) {
                continue;
            }
            side = glm::normalize(side) * (line->width * 0.5f);
            const glm::vec3 up{0.0f, 1.0f, 0.0f};
            // Two triangles for each segment, so a line of 3 points gives up to 12 vertices.
            // Segments are separate quads with no joint at the bends.
            for (const glm::vec3& corner : {a - side, a + side, b + side, a - side, b + side, b - side}) {
                vertices.push_back({corner, up});
            }
        }
        if (vertices.empty()) {
            continue;
        }
        const std::size_t bytes = vertices.size() * sizeof(MeshData::Vertex);
        // Grows to twice the need so that slightly longer lines fit without a new allocation: 12
        // vertices of 24 bytes are 288, which reserves 576. The old contents may go, as every line
        // rewrites the buffer from its start.
        if (bytes > lineCapacity_) {
            lineCapacity_ = bytes * 2;
            gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(lineCapacity_), nullptr, GL_STREAM_DRAW);
        }
        gl_.BufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
        gl_.VertexAttrib4fv(2, glm::value_ptr(line->color));
        gl_.DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    }
}

} // namespace frontend
