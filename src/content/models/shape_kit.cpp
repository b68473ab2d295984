/*
 * Makes primitive solids, each a mesh with a placing matrix and one colour, and bakes lists of
 * them into a single drawable mesh. Box, Tube and Ball leave their vertices in the primitive's own
 * space, while Panel works out its corners already in place and so carries an identity matrix.
 * MergeSolids applies the matrices and writes each colour into the vertices, and AddSolids hangs
 * the merged mesh on a new child object.
 */
#include "content/models/shape_kit.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "content/paint.hpp"
#include "platform/core/game_object.hpp"
#include "platform/geometry/mesh_filter.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/primitive_meshes.hpp"

namespace content {

using platform::Mat4;
using platform::Vec3;

Solid Box(Vec3 center, Vec3 size, Vec3 color, Vec3 euler) {
  const Mat4 place = glm::translate(Mat4(1.0f), center) * glm::mat4_cast(platform::FromEuler(euler));
  return {platform::MakeBoxMesh(size), place, color};
}

Solid Tube(Vec3 from, Vec3 to, float fromRadius, float toRadius, Vec3 color, int segments) {
  // The cylinder stands along +Y with its start radius at the bottom; turn +Y onto the tube.
  const Vec3 along = to - from;
  const float length = glm::length(along);
  // From (0, 0, 0) to (0, 0, 4) the cylinder is 4 long, its +Y turns onto +Z and its middle lands
  // at (0, 0, 2).
  const Mat4 place = glm::translate(Mat4(1.0f), 0.5f * (from + to)) *
                     glm::mat4_cast(platform::FromToRotation(platform::axis::kUp, along));
  return {platform::MakeCylinderMesh(fromRadius, toRadius, length, segments), place, color};
}

// The line from root to tip must not run along Z: the thickness is laid along its cross product
// with Z, which would then be zero.
Solid Panel(Vec3 root, Vec3 tip, float rootChord, float tipChord, float thickness, Vec3 color) {
  // Eight corners: end (root, tip) x edge along Z (trailing, leading) x face (-, +).
  const Vec3 across = platform::Normalize(glm::cross(platform::axis::kForward, tip - root)) * (0.5f * thickness);
  const auto corner = [&](int end, int edge, int face) {
    const Vec3 middle = end == 0 ? root : tip;
    const float chord = end == 0 ? rootChord : tipChord;
    return middle + platform::axis::kForward * (chord * (static_cast<float>(edge) - 0.5f)) +
           across * (2.0f * static_cast<float>(face) - 1.0f);
  };
  // The six faces, each by the one corner index it holds fixed and its value.
  auto mesh = std::make_shared<platform::Mesh>();
  const Vec3 centre = 0.5f * (root + tip);
  for (int fixed = 0; fixed < 3; ++fixed) {
    for (int value = 0; value < 2; ++value) {
      Vec3 quad[4];
      for (int k = 0; k < 4; ++k) {
        // Walk round the square of the two free indices: (0, 0), (1, 0), (1, 1), (0, 1).
        const int walk[2] = {(k == 1 || k == 2) ? 1 : 0, k >= 2 ? 1 : 0};
        int index[3];
        // With fixed = 1, value = 1 and k = 1, walk is (1, 0) and index becomes (1, 1, 0): the
        // tip's leading corner on the minus face.
        for (int i = 0, free = 0; i < 3; ++i) index[i] = i == fixed ? value : walk[free++];
        quad[k] = corner(index[0], index[1], index[2]);
      }
      Vec3 normal = platform::Normalize(glm::cross(quad[1] - quad[0], quad[2] - quad[0]));
      // Corners 0 and 2 lie opposite, so their sum less twice the centre points from the panel's
      // middle out through this face.
      const bool outward = glm::dot(normal, quad[0] + quad[2] - 2.0f * centre) >= 0.0f;
      if (!outward) normal = -normal;
      const auto first = static_cast<std::uint32_t>(mesh->positions.size());
      for (const Vec3& point : quad) {
        mesh->positions.push_back(point);
        mesh->normals.push_back(normal);
      }
      // The winding flips together with the normal, so the triangles face the way they are lit.
      if (outward) {
        mesh->indices.insert(mesh->indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
      } else {
        mesh->indices.insert(mesh->indices.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
      }
    }
  }
  mesh->MarkChanged();
  return {mesh, Mat4(1.0f), color};
}

Solid Ball(Vec3 center, Vec3 radii, Vec3 color, int segments) {
  // Scaled before it is moved, so `radii` leaves `center` alone; none may be 0, as MergeSolids
  // inverts this matrix.
  return {platform::MakeSphereMesh(1.0f, segments), glm::scale(glm::translate(Mat4(1.0f), center), radii), color};
}

std::shared_ptr<platform::Mesh> MergeSolids(std::span<const Solid> solids, Vec3 offset) {
  auto merged = std::make_shared<platform::Mesh>();
  for (const Solid& solid : solids) {
    const Mat4 place = glm::translate(Mat4(1.0f), offset) * solid.place;
    // Unequal scaling tilts normals off the surface; the inverse transpose keeps them square to
    // it.
    const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3(place)));
    // Indices count from the solid's own first vertex: after one Panel (24 vertices), the next
    // solid's index 0 becomes 24.
    const auto first = static_cast<std::uint32_t>(merged->positions.size());
    const platform::Mesh& part = *solid.mesh;
    for (std::size_t i = 0; i < part.positions.size(); ++i) {
      merged->positions.push_back(Vec3(place * platform::Vec4(part.positions[i], 1.0f)));
      merged->normals.push_back(platform::Normalize(turnNormal * part.normals[i]));
      merged->uvs.push_back(i < part.uvs.size() ? part.uvs[i] : platform::Vec2(0.0f));
      merged->colors.emplace_back(solid.color, 1.0f);
    }
    for (const std::uint32_t index : part.indices) merged->indices.push_back(first + index);
  }
  merged->MarkChanged();
  return merged;
}

platform::GameObject& AddSolids(platform::GameObject& parent, std::string name, std::span<const Solid> solids, Vec3 at) {
  platform::GameObject& part = parent.CreateChild(name);
  part.SetLocalPosition(at);
  // The part's position and this `-at` cancel, so solids stay where they were written while the
  // part turns about `at`.
  part.AddComponent<platform::MeshFilter>(MergeSolids(solids, -at));
  part.AddComponent<platform::MeshRenderer>(MakePaint(std::move(name), Vec3(1.0f)));
  return part;
}

}  // namespace content
