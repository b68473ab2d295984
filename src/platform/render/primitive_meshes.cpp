#include "platform/render/primitive_meshes.hpp"

namespace platform {
namespace {

// Appends one square face: `normal` points out, `u` and `v` span it (half-extents).
void AddFace(Mesh& mesh, Vec3 center, Vec3 u, Vec3 v, Vec3 normal, Vec2 uvScale) {
  const auto base = static_cast<std::uint32_t>(mesh.positions.size());
  const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (const Vec2& c : corners) {
    mesh.positions.push_back(center + u * c.x + v * c.y);
    mesh.normals.push_back(normal);
    mesh.uvs.push_back((c * 0.5f + 0.5f) * uvScale);
  }
  // Wound so that the cross product of the edges is the outward normal.
  const bool outward = glm::dot(glm::cross(u, v), normal) > 0.0f;
  if (outward) {
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  } else {
    mesh.indices.insert(mesh.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
  }
}

}  // namespace

std::shared_ptr<Mesh> MakeBoxMesh(Vec3 size) {
  auto mesh = std::make_shared<Mesh>();
  const Vec3 h = size * 0.5f;
  for (int a = 0; a < 3; ++a) {
    for (const float sign : {1.0f, -1.0f}) {
      Vec3 normal(0.0f);
      normal[a] = sign;
      Vec3 u(0.0f), v(0.0f);
      u[(a + 1) % 3] = h[(a + 1) % 3];
      v[(a + 2) % 3] = h[(a + 2) % 3];
      AddFace(*mesh, normal * h, u, v, normal, Vec2(1.0f));
    }
  }
  mesh->MarkChanged();
  return mesh;
}

std::shared_ptr<Mesh> MakePlaneMesh(Vec2 size, float tiles) {
  auto mesh = std::make_shared<Mesh>();
  AddFace(*mesh, Vec3(0.0f), Vec3(size.x * 0.5f, 0, 0), Vec3(0, 0, size.y * 0.5f), axis::kUp, Vec2(tiles));
  mesh->MarkChanged();
  return mesh;
}

}  // namespace platform
