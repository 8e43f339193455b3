#include "frontend/SceneTarget.h"

#include <algorithm>
#include <cmath>

namespace frontend {

namespace {
// Pixels of the lit scene one core of the software renderer fills in a frame at 60 fps, with the
// crypt's characters and effects; measured in bench/frontend.
constexpr float PixelsPerCore = 300000.0f;
constexpr float SmallestScale = 0.5f;
// Scales come in steps, so a window resized by a pixel does not remake the picture.
constexpr float ScaleStep = 1.0f / 16.0f;
} // namespace

SceneTarget::~SceneTarget() {
    Release();
}

void SceneTarget::Release() {
    if (framebuffer_ != 0) {
        gl_.DeleteFramebuffers(1, &framebuffer_);
        gl_.DeleteRenderbuffers(1, &color_);
        gl_.DeleteRenderbuffers(1, &depth_);
    }
    framebuffer_ = color_ = depth_ = 0;
    size_ = {0, 0};
}

bool SceneTarget::Begin(const glm::ivec2& size) {
    if (size != size_ || framebuffer_ == 0) {
        Release();
        gl_.GenFramebuffers(1, &framebuffer_);
        gl_.GenRenderbuffers(1, &color_);
        gl_.GenRenderbuffers(1, &depth_);
        gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        gl_.BindRenderbuffer(GL_RENDERBUFFER, color_);
        gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
        gl_.BindRenderbuffer(GL_RENDERBUFFER, depth_);
        gl_.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        gl_.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        gl_.BindRenderbuffer(GL_RENDERBUFFER, 0);
        if (gl_.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
            Release();
            return false;
        }
        size_ = size;
    }
    gl_.BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
}

void SceneTarget::End(const glm::ivec2& viewport) {
    gl_.BindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    gl_.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    gl_.BlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, viewport.x, viewport.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, 0);
    gl_.Viewport(0, 0, viewport.x, viewport.y);
}

float SceneTarget::ScaleFor(const glm::ivec2& viewport, int softwareCores) {
    const float pixels =
        static_cast<float>(std::max(viewport.x, 1)) * static_cast<float>(std::max(viewport.y, 1));
    if (softwareCores <= 0) {
        return 1.0f;
    }
    const float fit = std::sqrt(PixelsPerCore * static_cast<float>(softwareCores) / pixels);
    const float stepped = std::floor(fit / ScaleStep) * ScaleStep;
    return std::clamp(stepped, SmallestScale, 1.0f);
}

} // namespace frontend
