// The city benchmark's bare world: it must hold the bodies the game's physics holds, awake where
// the game's are, as a blast turns fragments loose and brings floors down, as fragments are
// switched off and as the map is reloaded; otherwise its timings compare unlike with unlike.

#include "bench/scene_mirror.hpp"

#include "city/building_control.hpp"
#include "city/explosion_control.hpp"
#include "city_fixture.hpp"

namespace {

using destroy::bench::SceneMirror;

class SceneMirrorTest : public test_support::CityTest {
 protected:
  void ExpectSameBodies(const char* when) {
    mirror.Sync();
    EXPECT_EQ(mirror.GetBodyCount(), physics.GetCounters().bodies) << when;
    EXPECT_EQ(mirror.GetAwakeCount(), physics.GetCounters().awakeBodies) << when;
  }

  SceneMirror mirror{world};
};

TEST_F(SceneMirrorTest, HoldsTheIntactCityAndItsStreet) {
  ExpectSameBodies("intact");
  EXPECT_GT(mirror.GetBodyCount(), 0u);
  EXPECT_GT(mirror.GetStaticCount(), 0u) << "the street's slabs";
}

TEST_F(SceneMirrorTest, FollowsABlastThroughTheFallAndTheBareWorldSteps) {
  ExpectSameBodies("before the blast");
  city::ExplosionControl::ins->Explode(SlabOf(0, 0, 1), 4.0f, 300.0f, 0, true);
  Frames(2);
  ExpectSameBodies("while the debris flies");
  EXPECT_GT(mirror.GetAwakeCount(), 0u) << "loose fragments and falling floors";
  for (int i = 0; i < 30; ++i) {
    mirror.Step(kStep);
    world.Step(kStep);
    ExpectSameBodies("frame by frame");
  }
}

TEST_F(SceneMirrorTest, TakesTheGamesSleepingAsItIs) {
  city::ExplosionControl::ins->Explode(SlabOf(0, 0, 1), 4.0f, 300.0f, 0, true);
  Frames(2);
  ExpectSameBodies("while the debris flies");
  const std::size_t flying = mirror.GetAwakeCount();
  Seconds(6.0f);  // the game's debris comes to rest and sleeps; the bare world is not stepped
  ASSERT_LT(physics.GetCounters().awakeBodies, flying);
  ExpectSameBodies("at rest");
}

TEST_F(SceneMirrorTest, LetsSwitchedOffFragmentsGoAndTakesThemBackAtReload) {
  ExpectSameBodies("before");
  const std::size_t before = mirror.GetBodyCount();
  city::BuildingControl& building = Building(0, 0);
  building.AddActiveFalse(*Floor(0, 0, 2)._Fragments.front());
  Frames(1);
  ExpectSameBodies("one fragment switched off");
  EXPECT_EQ(mirror.GetBodyCount(), before - 1);

  building.Reload();
  Frames(2);
  ExpectSameBodies("after the reload");
  EXPECT_EQ(mirror.GetBodyCount(), before);
}

}  // namespace
