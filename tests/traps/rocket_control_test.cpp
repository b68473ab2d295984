/*
 * Fires the rockets of a RocketControl trap built by the game's own content code, then checks
 * their flight, their blast and their withdrawal. Each test sets its values, calls Start, presses
 * the ground to fire, and reads the trap's fields and the rocket objects directly. The slots of
 * _Rockets, the headings in _Directions and the _CanCreate flag are the state that links one press
 * to the next.
 */
#include "traps/rocket_control.hpp"

#include <gtest/gtest.h>

#include "platform/physics/rigid_body.hpp"
#include "support/built_trap_fixture.hpp"

namespace traps {
namespace {

using platform::GameObject;
using platform::Vec3;
using test_support::TrapGame;

/// The rockets as the game builds them, on the fixture's trap (0, 1), fired from the camera's
/// anchor 5 below the camera, straight down at the ground, at kSpeed.
struct RocketGame : test_support::BuiltTrap<RocketControl> {
  static constexpr float kSpeed = 10.0f;

  explicit RocketGame(std::size_t pool = 3) : BuiltTrap("RocketControl", content::BuildRocketControl, 0, 1, {0.0f, 0.0f, 5.0f}) {
    trap._Rockets.assign(pool, nullptr);
    // Both ranges are collapsed to one value, so nothing drawn between them can differ from run to
    // run.
    trap._LimitX = {0.0f, 0.0f};
    trap._LimitY = {0.0f, 0.0f};
    trap._ShootForce = kSpeed;
  }
  [[nodiscard]] int InFlight() const {
    int flying = 0;
    for (std::size_t i = 0; i < trap._Rockets.size(); ++i) flying += trap.InFlight(i) ? 1 : 0;
    return flying;
  }
  /// Waits out the cooldown at the game's frame rate.
  void WaitCooldown() {
    while (!trap._CanCreate) StepFine();
  }
};

TEST(RocketControlTest, SeveralRocketsFlyAtOnceAndATapWithAllInTheAirFiresNothing) {
  RocketGame g;
  // Index 1 because the fixture's trap is (0, 1); a quarter second keeps the waits between shots
  // short.
  g.Bar().cooldown[1] = 0.25f;
  g.Start();
  const Vec3 targets[] = {{-3.0f, 0.0f, 2.0f}, {4.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 3.0f}};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    g.PressGround(targets[k]);
    EXPECT_EQ(g.InFlight(), k + 1);
    // No rocket comes back during the loop, so press k is expected to fill slot k.
    const GameObject& rocket = *g.trap._Rockets[static_cast<std::size_t>(k)];
    const Vec3 heading = platform::Normalize(g.trap._Directions[static_cast<std::size_t>(k)]);
    // A dot product of 0.9999 allows the heading to be about 0.8 degrees off the line from the
    // anchor to the target.
    EXPECT_GT(glm::dot(heading, platform::Normalize(targets[k] - g.anchor.GetPosition())), 0.9999f);
    EXPECT_GT(glm::dot(rocket.GetForward(), heading), 0.99999f);
    EXPECT_LT(glm::distance(rocket.GetComponent<platform::RigidBody>()->GetVelocity(), heading * RocketGame::kSpeed), 1e-3f);
    EXPECT_TRUE(rocket.GetChild(1)->IsActiveSelf()) << "its trail";
    EXPECT_EQ(g.UsePoints(), static_cast<float>(k + 1));
    g.WaitCooldown();
  }
  // The last wait has already ended the cooldown, so it is the empty pool that refuses this tap,
  // and the refusal must not start a new cooldown.
  g.PressGround(Vec3(0.0f));
  EXPECT_EQ(g.InFlight(), 3);
  EXPECT_EQ(g.UsePoints(), 3.0f) << "nothing fired, nothing counted";
  EXPECT_TRUE(g.trap._CanCreate);
}

TEST(RocketControlTest, ARocketGoesOffAtThePointAheadWhenItIsWithinItsHitDistance) {
  const struct {
    float height;  // above the ground, straight above the target
    bool goesOff;
  } cases[] = {{5.0f, true}, {5.01f, false}, {3.0f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "height " << c.height);
    RocketGame g;
    g.Start();
    g.trap._DistanceHit = 5.0f;
    g.trap._ExplodeRadius = 1.0f;
    // Only 0.2 above the target, this probe is inside a blast of radius 1 on the ground but 4.8
    // away from a rocket at height 5.
    GameObject& below = g.t.MakeProbe({0.0f, 0.2f, 0.0f});
    GameObject& beside = g.t.MakeProbe({0.0f, c.height, 1.5f});
    g.PressGround(Vec3(0.0f));
    GameObject& rocket = *g.trap._Rockets[0];
    auto& body = *rocket.GetComponent<platform::RigidBody>();
    body.SetVelocity(Vec3(0.0f));  // held where it is put
    // Only the position changes: the rocket still faces straight down, so the ground ahead is
    // exactly c.height away, and 5.0 against a hit distance of 5.0 counts as within.
    rocket.SetPosition({0.0f, c.height, 0.0f});
    g.StepFine();
    EXPECT_EQ(!g.trap.InFlight(0), c.goesOff);
    // The blast is centred on the ground ahead, not on the rocket.
    EXPECT_EQ(TrapGame::TakeBlast(below), c.goesOff);
    EXPECT_FALSE(TrapGame::TakeBlast(beside));
    if (c.goesOff) {
      EXPECT_TRUE(rocket.GetChild(1)->IsActiveSelf()) << "the trail is left to fade";
      EXPECT_EQ(body.GetVelocity(), Vec3(0.0f));
    }
  }
}

TEST(RocketControlTest, ARocketStrayingOutOfRangeWithdrawsEveryRocketAndEndsTheCooldown) {
  RocketGame g;
  g.Bar().cooldown[1] = 0.25f;
  g.Start();
  g.PressGround({-3.0f, 0.0f, 2.0f});
  g.WaitCooldown();
  g.PressGround({3.0f, 0.0f, -2.0f});
  ASSERT_EQ(g.InFlight(), 2);
  // The second shot's cooldown must still be running here, or finding _CanCreate true after the
  // withdrawal would prove nothing.
  ASSERT_FALSE(g.trap._CanCreate);
  // Only slot 1 is moved out of range; the rocket in slot 0 has to be withdrawn along with it.
  g.trap._Rockets[1]->SetPosition({0.0f, 40.0f, 501.0f});
  g.StepFine();
  EXPECT_EQ(g.InFlight(), 0);
  EXPECT_TRUE(g.trap._CanCreate);
  for (const GameObject* rocket : g.trap._Rockets) {
    EXPECT_FALSE(rocket->GetChild(1)->IsActiveSelf());
    EXPECT_EQ(rocket->GetParent(), &g.trap.GetGameObject());
    EXPECT_EQ(rocket->GetComponent<platform::RigidBody>()->GetVelocity(), Vec3(0.0f));
  }
  // There is no WaitCooldown before this press, so it fires only if the withdrawal really ended
  // the cooldown.
  g.PressGround(Vec3(0.0f));
  EXPECT_EQ(g.InFlight(), 1) << "fires again at once";
}

}  // namespace
}  // namespace traps
