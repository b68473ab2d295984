// The trap planes: the root carries the body, child 0 holds the pre-cut pieces in order and, last,
// the whole-plane model, which is exactly its pieces put together; copies keep that shape.

#include "content/models/trap_plane_model.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/model_checks.hpp"
#include "platform/core/world.hpp"
#include "platform/geometry/mesh_filter.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_effect.hpp"

namespace {

using content::TrapPlaneKind;
using platform::GameObject;

// Nine pieces, then the whole model. The names are compared as one list, so a swapped, missing or
// extra child fails just as a renamed one does.
const std::vector<std::string> kHolderOrder = {"Nose",  "Front Fuselage", "Rear Fuselage",   "Tail Cone",        "Left Wing",
                                               "Right Wing", "Fin",       "Left Tailplane", "Right Tailplane", "Model"};

struct PlaneCase {
  TrapPlaneKind kind;
  const char* name;
  // The number of particle effects expected directly under the whole model.
  std::size_t engines;
};

constexpr PlaneCase kCases[] = {{TrapPlaneKind::kAirliner, "Plane", 2}, {TrapPlaneKind::kBomber, "Bomber", 4}};

class TrapPlaneModelTest : public ::testing::Test {
 protected:
  // Must stay declared before the pool, whose initializer already uses the world.
  platform::World world;
  GameObject& pool = world.GetActiveScene().CreateObject("Pool");
};

// Counts the object's own mesh, not its children's, so the object passed in must carry a mesh
// filter.
std::size_t Triangles(const GameObject& object) {
  return object.GetComponent<platform::MeshFilter>()->GetMesh()->GetTriangleCount();
}

// Checks the shape the plane trap relies on; `engines` exhaust glows on the model.
void ExpectPlaneShape(const GameObject& plane, std::size_t engines) {
  const auto* body = plane.GetComponent<platform::RigidBody>();
  ASSERT_NE(body, nullptr);
  // With no gravity, no drag and frozen rotation, nothing in the body's own settings bends or
  // slows the flight.
  EXPECT_FALSE(body->UsesGravity());
  EXPECT_EQ(body->GetDrag(), 0.0f);
  EXPECT_EQ(body->GetConstraints(), platform::BodyConstraints::kFreezeRotation);
  EXPECT_EQ(plane.GetLayer(), 0);

  const GameObject& holder = *plane.GetChild(0);
  // Fatal, because the code below relies on positions in this list. It returns only from this
  // helper, so the calling test goes on to its next plane.
  ASSERT_EQ(test_support::ChildNames(holder), kHolderOrder);
  const GameObject& model = *holder.GetChild(holder.GetChildCount() - 1);
  std::size_t pieceTriangles = 0;
  std::vector<platform::Vec3> places;
  // Stops one short of the end to leave out the whole model: with ten children, i runs from 0 to
  // 8. Adding to i instead of subtracting from the count avoids unsigned wraparound on an empty
  // holder.
  for (std::size_t i = 0; i + 1 < holder.GetChildCount(); ++i) {
    const GameObject& piece = *holder.GetChild(i);
    SCOPED_TRACE(piece.GetName());
    EXPECT_TRUE(test_support::DrawsSomething(piece));
    EXPECT_NE(piece.GetComponent<platform::BoxCollider>(), nullptr) << "a burst piece flies as debris";
    EXPECT_EQ(piece.GetComponent<platform::RigidBody>(), nullptr) << "the trap gives it a body when it bursts";
    // The pieces wait on layer 27, where a returned plane puts them back.
    EXPECT_EQ(piece.GetLayer(), 27);
    // The burst pushes every piece along the line between it and the plane's middle.
    EXPECT_GT(glm::length(piece.GetLocalPosition()), 0.3f);
    // Compares the piece with those already visited, so each pair is tested once and no two pieces
    // may share a place.
    for (const platform::Vec3& other : places) EXPECT_FALSE(platform::Approximately(other, piece.GetLocalPosition()));
    places.push_back(piece.GetLocalPosition());
    pieceTriangles += Triangles(piece);
  }
  EXPECT_EQ(Triangles(model), pieceTriangles) << "the whole model is its pieces put together";
  EXPECT_EQ(model.GetLayer(), 0);
  std::vector<platform::BoxCollider*> boxes;
  model.GetComponents(boxes);
  // Ten children less the model itself gives nine boxes, all on the model object rather than on
  // its children.
  EXPECT_EQ(boxes.size(), holder.GetChildCount() - 1) << "one box per piece";
  std::size_t glows = 0;
  // Looks at direct children only and skips those without an effect.
  for (std::size_t i = 0; i < model.GetChildCount(); ++i) {
    if (model.GetChild(i)->GetComponent<platform::ParticleEffect>() != nullptr) ++glows;
  }
  EXPECT_EQ(glows, engines);
}

TEST_F(TrapPlaneModelTest, PlanesHaveTheShapeThePlaneTrapExpects) {
  for (const PlaneCase& c : kCases) {
    SCOPED_TRACE(c.name);
    GameObject& plane = content::BuildTrapPlane(pool, c.kind);
    EXPECT_EQ(plane.GetName(), c.name);
    EXPECT_EQ(plane.GetParent(), &pool);
    EXPECT_FALSE(plane.IsActiveSelf()) << "hidden until its trap launches it";
    ExpectPlaneShape(plane, c.engines);
  }
}

TEST_F(TrapPlaneModelTest, CopiesOfAPoolsFirstPlaneKeepItsShape) {
  for (const PlaneCase& c : kCases) {
    SCOPED_TRACE(c.name);
    GameObject& first = content::BuildTrapPlane(pool, c.kind);
    GameObject& copy = world.Instantiate(first, &pool);
    ExpectPlaneShape(copy, c.engines);
    // Compares positions exactly, index by index, so the copy must match the first plane in child
    // order as well as in layout.
    for (std::size_t i = 0; i < first.GetChild(0)->GetChildCount(); ++i) {
      EXPECT_EQ(copy.GetChild(0)->GetChild(i)->GetLocalPosition(), first.GetChild(0)->GetChild(i)->GetLocalPosition());
    }
  }
}

// The plane trap turns a plane to face where it flies and pushes it along its forward axis.
TEST_F(TrapPlaneModelTest, TheNoseLeadsAlongTheForwardAxis) {
  for (const PlaneCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const GameObject& holder = *content::BuildTrapPlane(pool, c.kind).GetChild(0);
    // Positions are local to the holder, so the comparisons hold wherever the plane stands:
    // forward is positive z, right positive x and up positive y.
    const auto at = [&holder](const char* name) { return holder.Find(name)->GetLocalPosition(); };
    EXPECT_GT(at("Nose").z, at("Front Fuselage").z);
    EXPECT_GT(at("Front Fuselage").z, at("Rear Fuselage").z);
    EXPECT_GT(at("Rear Fuselage").z, at("Tail Cone").z);
    EXPECT_LT(at("Left Wing").x, 0.0f);
    EXPECT_GT(at("Right Wing").x, 0.0f);
    EXPECT_GT(at("Fin").y, at("Rear Fuselage").y);
    // The engines blow backward.
    const GameObject& model = *holder.Find("Model");
    // Stricter than the count in the shape check: here a child of the model without an effect
    // fails the test.
    for (std::size_t i = 0; i < model.GetChildCount(); ++i) {
      const auto* glow = model.GetChild(i)->GetComponent<platform::ParticleEffect>();
      ASSERT_NE(glow, nullptr);
      EXPECT_LT(glow->GetSettings().direction.z, 0.0f);
    }
  }
}

}  // namespace
