/*
 * Holds the GLSL bodies for the lit 3D pass and the 2D overlay as plain strings. The overlay's
 * vertex stage feeds both overlay fragment stages, and each of these reads only the varyings it
 * needs.
 */
#include "frontend/Shaders.h"

namespace frontend {

// The uniform arrays hold 2 directional and 6 point lights, matching the constants in Shaders;
// change both together, and keep the counts within them. Directions point the way the light
// travels and must be unit length. Point light fades with the square of the remaining range: at
// distance 5 of range 10 it is 0.5 * 0.5 = 0.25. Fog applies even to fully emissive colours:
// density 0.02 at distance 50 gives 1 - exp(-1), about 0.63 fog.
const char* Shaders::LitVertex() {
    // Light, fog and the final colour are worked out per vertex: a software renderer spends its time per
    // pixel, and every value it interpolates costs there. The big floors and walls come finely divided so
    // light pools still look round.
    return R"(
in vec3 aPosition;
in vec3 aNormal;
in vec4 aColor;
in float aEmissive;
uniform mat4 uViewProjection;
uniform vec3 uSky;
uniform vec3 uGround;
uniform int uDirectionalCount;
uniform vec3 uDirectionalDirection[2];
uniform vec3 uDirectionalColor[2];
uniform int uPointCount;
uniform vec3 uPointPosition[6];
uniform vec3 uPointColor[6];
uniform float uPointRange[6];
uniform vec3 uCameraPosition;
uniform float uFogDensity;
uniform vec3 uFogColor;
out vec3 vColor;
flat out float vAlpha;
void main() {
    // Positions and normals come in world space (SceneBatch).
    vec4 world = vec4(aPosition, 1.0);
    vec3 n = normalize(aNormal);
    vec3 toEye = uCameraPosition - world.xyz;
    float eyeDistance = length(toEye);
    toEye /= max(eyeDistance, 0.0001);
    vec3 light = mix(uGround, uSky, n.y * 0.5 + 0.5);
    vec3 shine = vec3(0.0);
    for (int i = 0; i < uDirectionalCount; ++i) {
        vec3 l = -uDirectionalDirection[i];
        light += uDirectionalColor[i] * max(dot(n, l), 0.0);
        shine += uDirectionalColor[i] * pow(max(dot(n, normalize(l + toEye)), 0.0), 24.0);
    }
    for (int i = 0; i < uPointCount; ++i) {
        vec3 d = uPointPosition[i] - world.xyz;
        float distance = length(d);
        float falloff = clamp(1.0 - distance / uPointRange[i], 0.0, 1.0);
        falloff *= falloff;
        vec3 l = d / max(distance, 0.0001);
        // Wrapped a little so that a light just behind a face still warms its edge.
        light += uPointColor[i] * falloff * clamp(dot(n, l) * 0.8 + 0.2, 0.0, 1.0);
        shine += uPointColor[i] * falloff * pow(max(dot(n, normalize(l + toEye)), 0.0), 24.0);
    }
    vec3 lit = aColor.rgb * light + shine * 0.12;
    float fog = uFogDensity * eyeDistance;
    vColor = mix(mix(lit, aColor.rgb, aEmissive), uFogColor, clamp(1.0 - exp(-fog * fog), 0.0, 1.0));
    vAlpha = aColor.a;
    gl_Position = uViewProjection * world;
}
)";
}

// vAlpha is flat, so a triangle takes the alpha of one of its vertices; all three should carry the
// same value.
const char* Shaders::LitFragment() {
    return R"(
in vec3 vColor;
flat in float vAlpha;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor, vAlpha);
}
)";
}

// Positions are pixels from the top left with y downwards, flipped here for clip space: on an
// 800x600 screen (400, 150) lands at (0, 0.5).
const char* Shaders::OverlayVertex() {
    return R"(
in vec2 aPosition;
in vec2 aUv;
in vec4 aColor;
in vec2 aLocal;
in vec4 aShape;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec4 vShape;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vShape = aShape;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";
}

// vLocal is measured from the quad's centre and d is the signed distance to the rounded outline,
// negative inside. With half size (50, 20) and radius 10, the point (50, 0) gives q = (10, -10), d
// = 0 and alpha 0.5, the middle of a soft edge one unit wide. A border keeps only the band from
// -width to 0: at width 2, d = -5 gives 0. With radius 0 the whole block is skipped, border
// included.
const char* Shaders::OverlayShapeFragment() {
    // vShape: half size, corner radius, border width (0 = filled). Corners and borders are cut by distance
    // so a single quad draws panels, rings and round handles.
    return R"(
in vec4 vColor;
in vec2 vLocal;
in vec4 vShape;
out vec4 fragColor;
void main() {
    vec4 color = vColor;
    float radius = vShape.z;
    if (radius > 0.0) {
        vec2 q = abs(vLocal) - vShape.xy + vec2(radius);
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
        float alpha = clamp(0.5 - d, 0.0, 1.0);
        if (vShape.w > 0.0) {
            alpha *= clamp(0.5 + d + vShape.w, 0.0, 1.0);
        }
        color.a *= alpha;
    }
    if (color.a <= 0.0) {
        discard;
    }
    fragColor = color;
}
)";
}

// The texel is multiplied by the vertex colour, so white glyphs take the text colour and pictures
// drawn with white keep their own.
const char* Shaders::OverlayPictureFragment() {
    return R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    vec4 color = texture(uAtlas, vUv) * vColor;
    if (color.a <= 0.0) {
        discard;
    }
    fragColor = color;
}
)";
}

} // namespace frontend
