/*
 * Checks the generated solids against textbook formulas for volume and size, and that their
 * normals have unit length and their bounds are centred on the origin. The signed volume stands in
 * for a check of every face, since it depends on both the closure and the winding of the surface.
 */
#include "platform/render/primitive_meshes.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace platform {
namespace {

// Volume enclosed by the triangles (divergence theorem): only a closed, outward-wound surface
// gives the solid's volume; a missing or flipped face shows up as a wrong or negative value.
float SignedVolume(const Mesh& mesh) {
  float volume = 0.0f;
  // Comparing i + 2 with the size, rather than subtracting from it, keeps an empty index list from
  // wrapping around the unsigned count.
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vec3& a = mesh.positions[mesh.indices[i]];
    const Vec3& b = mesh.positions[mesh.indices[i + 1]];
    const Vec3& c = mesh.positions[mesh.indices[i + 2]];
    // Signed volume of the tetrahedron between the origin and the triangle: the unit points on x,
    // y and z, in that order, give 1/6, and swapping two of them gives -1/6.
    volume += glm::dot(a, glm::cross(b, c)) / 6.0f;
  }
  return volume;
}

struct Solid {
  std::string name;
  std::function<std::shared_ptr<Mesh>()> make;
  float volume;
  Vec3 size;
};

TEST(PrimitiveMeshes, SolidsAreClosedOutwardAndOfTheirSize) {
  constexpr float kPi = glm::pi<float>();
  const Solid solids[] = {
      {"box", [] { return MakeBoxMesh({2.0f, 3.0f, 4.0f}); }, 24.0f, {2.0f, 3.0f, 4.0f}},
      {"sphere", [] { return MakeSphereMesh(1.5f, 96); }, 4.0f / 3.0f * kPi * 3.375f, {3.0f, 3.0f, 3.0f}},
      {"cylinder", [] { return MakeCylinderMesh(1.0f, 1.0f, 2.0f, 96); }, kPi * 2.0f, {2.0f, 2.0f, 2.0f}},
      {"cone", [] { return MakeCylinderMesh(1.0f, 0.0f, 3.0f, 96); }, kPi * 1.0f, {2.0f, 3.0f, 2.0f}},
      {"funnel", [] { return MakeCylinderMesh(0.5f, 2.0f, 3.0f, 96); },
       kPi * 3.0f / 3.0f * (0.25f + 1.0f + 4.0f), {4.0f, 3.0f, 4.0f}},
  };
  for (const Solid& solid : solids) {
    SCOPED_TRACE(solid.name);
    const std::shared_ptr<Mesh> mesh = solid.make();
    ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
    ASSERT_EQ(mesh->uvs.size(), mesh->positions.size());
    // Flat faces only approximate the round solids, hence a tolerance of one percent; the funnel's
    // formula, for example, gives 5.25 pi.
    EXPECT_NEAR(SignedVolume(*mesh), solid.volume, solid.volume * 0.01f);
    const Vec3 size = mesh->GetBounds().Size();
    for (int a = 0; a < 3; ++a) EXPECT_NEAR(size[a], solid.size[a], 1e-3f);
    EXPECT_NEAR(glm::length(mesh->GetBounds().center), 0.0f, 1e-4f);
    for (const Vec3& n : mesh->normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
  }
}

TEST(PrimitiveMeshes, TooFewSegmentsStillMakeASolid) {
  for (const int segments : {-4, 0, 1, 2}) {
    SCOPED_TRACE(segments);
    // Fewer than three segments cannot enclose any space, so a positive volume means the count was
    // raised to a usable one. Only the sign is checked, as so coarse a shape is far from the ideal
    // volume.
    EXPECT_GT(SignedVolume(*MakeSphereMesh(1.0f, segments)), 0.0f);
    EXPECT_GT(SignedVolume(*MakeCylinderMesh(1.0f, 1.0f, 1.0f, segments)), 0.0f);
  }
}

}  // namespace
}  // namespace platform
