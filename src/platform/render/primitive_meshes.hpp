#pragma once
// Simple meshes built in code: boxes and flat plates, centred on the origin.

#include <memory>

#include "platform/geometry/mesh.hpp"

namespace platform {

/// A box of `size` with flat-shaded faces, each face with its own 0..1 texture square.
std::shared_ptr<Mesh> MakeBoxMesh(Vec3 size = Vec3(1.0f));
/// A flat plate in the XZ plane facing up, `size` along X and Z, textured `tiles` times over.
std::shared_ptr<Mesh> MakePlaneMesh(Vec2 size, float tiles = 1.0f);

}  // namespace platform
