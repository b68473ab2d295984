// What falling floors do where they land: a floor that comes down from a height raises a puff
// where it lands, its settling afterwards raises none, and however many land in one frame only a
// few puffs go up; a whole floor that comes down from several storeys onto the street or onto
// another floor breaks apart and its pieces come to rest while the floors riding on it fall on,
// one that falls a storey stays whole, and only so many break in one frame and a second.

#include "city/floor_landing.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "base/data.hpp"
#include "city/city_fixture.hpp"
#include "city/explosion_control.hpp"
#include "city/fx_control.hpp"
#include "platform/physics/mesh_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_effect.hpp"

namespace {

using platform::Vec3;

class FloorLandingTest : public test_support::CityTest {
 protected:
  // Landing puffs now playing, and the lowest of them.
  int Puffs(float* lowest = nullptr) {
    int count = 0;
    for (platform::GameObject* copy : city::FxControl::ins->_FX[static_cast<std::size_t>(city::EffectId::kLandingDust)].fx) {
      if (copy == nullptr || !copy->IsActiveSelf() || !copy->GetComponent<platform::ParticleEffect>()->IsPlaying()) continue;
      if (lowest != nullptr && (count == 0 || copy->GetPosition().y < *lowest)) *lowest = copy->GetPosition().y;
      ++count;
    }
    return count;
  }
};

TEST_F(FloorLandingTest, AFloorThatFallsAStoreyRaisesDustWhereItLands) {
  // The ground floor vanishes whole, so the two above drop a storey onto the street.
  base::Data::ins->FragmentInactiveRatio = 100.0f;
  city::ExplosionControl::ins->Explode(SlabOf(0, 0, 0), 2.8f, 0.0f, 0, true);
  ASSERT_TRUE(Floor(0, 0, 1)._ActivePhysics);
  Seconds(1.5f);
  float lowest = 0.0f;
  EXPECT_GT(Puffs(&lowest), 0) << "no dust where the floors landed";
  EXPECT_LT(lowest, kFloorHeight) << "the dust rises at the ground, where the floor came down";
  for (int k : {1, 2}) {
    const city::FloorControl& floor = Floor(0, 0, k);
    EXPECT_FALSE(floor._Destroyed) << "floor " << k << " broke where it landed";
    EXPECT_EQ(floor.GetHolder()->GetChildCount(), floor._Fragments.size()) << "floor " << k;
  }
}

TEST_F(FloorLandingTest, AWholeFloorThatFallsSeveralStoreysBreaksWhereItLandsAndItsPiecesComeToRest) {
  // A tower loses its lowest floors whole; each floor above drops onto the street or onto the
  // floor that reached it first, farther the higher it stood.
  const struct {
    const char* what;
    int map;
    std::vector<int> lost;
    std::vector<int> broken;
  } cases[] = {
      {"map 0, its floors fall a storey or two: every one lands whole", 0, {0}, {}},
      {"two storeys onto the street, lands whole; the top comes down on it and breaks", 1, {0, 1}, {3}},
      {"three storeys onto the street: breaks", 1, {0, 1, 2}, {3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Maps().LoadMap(c.map);
    Seconds(1.0f);
    base::Data::ins->FragmentInactiveRatio = 100.0f;
    for (int k : c.lost) city::ExplosionControl::ins->Explode(SlabOf(c.map, 0, k), 2.8f, 0.0f, 0, true);
    base::Data::ins->FragmentInactiveRatio = 0.0f;
    for (int k : c.lost) ASSERT_EQ(Floor(c.map, 0, k).GetHolder()->GetChildCount(), 0u) << "floor " << k << " is not gone";
    const int before = city::FloorLanding::ins->GetBroken();
    Seconds(2.5f);
    EXPECT_EQ(city::FloorLanding::ins->GetBroken() - before, static_cast<int>(c.broken.size()));
    const int floors = static_cast<int>(Building(c.map, 0)._FloorControl.size());
    for (int k = c.lost.back() + 1; k < floors; ++k) {
      const city::FloorControl& floor = Floor(c.map, 0, k);
      const bool broke = std::find(c.broken.begin(), c.broken.end(), k) != c.broken.end();
      EXPECT_EQ(floor._Destroyed, broke) << "floor " << k;
      EXPECT_EQ(floor._Collider->IsEnabled(), !broke) << "floor " << k;
    }
    // The pieces settle and join the building's resting debris within a few debris passes.
    Seconds(6.0f);
    for (int k : c.broken) {
      for (const platform::GameObject* fragment : Floor(c.map, 0, k)._Fragments) {
        EXPECT_TRUE(fragment->IsActiveSelf()) << "a piece of broken floor " << k << " vanished";
        EXPECT_EQ(fragment->GetComponent<city::FragmentControl>()->status, city::FragmentStatus::kAtRest)
            << "a piece of broken floor " << k << " is not at rest";
      }
    }
  }
}

TEST_F(FloorLandingTest, OnlyAWholeFloorComingDownHardOntoWhatIsBelowBreaksAndOnlyAFewAFrame) {
  city::FloorLanding& landing = *city::FloorLanding::ins;
  const Vec3 up{0.0f, 1.0f, 0.0f};
  const float hard = 1.5f * landing._BreakSpeed;
  const struct {
    const char* what;
    Vec3 normal;
    Vec3 velocity;
    bool cut;
    bool breaks;
  } cases[] = {
      {"down onto the street, hard", up, {0.0f, -hard, 0.0f}, false, true},
      {"down at a slant, hard", up, {0.5f * hard, -hard, 0.0f}, false, true},
      {"down, at a storey's speed", up, {0.0f, -0.8f * landing._BreakSpeed, 0.0f}, false, false},
      {"hit from below by one that landed on it", -up, {0.0f, hard, 0.0f}, false, false},
      {"sliding into a wall, fast", {1.0f, 0.0f, 0.0f}, {-hard, 0.0f, 0.0f}, false, false},
      {"cut into by a blast before", up, {0.0f, -hard, 0.0f}, true, false},
  };
  int floor = 0;
  for (const auto& c : cases) {
    Frames(1);
    city::FloorControl& target = Floor(0, floor / 3, floor % 3);
    ++floor;
    if (c.cut) city::ExplosionControl::ins->Explode(target._Fragments.front()->GetPosition(), 0.05f, 0.0f, -1, true);
    ASSERT_EQ(target.GetHolder()->GetChildCount() < target._Fragments.size(), c.cut) << c.what;
    EXPECT_EQ(landing.Break(target, c.normal, c.velocity), c.breaks) << c.what;
    EXPECT_EQ(target._Destroyed, c.breaks) << c.what;
  }
  // Map 1's four floors, all whole, land hard in one frame once the ration has filled up: only a
  // few break.
  Maps().LoadMap(1);
  Seconds(static_cast<float>(landing._BreaksPerFrame) / landing._BreaksPerSecond);
  int broken = 0;
  for (int k = 0; k < 4; ++k) broken += landing.Break(Floor(1, 0, k), up, {0.0f, -hard, 0.0f}) ? 1 : 0;
  EXPECT_EQ(broken, landing._BreaksPerFrame) << "breaks in one frame";
  // Whole again, they break no faster than the ration fills.
  Maps().LoadMap(1);
  Frames(8);
  EXPECT_FALSE(landing.Break(Floor(1, 0, 0), up, {0.0f, -hard, 0.0f})) << "the ration is spent";
  Seconds(1.0f / landing._BreaksPerSecond);
  EXPECT_TRUE(landing.Break(Floor(1, 0, 0), up, {0.0f, -hard, 0.0f})) << "the ration filled at its rate";
}

TEST_F(FloorLandingTest, TheFloorsRidingOnAFloorThatBreaksFallOnThroughItsSpace) {
  // Floors 1 and 2 turn physical, whole and still; floor 1 comes down hard and breaks.
  city::FloorLanding& landing = *city::FloorLanding::ins;
  Building(0, 0).UnlockPhysicUpperFloors(0);
  const float hard = 1.5f * landing._BreakSpeed;
  ASSERT_TRUE(landing.Break(Floor(0, 0, 1), {0.0f, 1.0f, 0.0f}, {0.0f, -hard, 0.0f}));
  EXPECT_LE(Floor(0, 0, 2)._Body->GetVelocity().y, -landing._CrushKeep * hard + 1e-3f) << "the floor above stopped with it";
  EXPECT_TRUE(Floor(0, 0, 0)._Body->IsKinematic()) << "the floor below it stands";
}

TEST_F(FloorLandingTest, AFloorThatDropsOntoTheOneBelowRaisesDustThereAndNoneOnceItSettles) {
  // The top floor turns physical and drops onto the slab of the floor below, which stands.
  city::ExplosionControl::ins->Explode(SlabOf(0, 0, 2) + Vec3(2.5f, 0.0f, 2.5f), 0.5f, 0.0f, 0, true);
  ASSERT_TRUE(Floor(0, 0, 2)._ActivePhysics);
  ASSERT_FALSE(Floor(0, 0, 1)._ActivePhysics);
  Seconds(1.0f);
  float lowest = 0.0f;
  EXPECT_GT(Puffs(&lowest), 0);
  EXPECT_GT(lowest, kFloorHeight - 0.5f) << "the dust rises on the floor below, not on the street";
  // Long after the first puffs have blown away, its settling has raised no more.
  Seconds(5.0f);
  EXPECT_EQ(Puffs(), 0);
}

TEST_F(FloorLandingTest, OnlyAHardLandingRaisesAPuffAndOnlyAFewAFrame) {
  city::FloorLanding& dust = *city::FloorLanding::ins;
  const Vec3 up{0.0f, 1.0f, 0.0f};
  const float hard = 2.0f * dust._DustSpeed;
  const struct {
    const char* what;
    Vec3 velocity;
    bool puff;
  } cases[] = {
      {"straight down, hard", {0.0f, -hard, 0.0f}, true},
      {"down at a slant, hard", {hard, -hard, 0.0f}, true},
      {"down, gently", {0.0f, -0.5f * dust._DustSpeed, 0.0f}, false},
      {"sliding along, fast", {hard, 0.0f, hard}, false},
  };
  for (const auto& c : cases) {
    Frames(1);
    EXPECT_EQ(dust.Dust({-60.0f, 0.0f, 12.0f}, up, c.velocity), c.puff) << c.what;
  }
  Frames(1);
  int raised = 0;
  for (int i = 0; i < dust._PerFrame + 3; ++i) raised += dust.Dust({-60.0f, 0.0f, 12.0f}, up, {0.0f, -hard, 0.0f}) ? 1 : 0;
  EXPECT_EQ(raised, dust._PerFrame) << "puffs in one frame";
  Frames(1);
  EXPECT_TRUE(dust.Dust({-60.0f, 0.0f, 12.0f}, up, {0.0f, -hard, 0.0f})) << "a new frame has puffs again";
}

}  // namespace
