/*
 * Turns a box into triangles appended behind whatever the mesh already holds. A constant table
 * orients the faces; one loop scales each entry by the box and emits its corners and indices.
 */
#include "content/box_mesh.hpp"

#include <array>

namespace content {

void AppendBox(platform::Mesh& mesh, const platform::Bounds& box) {
  using platform::Vec3;
  // Each face by its outward axis and two in-plane axes ordered so that (u x v) points outward.
  struct Face {
    Vec3 normal, u, v;
  };
  static constexpr std::array<Face, 6> kFaces = {{
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
      {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
      {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
      {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
      {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
  }};
  for (const Face& face : kFaces) {
    // Read before this face's corners go in, so that its indices skip earlier vertices: from an
    // empty mesh, the second face starts at 4.
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    const Vec3 middle = box.center + face.normal * box.extents;
    const Vec3 u = face.u * box.extents;
    const Vec3 v = face.v * box.extents;
    for (const Vec3 corner : {middle - u - v, middle + u - v, middle + u + v, middle - u + v}) {
      mesh.positions.push_back(corner);
      // Faces share no corners, as each needs its own normal.
      mesh.normals.push_back(face.normal);
    }
    for (const std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(first + i);
  }
}

}  // namespace content
