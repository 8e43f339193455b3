#pragma once

namespace frontend {

// GLSL bodies shared by GL 3.3 core and GLSL ES 3.00 (ShaderProgram adds the version line).
class Shaders {
public:
    static constexpr int MaxDirectionalLights = 2;
    static constexpr int MaxPointLights = 6;

    static const char* LitVertex();
    static const char* LitFragment();
    static const char* OverlayVertex();
    // Shapes are plain colour cut by distance; pictures and texts are the atlas times a colour. Two programs,
    // because a software renderer pays for the texture read and the cut on every pixel either way.
    static const char* OverlayShapeFragment();
    static const char* OverlayPictureFragment();
};

} // namespace frontend
