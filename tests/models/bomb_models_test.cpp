// The bomb and rocket templates: each loads from its resource path with the children its trap
// addresses by index, in order and of the right kind, draws, falls or flies as its trap expects,
// and keeps all of that in its copies.

#include "content/models/bomb_models.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/models/rocket_model.hpp"
#include "models/model_checks.hpp"
#include "platform/core/world.hpp"
#include "platform/geometry/mesh_filter.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_effect.hpp"

namespace {

using platform::GameObject;
using platform::Vec3;

// What a child of a model is.
enum class Kind {
  kMesh,    // draws the model
  kEffect,  // a particle effect
  kMarker,  // an empty point the trap reads a heading from
};

struct Child {
  const char* name;
  Kind kind;
};

// How the root moves: no body (it rides on what it is stuck to), or a body that falls under
// gravity or flies straight, dynamic or waiting kinematic until its trap launches it.
enum class Motion { kNone, kFalls, kFliesKinematic };

struct TemplateCase {
  const char* path;
  std::vector<Child> children;
  Motion motion;
  // Whether the body lies along the forward axis, nose first, as the traps turn it.
  bool alongForward;
};

std::vector<TemplateCase> Cases() {
  return {
      {"Traps/Drop Bomb", {{"Body", Kind::kMesh}}, Motion::kFalls, true},
      {"Traps/Drop Cluster Parent Bomb", {{"Body", Kind::kMesh}}, Motion::kFalls, true},
      {"Traps/Drop Cluster Bomb", {{"Body", Kind::kMesh}, {"Trail", Kind::kEffect}}, Motion::kFalls, true},
      {"Traps/Attached Bomb", {{"Body", Kind::kMesh}, {"Blink", Kind::kEffect}}, Motion::kNone, false},
      {"Traps/Attached Cluster Bomb",
       {{"Direction", Kind::kMarker}, {"Body", Kind::kMesh}, {"Trail", Kind::kEffect}},
       Motion::kFalls,
       true},
      {"Traps/Fire Bomb", {{"Direction", Kind::kMarker}, {"Body", Kind::kMesh}, {"Trail", Kind::kEffect}}, Motion::kFalls, true},
      {"Traps/Rocket", {{"Body", Kind::kMesh}, {"Trail", Kind::kEffect}}, Motion::kFliesKinematic, true},
  };
}

class BombModelsTest : public ::testing::Test {
 protected:
  BombModelsTest() { content::RegisterBombAndPlaneModels(world.GetResources()); }

  platform::World world;
  GameObject& pool = world.GetActiveScene().CreateObject("Pool");
};

void ExpectChildren(const GameObject& model, const std::vector<Child>& expected) {
  std::vector<std::string> names;
  for (const Child& child : expected) names.emplace_back(child.name);
  ASSERT_EQ(test_support::ChildNames(model), names);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const GameObject& child = *model.GetChild(i);
    SCOPED_TRACE(child.GetName());
    switch (expected[i].kind) {
      case Kind::kMesh:
        EXPECT_TRUE(test_support::DrawsSomething(child));
        break;
      case Kind::kEffect:
        EXPECT_NE(child.GetComponent<platform::ParticleEffect>(), nullptr);
        break;
      case Kind::kMarker:
        EXPECT_TRUE(child.GetComponentList().empty());
        EXPECT_EQ(child.GetChildCount(), 0u);
        break;
    }
  }
}

void ExpectMotion(const GameObject& model, Motion motion) {
  const auto* body = model.GetComponent<platform::RigidBody>();
  if (motion == Motion::kNone) {
    EXPECT_EQ(body, nullptr);
    return;
  }
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->UsesGravity(), motion == Motion::kFalls);
  EXPECT_EQ(body->IsKinematic(), motion == Motion::kFliesKinematic);
  EXPECT_GT(body->GetMass(), 0.0f);
}

TEST_F(BombModelsTest, EveryTemplateHasTheChildrenItsTrapAddresses) {
  for (const TemplateCase& c : Cases()) {
    SCOPED_TRACE(c.path);
    const GameObject* model = world.GetResources().LoadTemplate(c.path);
    ASSERT_NE(model, nullptr);
    ExpectChildren(*model, c.children);
    EXPECT_TRUE(test_support::DrawsSomething(*model));
    ExpectMotion(*model, c.motion);
  }
}

TEST_F(BombModelsTest, CopiesKeepTheChildOrderAndTheBody) {
  for (const TemplateCase& c : Cases()) {
    SCOPED_TRACE(c.path);
    GameObject* copy = world.InstantiateTemplate(c.path, &pool);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, world.GetResources().LoadTemplate(c.path));
    EXPECT_TRUE(copy->IsActiveInHierarchy());
    ExpectChildren(*copy, c.children);
    ExpectMotion(*copy, c.motion);
  }
}

// The traps find what a bomb strikes with rays and overlap tests from the bomb's own position;
// a collider on the bomb (or on its siblings, launched from the same point) would be found first.
TEST_F(BombModelsTest, NoProjectileCarriesACollider) {
  for (const TemplateCase& c : Cases()) {
    SCOPED_TRACE(c.path);
    std::vector<platform::Collider*> colliders;
    world.GetResources().LoadTemplate(c.path)->GetComponentsInChildren(colliders, true);
    EXPECT_TRUE(colliders.empty());
  }
}

// Width of `mesh` (its farthest point from the forward axis) within the slice of z in [z0, z1].
float WidthBetween(const platform::Mesh& mesh, float z0, float z1) {
  float width = 0.0f;
  for (const Vec3& p : mesh.positions) {
    if (p.z >= z0 && p.z <= z1) width = std::max(width, glm::length(platform::Vec2(p.x, p.y)));
  }
  return width;
}

TEST_F(BombModelsTest, BodiesLieAlongTheForwardAxisNoseFirst) {
  for (const TemplateCase& c : Cases()) {
    if (!c.alongForward) continue;
    SCOPED_TRACE(c.path);
    const platform::Mesh& mesh = *world.GetResources().LoadTemplate(c.path)->Find("Body")->GetComponent<platform::MeshFilter>()->GetMesh();
    const platform::Bounds box = mesh.GetBounds();
    EXPECT_GT(box.extents.z, 1.5f * box.extents.x);
    EXPECT_GT(box.extents.z, 1.5f * box.extents.y);
    // The nose narrows to its tip; the tail ends in fins.
    const float tenth = 0.2f * box.extents.z;
    EXPECT_LT(WidthBetween(mesh, box.Max().z - tenth, box.Max().z), 0.75f * WidthBetween(mesh, box.Min().z, box.Min().z + tenth));
  }
}

// A burst sends each child bomb from its own position toward its marker.
TEST_F(BombModelsTest, ChildBombsHeadWhereTheirParentsGo) {
  struct HeadingCase {
    const char* path;
    Vec3 heading;
  };
  // The attached cluster's parent falls square onto the city: its children fall on below it. The
  // fire bomb's parent is turned to face its target: its children fly on ahead of it.
  const HeadingCase cases[] = {{"Traps/Attached Cluster Bomb", {0.0f, -1.0f, 0.0f}}, {"Traps/Fire Bomb", {0.0f, 0.0f, 1.0f}}};
  for (const HeadingCase& c : cases) {
    SCOPED_TRACE(c.path);
    GameObject& copy = *world.InstantiateTemplate(c.path, &pool);
    copy.SetPosition({3.0f, 40.0f, 7.0f});
    copy.SetEuler({0.0f, 90.0f, 0.0f});
    const Vec3 heading = platform::Normalize(copy.GetChild(0)->GetPosition() - copy.GetPosition());
    EXPECT_TRUE(platform::Approximately(heading, copy.GetRotation() * c.heading)) << heading.x << " " << heading.y << " "
                                                                                   << heading.z;
  }
}

TEST_F(BombModelsTest, TheAttachedClusterParentFallsNoseDownOnceDropped) {
  GameObject& bomb = content::BuildAttachedClusterParentBomb(pool);
  EXPECT_EQ(&pool, bomb.GetParent());
  EXPECT_FALSE(bomb.IsActiveSelf());
  ExpectChildren(bomb, {{"Body", Kind::kMesh}});
  const auto* body = bomb.GetComponent<platform::RigidBody>();
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->IsKinematic());
  EXPECT_TRUE(body->UsesGravity());
  // Its children take its rotation: it stays square, and only its drawn body turns down.
  EXPECT_TRUE(platform::Approximately(bomb.GetRotation(), platform::kIdentity));
  EXPECT_TRUE(platform::Approximately(bomb.GetChild(0)->GetForward(), Vec3(0.0f, -1.0f, 0.0f)));
}

TEST_F(BombModelsTest, TheFireParentWaitsOutOfTheWayWithItsBodyShown) {
  GameObject& bomb = content::BuildFireParentBomb(pool);
  EXPECT_TRUE(bomb.IsActiveInHierarchy());
  ExpectChildren(bomb, {{"Body", Kind::kMesh}});
  EXPECT_TRUE(bomb.GetChild(0)->IsActiveSelf());
  EXPECT_NE(bomb.Find("Body/Flames")->GetComponent<platform::ParticleEffect>(), nullptr);
  const auto* body = bomb.GetComponent<platform::RigidBody>();
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->IsKinematic());
  EXPECT_FALSE(body->UsesGravity());
  // Its burst check runs from the start against the zero point: it must wait far from there,
  // and below the ground, out of view.
  EXPECT_GT(glm::length(bomb.GetPosition()), 500.0f);
  EXPECT_LT(bomb.GetPosition().y, 0.0f);
}

}  // namespace
