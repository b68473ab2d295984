// The small pieces every trap builds on: a pool of copies of a template, an effect restarted at a
// point, and the ground straight below a point.

#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "city/fx_control.hpp"
#include "city/ground_below.hpp"
#include "city/pool.hpp"
#include "city/restart_effect.hpp"
#include "city_fixture.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/render/particle_effect.hpp"

namespace {

using platform::GameObject;
using platform::Vec3;

// --- Pool -------------------------------------------------------------------------------------

class PoolTest : public ::testing::Test {
 protected:
  // Runs after the members below are initialised, so the template already exists here.
  PoolTest() { original.AddComponent<platform::ParticleEffect>(); }
  // Must stay declared before the two references, which are initialised from it in order of
  // declaration.
  platform::World world;
  GameObject& original = world.GetActiveScene().CreateObject("Original");
  GameObject& parent = world.GetActiveScene().CreateObject("Pool");
};

TEST_F(PoolTest, CopiesAreMadeHiddenUnderTheParentAndTakenUntilNoneIsFree) {
  city::Pool<platform::ParticleEffect> pool;
  ASSERT_TRUE(pool.Fill(world, original, &parent, 3));
  ASSERT_EQ(pool.GetCopies().size(), 3u);
  std::set<platform::ParticleEffect*> taken;
  for (platform::ParticleEffect* copy : pool.GetCopies()) {
    // The template itself is never one of the copies, so showing or hiding a copy leaves it alone.
    EXPECT_NE(&copy->GetGameObject(), &original);
    EXPECT_EQ(copy->GetGameObject().GetParent(), &parent);
    EXPECT_FALSE(copy->GetGameObject().IsActiveSelf());
  }
  for (int i = 0; i < 3; ++i) {
    platform::ParticleEffect* copy = pool.Take();
    ASSERT_NE(copy, nullptr) << i;
    EXPECT_FALSE(copy->GetGameObject().IsActiveSelf()) << "handed out hidden, for the taker to place";
    // The pool knows a free copy by its being hidden. Showing each one before the next Take is
    // what makes the three differ; a copy left hidden could be handed out again.
    copy->GetGameObject().SetActive(true);
    taken.insert(copy);
  }
  EXPECT_EQ(taken.size(), 3u) << "a shown copy is out";
  // An exhausted pool gives null and makes no further copy, so takers have to check.
  EXPECT_EQ(pool.Take(), nullptr);

  // The set is ordered by address, so this is an arbitrary one of the three; any would do.
  platform::ParticleEffect& back = **taken.begin();
  // Return is static and needs no pool: hiding the copy is enough to free it. As the only free
  // one, it must be what the next Take gives.
  city::Pool<platform::ParticleEffect>::Return(back);
  EXPECT_FALSE(back.GetGameObject().IsActiveSelf());
  EXPECT_EQ(pool.Take(), &back);
}

TEST_F(PoolTest, ATemplateWithoutTheComponentMakesNothing) {
  city::Pool<platform::BoxCollider> boxes;
  // The template carries a ParticleEffect but no BoxCollider. Fill has to refuse before it leaves
  // anything under the parent, or the count of two below would be off as well.
  EXPECT_FALSE(boxes.Fill(world, original, &parent, 2));
  EXPECT_TRUE(boxes.GetCopies().empty());
  EXPECT_EQ(parent.GetChildCount(), 0u);
  EXPECT_EQ(boxes.Take(), nullptr);

  city::Pool<> objects;  // plain objects: any template will do
  EXPECT_TRUE(objects.Fill(world, original, &parent, 2));
  EXPECT_EQ(parent.GetChildCount(), 2u);
  // Without a component type the pool hands out the objects themselves, beginning with the first
  // one made.
  EXPECT_EQ(objects.Take(), parent.GetChild(0));
}

// --- An effect restarted at a point -----------------------------------------------------------

TEST(RestartEffectTest, AnEffectPlaysFromItsStartAtThePointWhetherItWasShownOrNot) {
  for (const bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "shown and playing" : "hidden");
    platform::World world;
    GameObject& object = world.GetActiveScene().CreateObject("Effect");
    platform::ParticleEffect& effect = object.AddComponent<platform::ParticleEffect>();
    object.SetActive(shown);
    // Ten steps give a shown effect time to emit, so that there are old particles for the restart
    // to clear; a hidden one emits none. The assertion after this confirms both starting states.
    for (int i = 0; i < 10; ++i) world.Step(1.0f / 60.0f);
    ASSERT_EQ(effect.GetParticles().empty(), !shown);

    const Vec3 at{3.0f, 4.0f, 5.0f};
    city::RestartEffectAt(object, at);
    EXPECT_TRUE(object.IsActiveSelf());
    EXPECT_TRUE(platform::Approximately(object.GetPosition(), at));
    EXPECT_TRUE(effect.IsEmitting());
    // Holds because no step has run since the restart; the next one may emit again.
    EXPECT_TRUE(effect.GetParticles().empty()) << "the particles of the last showing are gone";
  }
}

// --- The city: free effects and the ground ------------------------------------------------------

class TrapHelpersCityTest : public test_support::CityTest {};

TEST_F(TrapHelpersCityTest, AnEffectIdPlaysItsFreeCopiesInTurnThenNothing) {
  // Slot 0 is taken to be the list behind kFloorDust. If the ids were reordered, the number of
  // copies counted here would belong to another effect.
  const auto& copies = city::FxControl::ins->_FX[0].fx;
  std::set<GameObject*> played;
  for (std::size_t i = 0; i < copies.size(); ++i) {
    // A different x for each copy shows that every one is placed at its own call's point. No frame
    // runs in the loop, so no copy can finish and become free again.
    const Vec3 at{static_cast<float>(i), 1.0f, 2.0f};
    GameObject* copy = city::PlayEffectAt(city::EffectId::kFloorDust, at);
    ASSERT_NE(copy, nullptr) << i;
    EXPECT_TRUE(copy->IsActiveSelf());
    EXPECT_TRUE(platform::Approximately(copy->GetPosition(), at));
    played.insert(copy);
  }
  EXPECT_EQ(played.size(), copies.size()) << "a playing copy is not taken again";
  EXPECT_EQ(city::PlayEffectAt(city::EffectId::kFloorDust, Vec3(0.0f)), nullptr) << "every copy is playing";
  // The size of the list is one past the last valid id, the nearest value that must be turned away
  // instead of used as an index.
  EXPECT_EQ(city::PlayEffectAt(static_cast<city::EffectId>(city::FxControl::ins->_FX.size()), Vec3(0.0f)), nullptr)
      << "an unknown effect";
}

TEST_F(TrapHelpersCityTest, TheGroundBelowIsTheFirstSurfaceThatCanBeLandedOn) {
  // A box over open ground, on a layer that cannot be landed on or on one that can.
  const Vec3 open{-100.0f, 0.0f, 30.0f};
  GameObject& box = world.GetActiveScene().CreateObject("Box");
  box.SetPosition(open + Vec3(0.0f, 5.0f, 0.0f));
  // One unit high and centred at height 5, so its top lies at 5.5: the ground expected when the
  // box can be landed on. Otherwise the search passes through it to the street at 0.
  box.AddComponent<platform::BoxCollider>(Vec3(1.0f));
  const Vec3 building = Building(0, 0).GetGameObject().GetPosition();
  const struct {
    const char* what;
    Vec3 from;
    int boxLayer;
    bool found;
    // The tower's case is loose on purpose of range: its roof, at three floor heights, lies
    // between the bounds of two and four.
    float lowest;  // the ground's height lies between these
    float highest;
  } cases[] = {
      {"open ground", open + Vec3(0.0f, 10.0f, 0.0f), base::layers::kFragmentsIn, true, -0.01f, 0.01f},
      {"a loose fragment", open + Vec3(0.0f, 10.0f, 0.0f), base::layers::kFragmentsOut, true, 5.49f, 5.51f},
      {"a building's top floor", building + Vec3(0.0f, 30.0f, 0.0f), base::layers::kFragmentsIn, true,
       2.0f * kFloorHeight, 4.0f * kFloorHeight},
      {"past the edge of the map", Vec3(500.0f, 10.0f, 0.0f), base::layers::kFragmentsIn, false, 0.0f, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The same box serves every case; only its layer decides whether it counts as ground.
    box.SetLayer(c.boxLayer);
    Frames(1);
    const std::optional<Vec3> ground = city::GroundBelow(world, c.from);
    ASSERT_EQ(ground.has_value(), c.found);
    // Past the edge of the map there is no ground, so that case ends here and its two heights are
    // never read.
    if (!ground) continue;
    EXPECT_GE(ground->y, c.lowest);
    EXPECT_LE(ground->y, c.highest);
    EXPECT_FLOAT_EQ(ground->x, c.from.x) << "straight down";
    EXPECT_FLOAT_EQ(ground->z, c.from.z);
  }
}

}  // namespace
