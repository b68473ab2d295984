// A line of sight meets the city where the player sees it: on a tower's glass, which has no
// collider, not on the slab metres inside.

#include <gtest/gtest.h>

#include "city/surface_ray.hpp"
#include "city_fixture.hpp"
#include "platform/core/game_object.hpp"

namespace {

using platform::Vec3;

class SurfaceRayTest : public test_support::CityTest {
 protected:
  static constexpr std::uint32_t kFloors = 1u << base::layers::kFloors;
  static constexpr std::uint32_t kGround = 1u;
  // The fixture's towers stand 6 by 6 on their feet; curtain glass stands this far in from the
  // slab's edge.
  static constexpr float kHalf = 3.0f;
  static constexpr float kGlassInset = 0.15f;
};

TEST_F(SurfaceRayTest, ARayMeetsTheNearestOfTheGlassAndTheColliders) {
  const Vec3 foot = Building(0, 0).GetGameObject().GetPosition();
  // Half way up floor 1, between its slab and the one above: only glass lies there.
  const float glassHeight = kFloorHeight + 0.5f * kFloorHeight;
  const float roof = 3.0f * kFloorHeight;
  const struct {
    const char* what;
    Vec3 from;
    Vec3 direction;
    std::uint32_t mask;
    int hiddenGlass;  // a floor whose glass is hidden, or -1
    bool found;
    Vec3 point;
    Vec3 normal;
  } cases[] = {
      {"the front glass", foot + Vec3(0.0f, glassHeight, -30.0f), {0.0f, 0.0f, 1.0f}, kFloors, -1, true,
       foot + Vec3(0.0f, glassHeight, kGlassInset - kHalf), {0.0f, 0.0f, -1.0f}},
      {"the side glass, slantwise", foot + Vec3(-20.0f, glassHeight + 2.0f, 1.0f), glm::normalize(Vec3(20.0f, -2.0f, 0.0f)),
       kFloors, -1, true, foot + Vec3(kGlassInset - kHalf, glassHeight + 2.0f - 0.1f * (20.0f - kHalf + kGlassInset), 1.0f),
       {-1.0f, 0.0f, 0.0f}},
      {"the roof, nearer than the glass under it", foot + Vec3(1.0f, 30.0f, 1.0f), {0.0f, -1.0f, 0.0f}, kFloors, -1, true,
       foot + Vec3(1.0f, roof, 1.0f), {0.0f, 1.0f, 0.0f}},
      {"glass that is hidden", foot + Vec3(0.0f, glassHeight, -30.0f), {0.0f, 0.0f, 1.0f}, kFloors, 1, false, {}, {}},
      {"a mask without the floors", foot + Vec3(0.0f, glassHeight, -30.0f), {0.0f, 0.0f, 1.0f}, kGround, -1, false, {}, {}},
      {"the gap between two towers", foot + Vec3(10.0f, glassHeight, -30.0f), {0.0f, 0.0f, 1.0f}, kFloors, -1, false, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::GameObject* hidden = c.hiddenGlass < 0 ? nullptr : Floor(0, 0, c.hiddenGlass)._Window;
    if (hidden != nullptr) hidden->SetActive(false);
    platform::RaycastHit hit;
    const bool found = city::RaycastSurface(physics, c.from, c.direction, hit, platform::PhysicsWorld::kUnlimited, c.mask);
    if (hidden != nullptr) hidden->SetActive(true);
    ASSERT_EQ(found, c.found);
    if (!found) continue;
    // The physics' hulls carry a collision margin of about a centimetre.
    EXPECT_LT(glm::distance(hit.point, c.point), 0.02f);
    EXPECT_LT(glm::distance(hit.normal, c.normal), 1e-3f);
    EXPECT_NEAR(hit.distance, glm::distance(c.from, c.point), 0.02f);
    EXPECT_NE(hit.object, nullptr);
  }
}

TEST_F(SurfaceRayTest, GlassIsMetInItsFloorsFrameWithTheFloorAsWhatWasHit) {
  // The physics alone passes through the glass of floor 1 and on through the tower.
  const Vec3 foot = Building(0, 0).GetGameObject().GetPosition();
  const Vec3 from = foot + Vec3(0.0f, 1.5f * kFloorHeight, -30.0f);
  platform::RaycastHit slab;
  EXPECT_FALSE(physics.Raycast(from, {0.0f, 0.0f, 1.0f}, slab, platform::PhysicsWorld::kUnlimited, kFloors))
      << "the fixture's floors collide only where their slabs are";

  // Turned a quarter round, the tower shows the same face square on; the ray meets floor 1.
  city::FloorControl& floor = Floor(0, 0, 1);
  Building(0, 0).GetGameObject().SetEuler({0.0f, 90.0f, 0.0f});
  platform::RaycastHit hit;
  ASSERT_TRUE(city::RaycastFacade(floor, from, {0.0f, 0.0f, 1.0f}, platform::PhysicsWorld::kUnlimited, hit));
  EXPECT_LT(glm::distance(hit.point, foot + Vec3(0.0f, 1.5f * kFloorHeight, kGlassInset - kHalf)), 1e-3f);
  EXPECT_LT(glm::distance(hit.normal, Vec3(0.0f, 0.0f, -1.0f)), 1e-3f);
  EXPECT_EQ(hit.object, floor.GetHolder());
  EXPECT_EQ(hit.body, floor._Body);
  EXPECT_FALSE(city::RaycastFacade(floor, from, {0.0f, 0.0f, 1.0f}, 5.0f, hit)) << "out of reach";
  EXPECT_FALSE(city::RaycastFacade(floor, foot + Vec3(0.0f, 1.5f * kFloorHeight, 0.0f), {0.0f, 0.0f, 1.0f},
                                   platform::PhysicsWorld::kUnlimited, hit))
      << "from inside the tower";
  floor._ActivePhysics = true;
  EXPECT_FALSE(city::RaycastFacade(floor, from, {0.0f, 0.0f, 1.0f}, platform::PhysicsWorld::kUnlimited, hit))
      << "a falling floor has no glass";
}

}  // namespace
