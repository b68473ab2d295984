// Dust where falling floors land: a floor that comes down from a height raises a puff where it
// lands, its settling afterwards raises none, and however many land in one frame only a few puffs
// go up.

#include "city/floor_landing.hpp"

#include <gtest/gtest.h>

#include "base/data.hpp"
#include "city/city_fixture.hpp"
#include "city/explosion_control.hpp"
#include "city/fx_control.hpp"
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
