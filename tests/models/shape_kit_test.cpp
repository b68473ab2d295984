// The solids models are built from: each is a closed convex shape wound to face out, placed where
// it is asked for, and merging paints every vertex with its solid's colour.

#include "content/models/shape_kit.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "models/model_checks.hpp"
#include "platform/core/world.hpp"
#include "platform/geometry/mesh_filter.hpp"

namespace {

using content::Solid;
using platform::Vec3;

struct SolidCase {
  const char* name;
  Solid solid;
  // Two points the solid must reach (its ends, or opposite corners).
  Vec3 min, max;
};

std::vector<SolidCase> Cases() {
  const Vec3 red{1.0f, 0.0f, 0.0f};
  return {
      {"box", content::Box({1.0f, 2.0f, 3.0f}, {2.0f, 4.0f, 6.0f}, red), {0.0f, 0.0f, 0.0f}, {2.0f, 4.0f, 6.0f}},
      {"tube", content::Tube({0.0f, 0.0f, -2.0f}, {0.0f, 0.0f, 3.0f}, 0.5f, 0.5f, red), {-0.5f, -0.5f, -2.0f}, {0.5f, 0.5f, 3.0f}},
      {"cone", content::Tube({1.0f, 0.0f, 0.0f}, {4.0f, 0.0f, 0.0f}, 1.0f, 0.0f, red), {1.0f, -1.0f, -1.0f}, {4.0f, 1.0f, 1.0f}},
      {"ball", content::Ball({0.0f, 1.0f, 0.0f}, {1.0f, 2.0f, 3.0f}, red), {-1.0f, -1.0f, -3.0f}, {1.0f, 3.0f, 3.0f}},
      {"panel", content::Panel({0.0f, 0.0f, 0.0f}, {4.0f, 0.0f, -1.0f}, 2.0f, 1.0f, 0.2f, red), {0.0f, -0.1f, -1.5f}, {4.0f, 0.1f, 1.0f}},
  };
}

TEST(ShapeKitTest, SolidsReachWhereTheyAreAskedAndFaceOut) {
  for (const SolidCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const Solid one[] = {c.solid};
    const auto mesh = content::MergeSolids(one);
    const platform::Bounds box = mesh->GetBounds();
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(box.Min()[axis], c.min[axis], 1e-3f) << "axis " << axis;
      EXPECT_NEAR(box.Max()[axis], c.max[axis], 1e-3f) << "axis " << axis;
    }
    // Convex: every triangle and its vertices' normals face away from the middle.
    const Vec3 middle = box.center;
    // The middle of the bounds lies inside each solid of the list, even the cone, where it falls
    // at X 2.5 and the radius is still 0.5. The strict comparison also fails a triangle without
    // area, whose cross product is zero.
    for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
      const Vec3 a = mesh->positions[mesh->indices[t]];
      const Vec3 b = mesh->positions[mesh->indices[t + 1]];
      const Vec3 d = mesh->positions[mesh->indices[t + 2]];
      const Vec3 out = (a + b + d) / 3.0f - middle;
      EXPECT_GT(glm::dot(glm::cross(b - a, d - a), out), 0.0f) << "triangle " << t / 3;
      EXPECT_GT(glm::dot(mesh->normals[mesh->indices[t]], out), 0.0f) << "triangle " << t / 3;
    }
  }
}

TEST(ShapeKitTest, MergingPaintsEachSolidAndMovesTheWhole) {
  const Vec3 red{1.0f, 0.0f, 0.0f};
  const Vec3 blue{0.0f, 0.0f, 1.0f};
  const Solid solids[] = {content::Box(Vec3(0.0f), Vec3(1.0f), red), content::Box({5.0f, 0.0f, 0.0f}, Vec3(1.0f), blue)};
  const auto mesh = content::MergeSolids(solids, {0.0f, 10.0f, 0.0f});
  // An ASSERT, because the loop below reads the colours by position index.
  ASSERT_EQ(mesh->colors.size(), mesh->positions.size());
  for (std::size_t i = 0; i < mesh->positions.size(); ++i) {
    const Vec3 p = mesh->positions[i];
    EXPECT_NEAR(p.y, 10.0f, 0.5f + 1e-4f);
    // The red box ends at X 0.5 and the blue one starts at 4.5, so 2.5 tells their vertices apart.
    EXPECT_EQ(platform::Vec3(mesh->colors[i]), p.x > 2.5f ? blue : red);
  }
  // Two boxes of six faces, two triangles to a face.
  EXPECT_EQ(mesh->GetTriangleCount(), 24u);
}

TEST(ShapeKitTest, APartStandsWhereAskedAndItsSolidsKeepTheirPlaces) {
  platform::World world;
  platform::GameObject& model = world.GetActiveScene().CreateObject("Model");
  const Solid solids[] = {content::Box({3.0f, 0.0f, 0.0f}, Vec3(1.0f), Vec3(1.0f))};
  // The solids are given in the model's space and the last argument is where the part's origin
  // goes. For the box to stay at X 3 under a part standing at X 3, its mesh must be centred on
  // zero.
  platform::GameObject& part = content::AddSolids(model, "Part", solids, {3.0f, 0.0f, 0.0f});
  EXPECT_EQ(part.GetLocalPosition(), Vec3(3.0f, 0.0f, 0.0f));
  EXPECT_TRUE(test_support::DrawsSomething(part));
  const platform::Bounds box = part.GetComponent<platform::MeshFilter>()->GetMesh()->GetBounds();
  EXPECT_TRUE(platform::Approximately(box.center, Vec3(0.0f)));
}

}  // namespace
