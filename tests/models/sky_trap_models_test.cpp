// The sky traps' models, template and scene-placed alike: each has the children its trap
// addresses by index, in order and of the right kind, the body its trap moves (and no collider
// that its own tests could strike), is built hidden when placed in the scene, plays every effect
// it carries when shown, and keeps all of that in its copies.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "models/model_checks.hpp"
#include "models/sky_models_fixture.hpp"
#include "platform/geometry/mesh_filter.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/rigid_body.hpp"

namespace {

using platform::GameObject;
using platform::Vec3;
using test_support::EffectsIn;

// What a child of a model is.
enum class Kind {
  kMesh,     // draws a mesh of its own
  kEffect,   // plays a particle effect and draws no mesh
  kStrokes,  // holds parts that each play an effect
  kPivot,    // an empty point its trap turns and hangs things on
};

// The position in a case's list is the child index that is checked, so the order of the entries
// matters as much as their names.
struct Child {
  const char* name;
  Kind kind;
};

// How the root moves: no body, a body that flies at the velocity it is given, or one that falls.
enum class Body { kNone, kFlies, kFalls };

// One row of the suite. The name is held as a bare pointer, so it must point at text that lives as
// long as the program, such as a literal.
struct ModelCase {
  const char* name;
  // Makes the model under the pool: a template's copy or a scene builder's object.
  std::function<GameObject&(test_support::SkyModelsTest&)> make;
  // Built hidden for its trap to show (scene-placed objects).
  bool placed;
  std::vector<Child> children;
  Body body;
};

const std::vector<Child> kRockMeteor = {{"Rock", Kind::kMesh}, {"Fire Trail", Kind::kEffect}, {"Smoke Trail", Kind::kEffect}};
const std::vector<Child> kBolt = {
    {"Flash", Kind::kEffect}, {"Bolt", Kind::kStrokes}, {"Sparks", Kind::kEffect}, {"Cloud Glow", Kind::kEffect}};
const std::vector<Child> kHole = {{"Swirl", Kind::kPivot}, {"Disc", Kind::kMesh}, {"Opening", Kind::kEffect}};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const ModelCase& c, std::ostream* out) { *out << c.name; }

// The model is made through a stored function because the cases are listed before a fixture, and
// with it a world and a pool, exists. The path doubles as the case's name, and the copy is
// expected to be active from the start.
ModelCase Template(const char* path, std::vector<Child> children, Body body) {
  return {path, [path](test_support::SkyModelsTest& test) -> GameObject& { return test.Copy(path); }, false,
          std::move(children), body};
}

// The counterpart for scene builders, which take the parent themselves: they get the fixture's
// pool, and the result is expected to be hidden until something shows it.
ModelCase Placed(const char* name, std::function<GameObject&(GameObject&)> build, std::vector<Child> children, Body body) {
  return {name, [build](test_support::SkyModelsTest& test) -> GameObject& { return build(test.pool); }, true,
          std::move(children), body};
}

std::vector<ModelCase> Cases() {
  // An area 80 wide, 20 high and 20 deep, off to one side of the origin.
  const platform::Bounds area = platform::Bounds::FromMinMax({-90.0f, 0.0f, 0.0f}, {-10.0f, 20.0f, 20.0f});
  // The exit hole is the common hole with one more child at the end, so indexes 0 to 2 mean the
  // same in both.
  std::vector<Child> exit = kHole;
  exit.push_back({"Spray", Kind::kEffect});
  return {
      Template(content::kMeteorsChildPath, kRockMeteor, Body::kFlies),
      Template(content::kLightningFxPath, kBolt, Body::kNone),
      Template(content::kBlackHolePath, kHole, Body::kNone),
      Template(content::kTornadoPath,
               {{"Funnel", Kind::kMesh}, {"Cloud", Kind::kMesh}, {"Wind", Kind::kEffect}, {"Debris", Kind::kEffect},
                {"Dust Skirt", Kind::kEffect}},
               Body::kNone),
      Template(content::kIceBallPath, {{"Ice", Kind::kMesh}, {"Frost Trail", Kind::kEffect}}, Body::kFalls),
      Placed("Meteor", [](GameObject& p) -> GameObject& { return content::BuildMeteor(p, 4.0f); }, kRockMeteor, Body::kFlies),
      Placed("Meteor Parent", content::BuildMeteorParent,
             {{"Core", Kind::kEffect}, {"Fire Trail", Kind::kEffect}, {"Smoke Trail", Kind::kEffect}}, Body::kFlies),
      Placed("Meteor Impact", [](GameObject& p) -> GameObject& { return content::BuildMeteorImpact(p, 6.0f); },
             {{"Fireball", Kind::kEffect},
              {"Flash", Kind::kEffect},
              {"Dust Ring", Kind::kEffect},
              {"Smoke", Kind::kEffect},
              {"Rocks", Kind::kEffect}},
             Body::kNone),
      Placed("Laser Beam", [](GameObject& p) -> GameObject& { return content::BuildLaserBeam(p, 50.0f); },
             {{"Core", Kind::kMesh}, {"Halo", Kind::kMesh}, {"Stream", Kind::kEffect}, {"Sparks", Kind::kEffect},
              {"Glow", Kind::kEffect}},
             Body::kNone),
      Placed("Lightning", content::BuildLightningBolt, kBolt, Body::kNone),
      Placed("Lightning Flash", content::BuildLightningFlash, {}, Body::kNone),
      Placed("Black Hole", content::BuildBlackHole, kHole, Body::kNone),
      Placed("Hole Entry", [](GameObject& p) -> GameObject& { return content::BuildBlackHoleEntry(p, 2.0f); }, kHole,
             Body::kNone),
      Placed("Hole Exit", [](GameObject& p) -> GameObject& { return content::BuildBlackHoleExit(p, 2.0f); }, exit,
             Body::kNone),
      Placed("Thunderstorm", [area](GameObject& p) -> GameObject& { return content::BuildThunderstorm(p, area, 45.0f); },
             {{"Clouds", Kind::kMesh}, {"Rain", Kind::kEffect}, {"Murk", Kind::kEffect}, {"Sheet Lightning", Kind::kEffect}},
             Body::kNone),
      Placed("Hailstorm", [area](GameObject& p) -> GameObject& { return content::BuildHailstorm(p, area, 45.0f); },
             {{"Clouds", Kind::kMesh}, {"Hail", Kind::kEffect}, {"Murk", Kind::kEffect}, {"Snow", Kind::kEffect}},
             Body::kNone),
      Placed("Earthquake", [area](GameObject& p) -> GameObject& { return content::BuildQuakeEffect(p, area); },
             {{"Ground Dust", Kind::kEffect}, {"Rubble", Kind::kEffect}, {"Haze", Kind::kEffect}}, Body::kNone),
  };
}

// Whether `part` itself draws a mesh.
bool DrawsOwnMesh(const GameObject& part) {
  // Looks at the part's own components and not at its children, so a part may carry meshes below
  // it and still count as drawing none itself.
  const auto* filter = part.GetComponent<platform::MeshFilter>();
  return filter != nullptr && filter->GetMesh() != nullptr && filter->GetMesh()->GetTriangleCount() > 0 &&
         part.GetComponent<platform::MeshRenderer>() != nullptr;
}

// An ASSERT in here leaves this function alone; the caller goes on to the next child, which is why
// each child gets its own trace.
void ExpectKind(const GameObject& part, Kind kind) {
  switch (kind) {
    case Kind::kMesh: {
      ASSERT_TRUE(DrawsOwnMesh(part));
      const platform::Mesh& mesh = *part.GetComponent<platform::MeshFilter>()->GetMesh();
      // The loop reads normals by the same index as positions, so the two must be equally long.
      ASSERT_EQ(mesh.normals.size(), mesh.positions.size());
      // Goes through the indices and not the vertex list, so what is checked is what the triangles
      // use. A normal of zero length or a NaN fails the length test.
      for (const std::uint32_t i : mesh.indices) {
        const Vec3 p = mesh.positions[i];
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << "vertex " << i;
        ASSERT_NEAR(glm::length(mesh.normals[i]), 1.0f, 1e-3f) << "vertex " << i;
      }
      break;
    }
    case Kind::kEffect:
      EXPECT_NE(part.GetComponent<platform::ParticleEffect>(), nullptr);
      EXPECT_FALSE(DrawsOwnMesh(part));
      break;
    case Kind::kStrokes:
      // Without a single stroke the loop below would pass having checked nothing.
      ASSERT_GT(part.GetChildCount(), 0u);
      for (std::size_t i = 0; i < part.GetChildCount(); ++i) {
        EXPECT_NE(part.GetChild(i)->GetComponent<platform::ParticleEffect>(), nullptr) << part.GetChild(i)->GetName();
      }
      break;
    case Kind::kPivot:
      // The pivot has to start empty: what hangs on it later is put there by the trap.
      EXPECT_EQ(part.GetChildCount(), 0u);
      EXPECT_FALSE(DrawsOwnMesh(part));
      break;
  }
}

void ExpectChildren(const GameObject& model, const std::vector<Child>& expected) {
  std::vector<std::string> names;
  for (const Child& child : expected) names.emplace_back(child.name);
  // Comparing the whole list settles count, order and spelling at once. It has to stop here on a
  // mismatch, since the loop below fetches children by index and could run past the last one.
  ASSERT_EQ(test_support::ChildNames(model), names);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    ExpectKind(*model.GetChild(i), expected[i].kind);
  }
}

// A model listed without a body must have none at all; the others need one that is driven by
// physics, with gravity on only for those that fall.
void ExpectBody(const GameObject& model, Body body) {
  const auto* rigid = model.GetComponent<platform::RigidBody>();
  if (body == Body::kNone) {
    EXPECT_EQ(rigid, nullptr);
    return;
  }
  ASSERT_NE(rigid, nullptr);
  EXPECT_FALSE(rigid->IsKinematic());  // its trap only sets its velocity
  EXPECT_EQ(rigid->UsesGravity(), body == Body::kFalls);
  // Drag would eat into the velocity given at launch, and the model would drop short of where a
  // straight flight leads.
  EXPECT_EQ(rigid->GetDrag(), 0.0f);
}

class SkyTrapModelsTest : public test_support::SkyModelsTest, public ::testing::WithParamInterface<ModelCase> {};

TEST_P(SkyTrapModelsTest, HasTheChildrenItsTrapAddressesAndTheBodyItMoves) {
  GameObject& model = GetParam().make(*this);
  ExpectChildren(model, GetParam().children);
  ExpectBody(model, GetParam().body);
  // The flag includes hidden parts, which matters because placed models are built hidden.
  std::vector<platform::Collider*> colliders;
  model.GetComponentsInChildren(colliders, true);
  EXPECT_TRUE(colliders.empty()) << "a collider would be found by the taps and tests that pass through the model";
  // Traps may set the root's scale themselves, so the model's size has to be in its parts and the
  // root must start at 1.
  EXPECT_EQ(model.GetLocalScale(), Vec3(1.0f));
}

TEST_P(SkyTrapModelsTest, PlacedObjectsWaitHiddenAndEveryEffectPlaysWhenShown) {
  GameObject& model = GetParam().make(*this);
  EXPECT_EQ(model.IsActiveSelf(), !GetParam().placed);
  // Hiding first gives a template's copy, which starts active, the same change from hidden to
  // shown that a placed object goes through.
  model.SetActive(false);
  model.SetActive(true);
  const std::vector<platform::ParticleEffect*> effects = EffectsIn(model);
  // A model may do without effects if it draws a mesh, and without a mesh if it has effects, but
  // not without both.
  ASSERT_FALSE(effects.empty() && !test_support::DrawsSomething(model)) << "it shows nothing";
  for (const platform::ParticleEffect* effect : effects) EXPECT_TRUE(effect->IsPlaying()) << effect->GetGameObject().GetName();
  Frames(15);
  // The particles are summed over the whole model after a quarter of a second, so one effect that
  // starts late or has already burnt out does not fail the case.
  std::size_t alive = 0;
  for (const platform::ParticleEffect* effect : effects) alive += effect->GetParticles().size();
  if (!effects.empty()) {
    EXPECT_GT(alive, 0u);
  }
}

TEST_P(SkyTrapModelsTest, ACopyKeepsTheChildrenInOrderAndTheBody) {
  // The source is a freshly built model, hidden if it is a placed one, so the copy is checked for
  // children and body in that state too.
  GameObject& copy = world.Instantiate(GetParam().make(*this), &pool);
  ExpectChildren(copy, GetParam().children);
  ExpectBody(copy, GetParam().body);
}

INSTANTIATE_TEST_SUITE_P(Models, SkyTrapModelsTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ModelCase>& param) {
                           std::string name = param.param.name;
                           // GoogleTest allows no spaces or slashes in a test name, so "Hole
                           // Entry" becomes HoleEntry. What is left must still differ from case to
                           // case. The cast is needed because isalnum is undefined for negative
                           // char values.
                           std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
                           return name;
                         });

TEST(SkyTrapTemplatesTest, EveryPathIsRegisteredAndLoads) {
  platform::World world;
  content::RegisterSkyTrapModels(world.GetResources());
  // The paths the traps load, as they spell them.
  for (const char* path : {"Traps/Meteors Child", "Traps/Lightning FX", "Traps/Black Hole", "Traps/Tornado", "Traps/Ice Ball"}) {
    // The paths are written out here instead of taken from the content constants, so changing a
    // constant without the traps makes this fail.
    EXPECT_NE(world.GetResources().LoadTemplate(path), nullptr) << path;
  }
}

}  // namespace
