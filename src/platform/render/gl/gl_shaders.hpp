#pragma once
// Shader sources of the GL backend, without their version line (see Program).

namespace platform::gl::shaders {

/// How a mesh vertex finds its model matrix, put before the lit and shadow vertex shaders: from
/// attributes 4 to 7 (per instance, or one constant for a lone draw)...
extern const char* const kInstancedPose;
/// ... or, for packed meshes, from the pose texture, four texels per pose and POSES_PER_ROW poses
/// to a row, at the vertex's slot (attribute 4) past the batch's first pose.
extern const char* const kPackedPose;
/// Lit meshes: sun, ambient, shadows, fog; SUN_SHADOWS (0 or 1) and MAX_POINT_LIGHTS (0 leaves
/// the point lights out) say what they take.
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
/// Flat untextured triangles: their colour alone.
extern const char* const kPlainFragment;

/// The scene drawn smaller, stretched over the picture by one triangle.
extern const char* const kStretchVertex;
extern const char* const kStretchFragment;

}  // namespace platform::gl::shaders
