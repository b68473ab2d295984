#pragma once
// Checks shared by the content tests: a closed, outward-wound mesh encloses a positive volume,
// and its normals agree with its triangles.

#include <gtest/gtest.h>

#include "platform/geometry/mesh.hpp"

namespace test_support {

/// Volume enclosed by a closed mesh, positive when its triangles wind outward.
inline float EnclosedVolume(const platform::Mesh& mesh) {
  double volume = 0.0;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const glm::dvec3 a(mesh.positions[mesh.indices[i]]);
    const glm::dvec3 b(mesh.positions[mesh.indices[i + 1]]);
    const glm::dvec3 c(mesh.positions[mesh.indices[i + 2]]);
    volume += glm::dot(a, glm::cross(b, c)) / 6.0;
  }
  return static_cast<float>(volume);
}

/// Every triangle's normals are unit length and point the way its winding does.
inline void ExpectFlatOutwardNormals(const platform::Mesh& mesh) {
  ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const platform::Vec3 a = mesh.positions[mesh.indices[i]];
    const platform::Vec3 face =
        glm::cross(mesh.positions[mesh.indices[i + 1]] - a, mesh.positions[mesh.indices[i + 2]] - a);
    for (std::size_t k = 0; k < 3; ++k) {
      const platform::Vec3 n = mesh.normals[mesh.indices[i + k]];
      ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
      ASSERT_GE(glm::dot(n, face), 0.0f) << "triangle " << i / 3 << " winds against its normal";
    }
  }
}

}  // namespace test_support
