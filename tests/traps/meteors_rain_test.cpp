#include "traps/meteors_rain.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "content/models/meteor_models.hpp"
#include "platform/core/resources.hpp"
#include "support/trap_fixture.hpp"
#include "support/trap_use.hpp"

namespace traps {
namespace {

using platform::GameObject;
using platform::Vec3;
using test_support::TrapGame;

/// A layer a tap can land on that is not the ground: a roof in the meteors' way.
constexpr int kRoofLayer = base::layers::kFloors;

/// The meteor rain in the trap game on trap (4, 0), on trial and armed, with a pool of `pool`
/// children: the swarm starts kHeight straight above the city centre and falls at kSpeed onto a
/// slab of ground there.
struct RainGame {
  static constexpr int kType = 4;
  static constexpr int kId = 0;
  static constexpr float kHeight = 40.0f;
  static constexpr float kSpeed = 8.0f;

  TrapGame t;
  GameObject& root = t.world.GetActiveScene().CreateObject("Meteor Rain");
  GameObject& parent = content::BuildMeteorParent(root);
  GameObject& fx = content::BuildMeteorImpact(root, 5.0f);
  MeteorsRain& rain = root.AddComponent<MeteorsRain>();

  explicit RainGame(std::size_t pool = 6) {
    t.world.GetResources().RegisterTemplate(content::kMeteorsChildPath, content::BuildMeteorChild);
    t.data.GroundLayer = 1u << TrapGame::kGroundLayer;
    t.data.LayerCanHit |= 1u << kRoofLayer;
    MakeBox("City Ground", TrapGame::kGroundLayer, MeteorFrame::kCityCentre + Vec3(0.0f, -0.5f, 0.0f), {60.0f, 1.0f, 60.0f});
    rain._Type = kType;
    rain._ID = kId;
    rain._MeteorParent = &parent;
    rain._FX = &fx;
    rain._ChildTemplate = content::kMeteorsChildPath;
    rain._Meteors.assign(pool, nullptr);
    rain._LimitX = {MeteorFrame::kCityCentre.x, MeteorFrame::kCityCentre.x};
    rain._LimitY = kHeight;
    rain._LimitZ = {0.0f, 0.0f};
    rain._Speed = kSpeed;
    rain._ScaleFrom = 2.0f;
    rain._ScaleTo = 4.0f;
    rain._ChildScaleFrom = 0.5f;
    rain._ChildScaleTo = 1.0f;
    rain._MaxAxis = 3.0f;
    rain._ExplodeForce = 0.0f;  // probes stay where they are
    rain._FirstRadius = 5.0f;
    rain._RadiusPerTime = 5.0f;
    rain._RadiusLimit = 10.0f;
    rain._PerTime = 0.5f;
    t.Step();
    t.game.bar.ResetALL();
    t.game.shop.TrialTrap(kType, kId);
    t.game.bar.Select(kType, kId);
  }

  GameObject& MakeBox(const char* name, int layer, Vec3 at, Vec3 size) {
    GameObject& box = t.world.GetActiveScene().CreateObject(name);
    box.SetLayer(layer);
    box.SetPosition(at);
    box.AddComponent<platform::BoxCollider>(size);
    return box;
  }
  /// Lets the trap be used again and again.
  void KeepOnTrial() { t.game.shop._Infor[kType].remaining[kId] = 1000; }
  /// Presses the city and runs that frame only: the swarm is still where it starts.
  void Press() {
    t.script.Tap(t.input.GetFrame() + 1, t.ScreenOf(Vec3(0.0f)));
    t.Step();
  }
  [[nodiscard]] int ShownChildren() const {
    int shown = 0;
    for (const GameObject* child : rain._Meteors) shown += child->IsActiveSelf() ? 1 : 0;
    return shown;
  }
  static Vec3 VelocityOf(const GameObject& meteor) { return meteor.GetComponent<platform::RigidBody>()->GetVelocity(); }
};

TEST(MeteorsRainTest, TheSwarmHasAtLeastHalfThePoolAndNeverAllOfIt) {
  const struct {
    std::size_t pool;
    std::set<int> sizes;
  } cases[] = {{6, {3, 4, 5}}, {2, {1}}, {1, {0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "pool " << c.pool);
    RainGame g(c.pool);
    g.KeepOnTrial();
    ASSERT_EQ(g.rain._Meteors.size(), c.pool);
    std::set<int> seen;
    for (int launch = 0; launch < 40; ++launch) {
      g.rain.ResetALL();
      g.Press();
      seen.insert(g.rain.GetSwarmSize());
      EXPECT_EQ(g.ShownChildren(), g.rain.GetSwarmSize());
    }
    EXPECT_EQ(seen, c.sizes);
  }
}

TEST(MeteorsRainTest, TheChildrenFlyAlongsideTheParentClearOfItInTheFourQuadrants) {
  RainGame g(8);
  g.KeepOnTrial();
  std::set<int> quadrants;
  for (int launch = 0; launch < 10; ++launch) {
    g.rain.ResetALL();
    g.Press();
    const Vec3 start = g.parent.GetPosition();
    const float size = g.rain._ExplodeRadiusParent;
    EXPECT_GE(size, g.rain._ScaleFrom);
    EXPECT_LE(size, g.rain._ScaleTo);
    EXPECT_EQ(g.parent.GetLocalScale(), Vec3(size, size, 0.0f));
    const Vec3 velocity = RainGame::VelocityOf(g.parent);
    EXPECT_LT(glm::distance(velocity, MeteorFrame::HeadingFrom(start) * RainGame::kSpeed), 1e-4f);
    for (int i = 0; i < g.rain.GetSwarmSize(); ++i) {
      SCOPED_TRACE(testing::Message() << "launch " << launch << ", child " << i);
      const GameObject& child = *g.rain._Meteors[static_cast<std::size_t>(i)];
      const float radius = g.rain._ExplodeRadiusChild[static_cast<std::size_t>(i)];
      EXPECT_GE(radius, g.rain._ChildScaleFrom);
      EXPECT_LE(radius, g.rain._ChildScaleTo);
      EXPECT_EQ(child.GetLocalScale(), Vec3(radius));
      const Vec3 offset = child.GetPosition() - start;
      const float clear = radius + 0.5f * size;
      for (const float d : {offset.x, offset.y}) {
        EXPECT_GE(std::abs(d), clear - 1e-4f);
        EXPECT_LE(std::abs(d), clear + g.rain._MaxAxis + 1e-4f);
      }
      EXPECT_LE(std::abs(offset.z), g.rain._MaxAxis + 1e-4f);
      quadrants.insert((offset.x > 0.0f ? 0 : 1) + (offset.y > 0.0f ? 0 : 2));
      EXPECT_LT(glm::distance(RainGame::VelocityOf(child), velocity), 1e-4f);  // parallel to the parent
    }
  }
  EXPECT_EQ(quadrants, (std::set<int>{0, 1, 2, 3}));
}

TEST(MeteorsRainTest, AChildBurstsOnWhatItTouchesWhileTheParentStrikesOnlyTheGround) {
  RainGame g(2);  // one child
  // A roof across the whole swarm's way, halfway down, thicker than a frame's flight; its top is
  // at kRoofTop.
  constexpr float kRoofTop = 22.0f;
  GameObject& roof = g.MakeBox("Roof", kRoofLayer, MeteorFrame::kCityCentre + Vec3(0.0f, 20.0f, 0.0f), {40.0f, 4.0f, 40.0f});
  roof.GetComponent<platform::BoxCollider>()->SetTrigger(true);  // the probes in it stay put
  g.Press();
  ASSERT_EQ(g.rain.GetSwarmSize(), 1);
  GameObject& child = *g.rain._Meteors[0];
  const float radius = g.rain._ExplodeRadiusChild[0];
  // It falls one frame's flight at a time and bursts on the first frame its sphere touches the roof.
  const float step = RainGame::kSpeed * test_support::ShopGame::kFrame;
  Vec3 burstAt = child.GetPosition();
  while (burstAt.y > kRoofTop + radius) burstAt.y -= step;
  // Probes beside that point: one within twice the child's size, one beyond.
  GameObject& near = g.t.MakeProbe(burstAt + Vec3(0.0f, 0.0f, 1.5f * radius));
  GameObject& far = g.t.MakeProbe(burstAt + Vec3(0.0f, 0.0f, 2.0f * radius + 0.5f));
  bool nearHit = false;
  bool farHit = false;
  while (child.IsActiveSelf() && g.t.Now() < 30.0) {
    g.t.Step();
    nearHit = TrapGame::TakeBlast(near) || nearHit;
    farHit = TrapGame::TakeBlast(far) || farHit;
  }
  EXPECT_FALSE(child.IsActiveSelf());
  EXPECT_NEAR(child.GetPosition().y, burstAt.y, 1e-3f);
  EXPECT_TRUE(nearHit);
  EXPECT_FALSE(farHit);
  EXPECT_TRUE(g.parent.IsActiveSelf());  // the parent flies on through the roof
  while (!g.fx.IsActiveSelf() && g.t.Now() < 30.0) g.t.Step();
  EXPECT_FALSE(g.parent.IsActiveSelf());
  EXPECT_LE(g.parent.GetPosition().y, g.rain._ExplodeRadiusParent);  // struck on the ground
  EXPECT_GT(g.parent.GetPosition().y, g.rain._ExplodeRadiusParent - step);
  EXPECT_EQ(g.fx.GetPosition(), g.parent.GetPosition());
}

TEST(MeteorsRainTest, TheSeriesGoesOffWhereTheParentStruck) {
  RainGame g;
  g.Press();
  while (!g.fx.IsActiveSelf() && g.t.Now() < 30.0) g.t.Step();
  const double strike = g.t.Now();
  // Probes laid round the strike point as it goes off: blasts of radius 5 and then 10 follow.
  const struct {
    float distance;
    std::vector<double> after;
  } probes[] = {{4.0f, {0.5, 1.0}}, {9.0f, {1.0}}, {12.0f, {}}};
  std::vector<GameObject*> objects;
  for (const auto& p : probes) objects.push_back(&g.t.MakeProbe(g.parent.GetPosition() + Vec3(p.distance, 0.0f, 0.0f)));
  std::vector<std::vector<double>> seen(objects.size());
  while (g.t.Now() < strike + 3.0) {
    g.t.Step();
    for (std::size_t k = 0; k < objects.size(); ++k) {
      if (TrapGame::TakeBlast(*objects[k])) seen[k].push_back(g.t.Now() - strike);
    }
  }
  for (std::size_t k = 0; k < objects.size(); ++k) EXPECT_EQ(seen[k], probes[k].after) << "probe at " << probes[k].distance;
}

TEST(MeteorsRainTest, AResetHidesTheWholeSwarmAndPutsTheChildrenBackUnderTheTrap) {
  RainGame g;
  g.Press();
  ASSERT_GT(g.ShownChildren(), 0);
  g.rain._Meteors[0]->SetParent(&g.t.camera.GetGameObject());
  g.rain.ResetALL();
  EXPECT_FALSE(g.parent.IsActiveSelf());
  EXPECT_FALSE(g.fx.IsActiveSelf());
  EXPECT_EQ(g.ShownChildren(), 0);
  for (const GameObject* child : g.rain._Meteors) EXPECT_EQ(child->GetParent(), &g.root);
  EXPECT_TRUE(g.rain._CanCreate);
  // The pool never grows: a new launch reuses the same children.
  const std::size_t children = g.root.GetChildCount();
  g.Press();
  EXPECT_EQ(g.root.GetChildCount(), children);
}

TEST(MeteorsRainTest, EveryUseDoesTheFramesBookkeeping) {
  RainGame g;
  test_support::ExpectOneUse(g.t, g.rain, {100.0f, 5}, [&] { return g.t.Tap(TrapGame::EmptySky()); });
}

}  // namespace
}  // namespace traps
