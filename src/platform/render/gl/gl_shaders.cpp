/*
 * GLSL bodies for lit meshes, their shadow depth, the sky, particles, flat triangles and the
 * stretched scene. They are not complete alone: the version line goes in front, and the lit and
 * shadow vertex bodies call Model(), which one of the two pose snippets must define ahead of them.
 * POSES_PER_ROW, SUN_SHADOWS and MAX_POINT_LIGHTS are macros that also have to be defined before
 * the bodies using them. Stages are joined by the names of their in and out variables, so a
 * renamed one must change on both sides.
 */
#include "platform/render/gl/gl_shaders.hpp"

namespace platform::gl::shaders {

// The four attributes are the matrix's columns, not its rows. Locations 4 to 7 stay clear of the 0
// to 3 that kLitVertex takes.
const char* const kInstancedPose = R"(
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
mat4 Model() { return mat4(aModel0, aModel1, aModel2, aModel3); }
)";

// With 256 poses to a row, slot 300 starts at texel ((300 % 256) * 4, 300 / 256) = (176, 1), and
// its four columns lie side by side from there. The texture must therefore be at least four times
// POSES_PER_ROW wide. aSlot is an integer input and needs an integer attribute pointer.
const char* const kPackedPose = R"(
layout(location = 4) in int aSlot;
uniform highp sampler2D uPoses;
uniform int uPoseBase;
mat4 Model() {
  int slot = uPoseBase + aSlot;
  ivec2 at = ivec2((slot % POSES_PER_ROW) * 4, slot / POSES_PER_ROW);
  return mat4(texelFetch(uPoses, at, 0), texelFetch(uPoses, at + ivec2(1, 0), 0),
              texelFetch(uPoses, at + ivec2(2, 0), 0), texelFetch(uPoses, at + ivec2(3, 0), 0));
}
)";

// An x axis scaled by 2 has a squared length of 4, so the normal's x is divided by 4 and then
// multiplied by 2, leaving the half that an inverse scale asks for. An axis scaled to zero would
// divide by zero. The result is not unit length; kLitFragment normalises it. SUN_SHADOWS must have
// the same value in both stages, or vLight has no partner.
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
#if SUN_SHADOWS
out vec4 vLight;
#endif
void main() {
  mat4 model = Model();
  vec4 world = model * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  // The inverse transpose of a rotation times a scale, without inverting a matrix per vertex:
  // each axis divided once more by its own scale.
  mat3 axes = mat3(model);
  vNormal = axes * (aNormal / vec3(dot(axes[0], axes[0]), dot(axes[1], axes[1]), dot(axes[2], axes[2])));
  vUv = aUv;
  vColor = aColor;
#if SUN_SHADOWS
  vLight = uLightViewProjection * world;
#endif
  gl_Position = uViewProjection * world;
}
)";

const char* const kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform float uTextured;
uniform sampler2D uTexture;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec3 uFog;
out vec4 fragColor;
#if MAX_POINT_LIGHTS > 0
uniform int uPointCount;
uniform vec4 uPointPlace[MAX_POINT_LIGHTS];
uniform vec3 uPointColor[MAX_POINT_LIGHTS];
// Fires and flashes nearby, each place's xyz the light's and w its range: the light falls off
// smoothly to nothing there, so a light leaving the list leaves no edge behind.
vec3 PointLit(vec3 n) {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < uPointCount; ++i) {
    vec3 to = uPointPlace[i].xyz - vWorld;
    float d = length(to);
    float fade = clamp(1.0 - d / uPointPlace[i].w, 0.0, 1.0);
    sum += uPointColor[i] * (fade * fade * max(dot(n, to / max(d, 0.001)), 0.0));
  }
  return sum;
}
#else
vec3 PointLit(vec3 n) { return vec3(0.0); }
#endif
#if SUN_SHADOWS
in vec4 vLight;
uniform float uShadowed;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
// One compared sample: with linear filtering the hardware compares the four nearest texels and
// blends the results, which softens the shadow's edge without stair steps.
float Sunlit(float slope) {
  vec3 p = vLight.xyz / vLight.w * 0.5 + 0.5;
  if (p.z >= 1.0 || p.x <= 0.0 || p.y <= 0.0 || p.x >= 1.0 || p.y >= 1.0) return 1.0;
  float bias = uShadowTexel * (1.0 + 2.0 * slope);
  return texture(uShadowMap, vec3(p.xy, p.z - bias));
}
float SunShare(float facing, float diffuse) { return uShadowed > 0.5 && diffuse > 0.0 ? Sunlit(1.0 - abs(facing)) : 1.0; }
#else
float SunShare(float facing, float diffuse) { return 1.0; }
#endif
void main() {
  vec4 base = uColor * vColor;
  if (uTextured > 0.5) base *= texture(uTexture, vUv);
  vec3 n = normalize(vNormal);
  float facing = dot(n, -uSunDirection);
  float diffuse = max(facing, 0.0);
  float lit = SunShare(facing, diffuse);
  vec3 ambient = uAmbient * (0.8 + 0.2 * n.y);
  vec3 color = base.rgb * (ambient + uSunColor * diffuse * lit + PointLit(n)) + uEmission;
  float fog = uFog.z * clamp((distance(vWorld, uCameraPosition) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
  fragColor = vec4(mix(color, uFogColor, fog), base.a);
}
)";

// The same transform that gives kLitVertex its vLight; both need the same light matrix and pose,
// or the compared depths belong to different places.
const char* const kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uLightViewProjection;
void main() {
  gl_Position = uLightViewProjection * Model() * vec4(aPosition, 1.0);
}
)";

// The colour is a constant; the depth comes from the vertex position alone.
const char* const kShadowFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// Vertices 0, 1 and 2 land on (-1, -1), (3, -1) and (-1, 3), one triangle that covers the screen
// without any vertex buffer. With z equal to w it lies on the far plane, so over a depth buffer
// cleared to 1 a strict less test would reject it.
const char* const kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
out vec3 vDirection;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  // The far point's direction from the camera, times the far point's w: that product runs
  // straight across the screen, so it is found at the corners only and only normalised per pixel.
  vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
  vDirection = (far.xyz - uCameraPosition * far.w) * sign(far.w);
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(
in vec3 vDirection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunColor;
uniform vec3 uSunDirection;
uniform vec2 uSun;
out vec4 fragColor;
void main() {
  vec3 dir = normalize(vDirection);
  vec3 color = dir.y >= 0.0 ? mix(uHorizon, uZenith, pow(dir.y, 0.6))
                            : mix(uHorizon, uGround, clamp(-dir.y * 6.0, 0.0, 1.0));
  float toward = dot(dir, -uSunDirection);
  float disc = smoothstep(cos(uSun.x), cos(uSun.x * 0.85), toward);
  float glow = uSun.y * pow(max(toward, 0.0), 48.0);
  fragColor = vec4(color + uSunColor * (disc + glow), 1.0);
}
)";

const char* const kParticleVertex = R"(
layout(location = 0) in vec4 aCenter;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec3 aStretch;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform vec3 uCameraPosition;
out vec2 vCorner;
out vec4 vColor;
void main() {
  vec2 corner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) * 2.0 - 1.0;
  vec3 side = uCameraRight;
  vec3 along = uCameraUp * aCenter.w;
  if (dot(aStretch, aStretch) > 1e-6) {
    vec3 axis = normalize(aStretch);
    side = normalize(cross(axis, uCameraPosition - aCenter.xyz));
    along = aStretch * 0.5 + axis * aCenter.w;
  }
  vec3 world = aCenter.xyz + side * corner.x * aCenter.w + along * corner.y;
  vCorner = corner;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const char* const kParticleFragment = R"(
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
  float r = dot(vCorner, vCorner);
  if (r >= 1.0) discard;
  float soft = (1.0 - r) * (1.0 - r);
  fragColor = vec4(vColor.rgb, vColor.a * soft);
}
)";

// In a picture 800 wide, x = 400 lands on 0, the middle. Pixel (0, 0) maps to (-1, -1) with y
// growing the same way as in clip space; nothing is flipped here.
const char* const kFlatVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uPixelSize;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition / uPixelSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The vertex colour tints the texel, alpha included; opaque white leaves it unchanged.
const char* const kFlatFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

// The overlay's untextured panels: a software renderer spares a texel fetch for every pixel.
const char* const kPlainFragment = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// The corners run from 0 to 2, so the visible part of the oversized triangle carries exactly the 0
// to 1 range of vUv.
const char* const kStretchVertex = R"(
out vec2 vUv;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The smoothing of the enlarged picture comes from the filter set on uScene.
const char* const kStretchFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() { fragColor = texture(uScene, vUv); }
)";

}  // namespace platform::gl::shaders
