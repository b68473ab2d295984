#pragma once
// Simple meshes built in code: boxes, flat plates, spheres, cylinders and cones, centred on the
// origin. Triangles are wound so that (b - a) x (c - a) points out of the solid.

#include <memory>

#include "platform/geometry/mesh.hpp"

namespace platform {

/// A box of `size` with flat-shaded faces, each face with its own 0..1 texture square.
std::shared_ptr<Mesh> MakeBoxMesh(Vec3 size = Vec3(1.0f));
/// A flat plate in the XZ plane facing up, `size` along X and Z, textured `tiles` times over.
std::shared_ptr<Mesh> MakePlaneMesh(Vec2 size, float tiles = 1.0f);
/// A sphere of `radius` with smooth normals: `segments` (at least 3) around, half as many rings.
std::shared_ptr<Mesh> MakeSphereMesh(float radius = 0.5f, int segments = 16);
/// A capped cylinder along Y of `height`, `bottomRadius` at y = -height/2 and `topRadius` at
/// +height/2, `segments` (at least 3) around; a radius of 0 makes a cone with that end a point.
/// The side is smooth-shaded, the caps flat.
std::shared_ptr<Mesh> MakeCylinderMesh(float bottomRadius = 0.5f, float topRadius = 0.5f, float height = 1.0f,
                                       int segments = 16);

}  // namespace platform
