#pragma once
// Shader sources of the GL backend, without their version line (see Program).

namespace platform::gl::shaders {

/// Lit meshes: sun, ambient, shadows, fog; per-instance model matrix in attributes 4 to 7.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
/// Depth only, from the sun.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
/// Full-screen sky gradient with the sun disc.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
/// Camera-facing or velocity-stretched particle billboards.
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
/// Flat textured triangles in pixels.
extern const char* const kFlatVertex;
extern const char* const kFlatFragment;

}  // namespace platform::gl::shaders
