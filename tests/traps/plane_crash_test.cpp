/*
 * Launches airliners from a pool, by taps, by direct calls and by going home, and checks where
 * they start, where they aim, what they score and how they return. CrashGame owns the world and
 * leaves trap (1, 1) armed with no plane in the air; a test then launches and steps frames until a
 * plane bursts, strays too far or is reset. PlaneCrash picks the plane, start and aim, while
 * PlaneTrap holds the state of one plane's burst. Both share the bar, shop and score summary of
 * the one TrapGame, so a fresh CrashGame is made wherever a score must begin at zero.
 */
#include "traps/plane_crash.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "city/building_control.hpp"
#include "city/floor_control.hpp"
#include "content/models/trap_plane_model.hpp"
#include "content/paint.hpp"
#include "content/scenes/building_builder.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/ui/image.hpp"
#include "progress/tally.hpp"
#include "support/trap_fixture.hpp"
#include "traps/plane_trap.hpp"

namespace traps {
namespace {

using platform::GameObject;
using platform::Vec3;
using progress::UseEventName;
using test_support::TrapGame;

/// The plane crash in the trap game on trap (1, 1), armed: a pool of airliners set out from an
/// anchor 5 below the camera (which looks straight down at the ground) and fly at kSpeed.
struct CrashGame {
  static constexpr float kSpeed = 20.0f;
  static constexpr float kAnchorAhead = 5.0f;
  static constexpr int kType = 1;
  static constexpr int kId = 1;

  TrapGame t;
  // A child of the camera, so its local z runs along the view: 5 ahead of a camera looking
  // straight down is 5 lower in the world.
  GameObject& anchor = t.camera.GetGameObject().CreateChild("Anchor");
  GameObject& root = t.world.GetActiveScene().CreateObject("Plane Crash");
  PlaneTrap& first = content::BuildTrapPlane(root, content::TrapPlaneKind::kAirliner).AddComponent<PlaneTrap>();
  PlaneCrash& crash = root.AddComponent<PlaneCrash>();
  /// Whether the start of the scene sent a plane at the home city.
  bool stagedAtStart = false;

  explicit CrashGame(int pool = 2, bool dontPlusSummary = true, Vec3 home = {-4.0f, 3.0f, 2.0f}) {
    // The distance is measured from (-50, 0, 0), as the straying test shows. A start near (0, 45,
    // 0) is about 67 from there, so ordinary flights end on the ground well inside the limit.
    t.data.DistanceTrapOFF = 150.0f;
    anchor.SetLocalPosition({0.0f, 0.0f, kAnchorAhead});
    root.SetPosition(home);
    first._ExplodeRadius = 3.0f;
    first._ExplodeForce = 50.0f;
    first._TimeResetAfterExplode = 2.0f;
    first._DontPlusSummary = dontPlusSummary;
    crash._Type = kType;
    crash._ID = kId;
    // Just the first slot gets a plane here; the others start null and must be filled during the
    // first frame, because ShownCount dereferences each slot straight after it.
    crash._Planes.assign(static_cast<std::size_t>(pool), nullptr);
    crash._Planes[0] = &first;
    crash._LimitX = {-2.0f, 2.0f};
    crash._LimitY = {-1.0f, 0.0f};
    SetSpeed(kSpeed);
    // The scene's start happens in this frame, so the home position, the limits and the launch
    // force have to be set before it for the staged plane to use them.
    t.Step();
    stagedAtStart = ShownCount() == 1;
    crash.ResetALL();
    // The bar's reset arms trap (0, 0), so it has to come before the selection of this trap, not
    // after.
    t.game.bar.ResetALL();  // the level starts
    t.game.shop.TrialTrap(kType, kId);
    t.game.bar.Select(kType, kId);
  }

  // A force acting for one fixed step changes the speed of a body of mass 1 by force times step.
  // Dividing by the step cancels it: for a step of 0.02, a speed of 20 needs a force of 1000.
  // Planes already flying keep their speed; the new value counts from the next launch.
  void SetSpeed(float speed) { crash._ForceShoot = speed / t.world.GetClock().GetFixedDeltaTime(); }
  PlaneTrap& Plane(std::size_t i) const { return *crash._Planes[i]; }
  GameObject& PlaneObject(std::size_t i) const { return Plane(i).GetGameObject(); }
  // Counts burst planes too, as a wreck stays active until its reset time has passed.
  [[nodiscard]] int ShownCount() const {
    const auto shown = [](const PlaneTrap* plane) { return plane->GetGameObject().IsActiveSelf(); };
    return static_cast<int>(std::count_if(crash._Planes.begin(), crash._Planes.end(), shown));
  }
  SelectUI& Bar() { return t.game.bar._UI[kType]; }
  [[nodiscard]] float UsePoints() const { return t.game.summary._Amount[3]; }
  [[nodiscard]] float PlanesDown() const { return t.game.summary._Amount[2]; }
  /// Runs frames until plane `i` has burst; false when it has not within `frames`.
  bool StepUntilBurst(std::size_t i, int frames = 40) {
    // The flag is tested before each step, so a plane that has already burst costs no frame, and
    // the return value reads it again after the last step allowed.
    for (int k = 0; k < frames && !Plane(i)._Destroyed; ++k) t.Step();
    return Plane(i)._Destroyed;
  }
};

/// The point the plane's nose is aimed at on the level y = `height`.
Vec3 AimAtHeight(const GameObject& plane, float height) {
  // Follows the nose line until its y equals the height. From y = 45 with forward (0.6, -0.8, 0)
  // and height 3 the factor is (3 - 45) / -0.8 = 52.5, which moves x by 31.5. The plane must not
  // be level, since forward.y is the divisor.
  const Vec3 forward = plane.GetForward();
  return plane.GetPosition() + forward * ((height - plane.GetPosition().y) / forward.y);
}

/// Expects the plane to have set out from within the crash's start limits around the anchor.
void ExpectStartNearAnchor(const CrashGame& g, const GameObject& plane) {
  // The offset is in world axes, where y is the viewing direction of the camera. Call this before
  // the plane has flown: a frame at kSpeed covers 5 units, far more than the 1 unit of room in y.
  const Vec3 offset = plane.GetPosition() - g.anchor.GetPosition();
  EXPECT_GE(offset.x, g.crash._LimitX[0] - 1e-4f);
  EXPECT_LE(offset.x, g.crash._LimitX[1] + 1e-4f);
  EXPECT_GE(offset.y, g.crash._LimitY[0] - 1e-4f);
  EXPECT_LE(offset.y, g.crash._LimitY[1] + 1e-4f);
  EXPECT_NEAR(offset.z, 0.0f, 1e-4f);
}

/// A tower of three floors of 3 standing on the ground around the origin, set up for play.
city::BuildingControl& BuildTower(TrapGame& t) {
  t.data.FloorMass = 60.0f;
  t.data.FragmentsProcessingRate = 1.0f;
  t.data.FloorOffHeigh = -4.0f;
  t.data.MagnitudeLevel = 0.4f;
  content::BuildingLayout layout;
  layout.position = {0.0f, 0.0f, 0.0f};
  layout.footprint = {6.0f, 6.0f};
  layout.floors = 3;
  layout.floorHeight = 3.0f;
  layout.color = {0.8f, 0.5f, 0.3f};
  layout.facade = content::FacadeStyle::kCurtain;
  layout.seed = 7;
  content::BuildingLook look;
  // Equal bounds fix the number of fragments, and together with the fixed seed they keep the tower
  // the same from run to run.
  look.floors.minFragments = look.floors.maxFragments = 4;
  look.curtainGlass = content::MakePaint("Glass", {0.3f, 0.4f, 0.5f});
  look.panes = content::MakePaint("Panes", {0.2f, 0.3f, 0.4f});
  GameObject& city = t.world.GetActiveScene().CreateObject("City");
  GameObject& object = content::BuildBuilding(city, layout, content::CutBuilding(layout, look.floors), look);
  object.SetActive(true);
  auto& building = *object.GetComponent<city::BuildingControl>();
  t.Step();
  building.SetupALL();
  return building;
}

TEST(PlaneCrashTest, ATapSendsOnePlaneFromNearTheAnchorAtTheTappedPointAndCountsAUse) {
  CrashGame g;
  // No trial uses left: the plane crash asks nothing of the shop and spends nothing.
  g.t.game.shop._Infor[CrashGame::kType].remaining[CrashGame::kId] = 0;
  const float achievement = g.t.AchievementCount(2);
  const std::size_t events = g.t.EventCount();

  const Vec3 point(3.0f, 0.0f, -4.0f);
  const double used = g.t.PressGround(point);
  ASSERT_EQ(g.ShownCount(), 1);
  const GameObject& plane = g.PlaneObject(0);
  ExpectStartNearAnchor(g, plane);
  // A dot product of 0.99999 between unit vectors allows about a quarter of a degree, so the nose
  // has to point at the tapped spot itself.
  EXPECT_GT(glm::dot(plane.GetForward(), platform::Normalize(point - plane.GetPosition())), 0.99999f);

  EXPECT_TRUE(g.Bar().cooldownImage[CrashGame::kId]->GetGameObject().IsActiveSelf());
  EXPECT_EQ(g.Bar().cooldownStart[CrashGame::kId], static_cast<float>(used));
  EXPECT_FALSE(g.crash._CanCreate);
  EXPECT_EQ(g.t.AchievementCount(2), achievement + 1.0f);
  EXPECT_EQ(g.t.EventCount(), events + 1);
  EXPECT_TRUE(g.t.game.Logged(UseEventName(CrashGame::kType, CrashGame::kId)));
  EXPECT_EQ(g.t.TrapsUsedMission(), 1.0f);
  EXPECT_EQ(g.UsePoints(), 3.0f);
  EXPECT_EQ(g.t.game.shop._Infor[CrashGame::kType].remaining[CrashGame::kId], 0);
  EXPECT_TRUE(g.Bar().active[CrashGame::kId]) << "never disarmed";

  // It flies into the ground where the tap landed and bursts there.
  ASSERT_TRUE(g.StepUntilBurst(0));
  // The position is that of the plane's middle, with the nose some 4 ahead of it, so at the burst
  // the middle is still several units short of the tapped point.
  EXPECT_LT(glm::distance(plane.GetPosition(), point), 6.0f);
  EXPECT_EQ(g.ShownCount(), 1);
}

TEST(PlaneCrashTest, ATapThatHitsNothingDoesNothing) {
  CrashGame g;
  const std::size_t events = g.t.EventCount();
  g.t.Tap(TrapGame::EmptySky());
  g.t.Step(2);
  EXPECT_EQ(g.ShownCount(), 0);
  EXPECT_TRUE(g.crash._CanCreate);
  EXPECT_FALSE(g.Bar().cooldownImage[CrashGame::kId]->GetGameObject().IsActiveSelf());
  EXPECT_EQ(g.UsePoints(), 0.0f);
  EXPECT_EQ(g.t.EventCount(), events);
  EXPECT_EQ(g.t.AchievementCount(2), 0.0f);
}

TEST(PlaneCrashTest, WithThePoolInTheAirATapAfterTheCooldownLaunchesNothingButStillCounts) {
  CrashGame g(1);
  // The anchor is about 45 above the ground, so at 3 a second the flight lasts some 15 seconds and
  // the single plane is still out when the cooldown ends.
  g.SetSpeed(3.0f);  // a long flight, past the cooldown
  const Vec3 target(-3.0f, 0.0f, 3.0f);
  const double used = g.t.PressGround(target);
  const float cooldown = g.Bar().cooldown[CrashGame::kId];
  g.t.game.StepTo(used + cooldown);
  ASSERT_TRUE(g.crash._CanCreate);
  const GameObject& plane = g.PlaneObject(0);
  ASSERT_TRUE(plane.IsActiveSelf());
  ASSERT_FALSE(g.Plane(0)._Destroyed);
  const float before = glm::distance(plane.GetPosition(), target);

  const double second = g.t.PressGround({4.0f, 0.0f, -2.0f});
  EXPECT_EQ(g.ShownCount(), 1);
  // A relaunch would put the plane back near the anchor, farther from the first target, and turn
  // it towards the second; a shrinking distance and an unchanged heading rule out both.
  EXPECT_LT(glm::distance(plane.GetPosition(), target), before) << "the same flight goes on";
  EXPECT_GT(glm::dot(plane.GetForward(), platform::Normalize(target - plane.GetPosition())), 0.9999f);
  EXPECT_FALSE(g.crash._CanCreate);
  EXPECT_EQ(g.Bar().cooldownStart[CrashGame::kId], static_cast<float>(second));
  // Two uses at 3 points each: the second tap pays in full although no plane left the pool.
  EXPECT_EQ(g.UsePoints(), 6.0f);
  EXPECT_EQ(g.t.AchievementCount(2), 2.0f);
}

TEST(PlaneCrashTest, APoolOfThePlayersPlanesCountsFloorsForTheAirFamilyAndAPoolOfTargetsCountsPlanes) {
  const struct {
    bool dontPlusSummary;
    bool shotDown;  // blown up just above the roof, else left to crash into it
  } cases[] = {{true, false}, {false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "_DontPlusSummary " << c.dontPlusSummary);
    CrashGame g(2, c.dontPlusSummary);
    city::BuildingControl& tower = BuildTower(g.t);
    const float roof = 9.0f;
    PlaneTrap& plane = g.Plane(0);
    // With the nose 3 above the roof, a blast of radius 4 there still reaches 1 into the top
    // floor, so the plane shot down disturbs the tower as well.
    plane._ExplodeRadius = 4.0f;
    g.SetSpeed(4.0f);  // a unit a frame, to be caught just above the roof
    g.t.PressGround(Vec3(0.5f, 0.0f, 0.5f));
    if (c.shotDown) {
      // Its nose, some 4 ahead of its middle, is then 3 above the roof.
      for (int k = 0; k < 60 && plane.GetGameObject().GetPosition().y > roof + 7.0f; ++k) g.t.Step();
      ASSERT_TRUE(plane.GetGameObject().IsActiveSelf());
      ASSERT_FALSE(plane._Destroyed);
      plane.Explosion();
    }
    // The crashing plane drops from about 45 to where its nose meets the roof, near 13, at a unit
    // a frame: some 32 frames, hence a limit above the default 40. If Explosion has already marked
    // the plane destroyed, no frame runs here.
    ASSERT_TRUE(g.StepUntilBurst(0, 60));
    g.t.Step(2);  // the piece blasts go off in the frame after the burst

    EXPECT_TRUE(tower._FloorControl.back()->_ActivePhysics) << "the blasts reached the top floor";
    EXPECT_EQ(g.PlanesDown(), c.dontPlusSummary ? 0.0f : 1.0f);
    EXPECT_EQ(g.t.AchievementCount(6), c.dontPlusSummary ? 0.0f : 1.0f);
    // The shot-down plane also sets the top floor moving, yet no family may be credited for it.
    // The player's plane must credit family 1 alone.
    for (int family = 0; family < city::BuildingControl::kTrapFamilies; ++family) {
      const int floors = tower._TrapType[static_cast<std::size_t>(family)];
      if (c.dontPlusSummary && family == 1) {
        EXPECT_GT(floors, 0);
      } else {
        EXPECT_EQ(floors, 0) << "family " << family;
      }
    }
    // Holds in both cases: the floors in the summary match family 1's count, which is zero for the
    // plane shot down.
    EXPECT_EQ(g.t.game.summary._Amount[0], static_cast<float>(tower._TrapType[1]));
  }
}

TEST(PlaneCrashTest, HomeCrashesAimAtMostSevenSidewaysAndTwoToFiveAheadOfThePlaneCrash) {
  const Vec3 home(-4.0f, 3.0f, 2.0f);
  CrashGame g(1, true, home);
  EXPECT_TRUE(g.stagedAtStart);
  GameObject& plane = g.PlaneObject(0);
  // Starting values lie outside the possible aims, so the first launch replaces them all.
  float minSide = 100.0f, maxSide = -100.0f, minAhead = 100.0f, maxAhead = -100.0f;
  // A failed ASSERT inside the lambda leaves the lambda, not the test, so the loop carries on with
  // the next launch.
  const auto expectAim = [&] {
    ASSERT_TRUE(plane.IsActiveSelf());
    ExpectStartNearAnchor(g, plane);
    const Vec3 aim = AimAtHeight(plane, home.y) - home;
    EXPECT_LE(std::abs(aim.x), 7.0f + 1e-3f);
    EXPECT_GE(aim.z, 2.0f - 1e-3f);
    EXPECT_LE(aim.z, 5.0f + 1e-3f);
    minSide = std::min(minSide, aim.x);
    maxSide = std::max(maxSide, aim.x);
    minAhead = std::min(minAhead, aim.z);
    maxAhead = std::max(maxAhead, aim.z);
  };
  // The reset frees the one plane for each launch. If aims are spread evenly over 14 sideways, the
  // chance that 200 of them all miss the outermost unit on a side is below one in a million, so
  // the spread checks after the loop are steady.
  for (int k = 0; k < 200; ++k) {
    g.crash.ResetALL();
    g.crash.ActiveRandomInHome();
    expectAim();
  }
  EXPECT_LT(minSide, -6.0f);
  EXPECT_GT(maxSide, 6.0f);
  EXPECT_LT(minAhead, 2.5f);
  EXPECT_GT(maxAhead, 4.5f);
  EXPECT_EQ(g.UsePoints(), 0.0f) << "no bookkeeping";

  // Returning home stages one more, and none while the only plane is out.
  g.crash.ResetALL();
  g.t.game.mapControl.GoHome();
  expectAim();
  const Vec3 flying = plane.GetPosition();
  g.t.Step();
  g.t.game.mapControl.GoHome();
  EXPECT_NE(plane.GetPosition(), flying) << "not sent again";
  EXPECT_TRUE(g.crash.CheckPlaneActive());
}

TEST(PlaneCrashTest, APlaneThatStraysBeyondTheTrapDistanceReturnsToThePool) {
  // Aimed level with the anchor, over an empty sky: nothing stops it.
  CrashGame g(1, true, {0.0f, 50.0f - CrashGame::kAnchorAhead, 40.0f});
  g.crash.ActiveRandomInHome();
  const GameObject& plane = g.PlaneObject(0);
  // Flying along z from about (0, 45, 0), the plane passes 150 from this point near z = 134, since
  // 50² + 45² + 134² is just over 150². At 5 units a frame that takes about 27 frames, well within
  // the 60 allowed.
  const Vec3 centre(-50.0f, 0.0f, 0.0f);
  float lastShown = 0.0f;
  for (int k = 0; k < 60 && plane.IsActiveSelf(); ++k) {
    // Taken before the step, so after the loop it holds the distance in the last frame that began
    // with the plane shown. With the distance after hiding, it brackets the limit from both sides.
    lastShown = glm::distance(plane.GetPosition(), centre);
    g.t.Step();
  }
  ASSERT_FALSE(plane.IsActiveSelf());
  EXPECT_FALSE(g.Plane(0)._Destroyed);
  EXPECT_LE(lastShown, g.t.data.DistanceTrapOFF);
  EXPECT_GT(glm::distance(plane.GetPosition(), centre), g.t.data.DistanceTrapOFF);
  g.crash.ActiveRandomInHome();
  EXPECT_TRUE(plane.IsActiveSelf()) << "back in the pool";
}

TEST(PlaneCrashTest, EveryReturnToThePoolPutsThePlaneBackTogether) {
  enum class Return { kAfterTheBurst, kTrapReset, kBarReset, kMapLoad };
  const Return routes[] = {Return::kAfterTheBurst, Return::kTrapReset, Return::kBarReset, Return::kMapLoad};
  for (const Return route : routes) {
    SCOPED_TRACE(testing::Message() << "route " << static_cast<int>(route));
    CrashGame g;
    PlaneTrap& plane = g.Plane(0);
    GameObject& holder = *plane.GetGameObject().GetChild(0);
    std::vector<Vec3> whole;
    // Copied before the launch, as the burst moves the pieces and the final comparison needs the
    // positions of the whole plane.
    for (const GameObject* piece : plane._Fragments) whole.push_back(piece->GetLocalPosition());
    ASSERT_EQ(plane._Pos, whole);
    ASSERT_EQ(plane._Models, holder.GetChild(holder.GetChildCount() - 1));

    g.t.PressGround(Vec3(0.0f));
    ASSERT_TRUE(g.StepUntilBurst(0));
    g.t.Step(2);
    // The burst really took the plane apart.
    for (const GameObject* piece : plane._Fragments) {
      // These three conditions are the reverse of what the end of the test expects of each piece;
      // without them a burst that changed nothing would pass as a proper repair.
      ASSERT_EQ(piece->GetLayer(), 0);
      ASSERT_NE(piece->GetComponent<platform::RigidBody>(), nullptr);
      ASSERT_TRUE(piece->GetComponent<platform::MeshRenderer>()->IsEnabled());
    }
    EXPECT_FALSE(plane._Models->IsActiveSelf());
    EXPECT_TRUE(plane._Rig->IsKinematic()) << "the wreck hangs where it was hit";

    switch (route) {
      case Return::kAfterTheBurst:
        // Two seconds at a quarter second a frame are 8 frames. The 2 frames already run since the
        // burst give some room, so the wait does not end just short of the reset.
        g.t.Step(static_cast<int>(plane._TimeResetAfterExplode / test_support::ShopGame::kFrame));
        break;
      case Return::kTrapReset:
        g.crash.ResetALL();
        break;
      case Return::kBarReset:
        g.t.game.bar.ResetALL();
        break;
      case Return::kMapLoad:
        g.t.game.mapControl.LoadMap(0);
        // Loading the map gets one frame to take effect before the plane is checked, while the two
        // reset routes are checked at once.
        g.t.Step();
        break;
    }
    EXPECT_FALSE(plane.GetGameObject().IsActiveSelf());
    EXPECT_FALSE(plane._Destroyed);
    EXPECT_TRUE(plane._Models->IsActiveSelf());
    EXPECT_FALSE(plane._Rig->IsKinematic());
    EXPECT_EQ(plane._Rig->GetVelocity(), Vec3(0.0f));
    for (std::size_t i = 0; i < plane._Fragments.size(); ++i) {
      const GameObject& piece = *plane._Fragments[i];
      EXPECT_EQ(piece.GetLayer(), content::kTrapPlanePiecesLayer);
      EXPECT_EQ(piece.GetParent(), &holder);
      EXPECT_LT(glm::distance(piece.GetLocalPosition(), whole[i]), 1e-4f) << piece.GetName();
      EXPECT_FALSE(piece.GetComponent<platform::MeshRenderer>()->IsEnabled());
      EXPECT_EQ(piece.GetComponent<platform::RigidBody>(), nullptr);
    }
  }
}

}  // namespace
}  // namespace traps
