/*
 * Redirects drawing into an off-screen colour texture with a depth buffer, then copies the result
 * over the window. Begin binds the framebuffer, the caller sets its own viewport and draws, and
 * End rebinds framebuffer 0 and paints the picture there. The GL objects are kept from frame to
 * frame and rebuilt when the requested size changes.
 */
#include "frontend/SceneTarget.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace frontend {

namespace {
// Window pixels per core of the software renderer above which drawing the scene smaller and stretching it
// pays; below it the stretch costs more than the pixels it saves (measured with bench/frontend's
// combat_bench: at 1280x720 on one core and 2400x1080 on two, full size was the faster).
constexpr float PixelsPerCore = 1300000.0f;
// Half the width and height is a quarter of the pixels; ScaleFor goes no lower however few the
// cores.
constexpr float SmallestScale = 0.5f;
// Scales come in steps, so a window resized by a pixel does not remake the picture.
constexpr float ScaleStep = 1.0f / 16.0f;

// Vertex ids 0, 1 and 2 give corners (0,0), (2,0) and (0,2), so clip positions (-1,-1), (3,-1) and
// (-1,3): one triangle that covers the whole window, with vUv running 0 to 1 across the visible
// part.
const char* StretchVertex() {
    return R"(
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";
}

const char* StretchFragment() {
    return R"(
in vec2 vUv;
uniform sampler2D uPicture;
out vec4 fragColor;
void main() {
    fragColor = vec4(texture(uPicture, vUv).rgb, 1.0);
}
)";
}

} // namespace

SceneTarget::SceneTarget(const GlFunctions& gl, bool es) : gl_(gl), stretch_(gl) {
    std::string error;
    if (!stretch_.Build(StretchVertex(), StretchFragment(), es, {}, error)) {
        throw std::runtime_error(error);
    }
    gl_.GenVertexArrays(1, &emptyVao_);
}

SceneTarget::~SceneTarget() {
    Release();
    gl_.DeleteVertexArrays(1, &emptyVao_);
}

void SceneTarget::Release() {
    if (framebuffer_ != 0) {
        gl_.DeleteFramebuffers(1, &framebuffer_);
        gl_.DeleteTextures(1, &color_);
        gl_.DeleteRenderbuffers(1, &depth_);
    }
    // Zeroed ids make a second Release harmless and force the next Begin to build afresh.
    framebuffer_ = color_ = depth_ = 0;
    size_ = {0, 0};
}

bool SceneTarget::Begin(const glm::ivec2& size) {
    if (size != size_ || framebuffer_ == 0) {
        Release();
        gl_.GenFramebuffers(1, &framebuffer_);
        gl_.GenTextures(1, &color_);
        gl_.GenRenderbuffers(1, &depth_);
        gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        gl_.BindTexture(GL_TEXTURE_2D, color_);
        gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default minifying filter wants mipmaps; with level 0 alone the texture would be
        // incomplete and could not be sampled.
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
        gl_.BindRenderbuffer(GL_RENDERBUFFER, depth_);
        gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        gl_.BindRenderbuffer(GL_RENDERBUFFER, 0);
        if (gl_.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
            // size_ is still {0, 0} and framebuffer_ is 0 again, so a later Begin tries once more.
            Release();
            return false;
        }
        size_ = size;
    }
    gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
}

void SceneTarget::End(const glm::ivec2& viewport) {
    gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl_.Viewport(0, 0, viewport.x, viewport.y);
    // The picture has to replace every window pixel, so depth, blending and culling must not drop
    // or mix any. They stay off afterwards; later passes turn on what they need.
    gl_.Disable(GL_DEPTH_TEST);
    gl_.Disable(GL_BLEND);
    gl_.Disable(GL_CULL_FACE);
    stretch_.Use();
    gl_.ActiveTexture(GL_TEXTURE0);
    gl_.BindTexture(GL_TEXTURE_2D, color_);
    gl_.Uniform1i(stretch_.Uniform("uPicture"), 0);
    // A core profile refuses to draw without a bound vertex array, even though the vertices come
    // from gl_VertexID alone.
    gl_.BindVertexArray(emptyVao_);
    gl_.DrawArrays(GL_TRIANGLES, 0, 3);
    gl_.BindVertexArray(0);
}

float SceneTarget::ScaleFor(const glm::ivec2& viewport, int softwareCores) {
    const float pixels =
        static_cast<float>(std::max(viewport.x, 1)) * static_cast<float>(std::max(viewport.y, 1));
    if (softwareCores <= 0) {
        return 1.0f;
    }
    // The square root turns a share of pixels into a share of each side. 1920x1080 on one core:
    // 1300000 / 2073600 is about 0.627, its root about 0.79, stepped down to 12/16 = 0.75.
    const float fit = std::sqrt(PixelsPerCore * static_cast<float>(softwareCores) / pixels);
    const float stepped = std::floor(fit / ScaleStep) * ScaleStep;
    return std::clamp(stepped, SmallestScale, 1.0f);
}

} // namespace frontend
