#include "traps/nuclear_bomb.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/render/particle_effect.hpp"
#include "platform/ui/image.hpp"
#include "progress/tally.hpp"
#include "support/trap_fixture.hpp"

namespace traps {
namespace {

using platform::InputEvent;
using platform::Vec3;
using progress::UseEventName;
using test_support::TrapGame;

/// The nuclear bomb in the trap game at trap address (type, id), with the tuning of the tests:
/// dropped 10 above the tap and, unless it falls, set off there at once (it floats, and its
/// hit distance is more than its drop height).
struct BombGame {
  static constexpr float kDropHeight = 10.0f;

  TrapGame t;
  platform::GameObject& body = t.world.GetActiveScene().CreateObject("Bomb");
  platform::GameObject& fx = t.world.GetActiveScene().CreateObject("Nuclear FX");
  NuclearBomb& bomb = t.Add<NuclearBomb>("Nuclear Bomb");

  /// Speed of every layer of the layered effect at its own size.
  static constexpr float kLayerSpeed = 10.0f;

  /// With `layered`, the effect has a cloud that rises, a ring on the street and one round the
  /// burst.
  explicit BombGame(int type = 0, int id = 0, bool falls = false, bool layered = false) {
    if (layered) {
      platform::ParticleSettings look;
      look.speed = {kLayerSpeed, kLayerSpeed};
      fx.CreateChild("Cloud").AddComponent<platform::ParticleEffect>(look);
      platform::GameObject& street = fx.CreateChild("Street");
      street.CreateChild("Ring").AddComponent<platform::ParticleEffect>(look);
      platform::GameObject& shock = fx.CreateChild("Shock Front");
      shock.AddComponent<platform::ParticleEffect>(look);
      bomb._GroundFX = &street;
      bomb._ShockFX = &shock;
    }
    platform::RigidBodySettings settings;
    settings.useGravity = falls;
    settings.kinematic = true;
    body.AddComponent<platform::RigidBody>(settings);
    bomb._Type = type;
    bomb._ID = id;
    bomb._Bomb = &body;
    bomb._FX = &fx;
    bomb._LimitY = kDropHeight;
    bomb._HitDistance = kDropHeight + 0.5f;
    bomb._FirstRadius = 5.0f;
    bomb._RadiusPerTime = 5.0f;
    bomb._RadiusLimit = 20.0f;
    bomb._PerTime = 0.5f;
    bomb._ExplodeForce = 0.1f;
    t.Step();
    t.game.bar.ResetALL();  // the level starts: trap (0, 0) armed
    if (type != 0 || id != 0) t.game.bar.Select(type, id);
  }

  SelectUI& Bar() { return t.game.bar._UI[static_cast<std::size_t>(bomb._Type)]; }
  platform::GameObject& Overlay() { return Bar().cooldownImage[static_cast<std::size_t>(bomb._ID)]->GetGameObject(); }
  float UsePoints() const { return t.game.summary._Amount[3]; }
  int TrialsLeft() const {
    return t.game.shop._Infor[static_cast<std::size_t>(bomb._Type)].remaining[static_cast<std::size_t>(bomb._ID)];
  }
  /// Where the last blast series is centred: the effect sits one below it.
  Vec3 BlastCentre() const { return fx.GetPosition() + Vec3(0.0f, 1.0f, 0.0f); }
  /// The bomb went off above ground point `point` (within the camera ray's rounding).
  bool WentOffAbove(Vec3 point) const {
    return fx.IsActiveSelf() && glm::distance(BlastCentre(), point + Vec3(0.0f, kDropHeight, 0.0f)) < 1e-3f;
  }
};

/// Every (type, id) armed in the bar.
int ArmedCount(const SelectTrap& bar) {
  int armed = 0;
  for (const SelectUI& ui : bar._UI) {
    for (const bool active : ui.active) armed += active ? 1 : 0;
  }
  return armed;
}

TEST(UseEventNameTest, CountsFamiliesAndTrapsFromOneWithTwoDigits) {
  EXPECT_EQ(UseEventName(0, 0), "use_type_01_trap_01");
  EXPECT_EQ(UseEventName(2, 4), "use_type_03_trap_05");
  EXPECT_EQ(UseEventName(4, 4), "use_type_05_trap_05");
}

TEST(NuclearBombTest, TheBlastSeriesGrowsUntilTheFirstRadiusThatReachesTheLimit) {
  struct Blast {
    float radius;
    double after;
  };
  const struct {
    float first, limit;
    std::vector<Blast> blasts;
  } cases[] = {
      {5.0f, 20.0f, {{5, 0.5}, {10, 1.0}, {15, 1.5}, {20, 2.0}}},
      {5.0f, 18.0f, {{5, 0.5}, {10, 1.0}, {15, 1.5}, {20, 2.0}}},
      {20.0f, 20.0f, {{20, 0.5}}},
      {25.0f, 20.0f, {{25, 0.5}}},
  };
  const std::vector<float> distances = {5, 10, 15, 20, 25, 30};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "first " << c.first << ", limit " << c.limit);
    BombGame g;
    g.bomb._FirstRadius = c.first;
    g.bomb._RadiusLimit = c.limit;
    const Vec3 point(2.0f, 0.0f, -3.0f);
    const Vec3 centre = point + Vec3(0.0f, BombGame::kDropHeight, 0.0f);
    // Each probe's near face is just inside the distance, so a blast of that radius reaches it.
    std::vector<platform::GameObject*> probes;
    for (std::size_t k = 0; k < distances.size(); ++k) {
      const Vec3 direction = platform::Normalize(Vec3(k % 2 ? 1.0f : -1.0f, k % 3 ? 0.5f : -0.5f, k % 4 < 2 ? 1.0f : -1.0f));
      probes.push_back(&g.t.MakeProbe(centre + direction * (distances[k] + 0.5f * TrapGame::kProbeSide - 0.01f)));
    }
    const double detonation = g.t.TapGround(point);  // floating at its hit distance: set off at once
    ASSERT_TRUE(g.WentOffAbove(point));
    std::vector<std::vector<double>> seen(distances.size());
    for (std::size_t k = 0; k < probes.size(); ++k) EXPECT_FALSE(TrapGame::TakeBlast(*probes[k]));
    while (g.t.Now() < detonation + 4.0) {
      g.t.Step();
      for (std::size_t k = 0; k < probes.size(); ++k) {
        if (TrapGame::TakeBlast(*probes[k])) seen[k].push_back(g.t.Now() - detonation);
      }
    }
    for (std::size_t k = 0; k < distances.size(); ++k) {
      std::vector<double> expected;
      for (const Blast& blast : c.blasts) {
        if (blast.radius >= distances[k]) expected.push_back(blast.after);
      }
      EXPECT_EQ(seen[k], expected) << "probe at " << distances[k];
    }
    EXPECT_EQ(g.bomb.GetState(), NuclearBomb::State::kIdle);
  }
}

TEST(NuclearBombTest, ItGoesOffWhenTheGroundBelowIsAtItsHitDistanceAndNotBefore) {
  // Floating: dropped out of reach, then held at a height above the ground.
  constexpr float kHitDistance = 5.0f;
  const struct {
    float height;
    bool goesOff;
  } cases[] = {{kHitDistance, true}, {kHitDistance + 0.01f, false}, {kHitDistance - 1.0f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "height " << c.height);
    BombGame g;
    g.bomb._HitDistance = kHitDistance;
    g.t.TapGround(Vec3(0.0f));
    ASSERT_TRUE(g.body.IsActiveSelf());
    g.body.SetPosition({1.0f, c.height, 1.0f});
    g.t.Step(4);
    EXPECT_EQ(g.body.IsActiveSelf(), !c.goesOff);
    EXPECT_EQ(g.fx.IsActiveSelf(), c.goesOff);
  }

  // Falling under gravity, frame by frame: it goes off on the first frame that finds what lies
  // below close enough, the street or a tower's roof.
  for (const float roof : {0.0f, 20.0f}) {
    SCOPED_TRACE(testing::Message() << "roof " << roof);
    BombGame g(0, 0, true);
    g.bomb._HitDistance = 2.0f;
    if (roof > 0.0f) {
      platform::GameObject& tower = g.t.world.GetActiveScene().CreateObject("Tower");
      tower.SetLayer(base::layers::kFloors);
      tower.SetPosition({0.0f, roof / 2.0f, 0.0f});
      tower.AddComponent<platform::BoxCollider>(Vec3(8.0f, roof, 8.0f));
      g.t.data.LayerCanHit |= 1u << base::layers::kFloors;
    }
    g.t.script.Tap(g.t.input.GetFrame() + 1, g.t.ScreenOf(Vec3(0.0f)));
    float lastHeight = 0.0f;
    for (int frame = 0; frame < 600 && !g.fx.IsActiveSelf(); ++frame) {
      if (g.body.IsActiveSelf()) lastHeight = g.body.GetPosition().y;
      g.t.world.Step(1.0f / 60.0f);
    }
    ASSERT_TRUE(g.fx.IsActiveSelf());
    EXPECT_FALSE(g.body.IsActiveSelf());
    EXPECT_GT(lastHeight, roof + 2.0f);  // the frame before, it was still too high
    EXPECT_LE(g.BlastCentre().y, roof + 2.0f);
    EXPECT_GT(g.BlastCentre().y, roof + 1.5f);
  }
}

// The cloud is shrunk to stay in the picture; the rings running out flat keep their own size,
// so the wave still reaches across the city.
TEST(NuclearBombTest, TheCloudIsFittedToThePictureAndTheRingsKeepTheirSize) {
  constexpr float kLargest = 0.5f;
  BombGame g(0, 0, false, true);
  g.bomb._LargestLook = kLargest;
  g.t.TapGround(Vec3(0.0f));
  g.t.Step(4);
  ASSERT_TRUE(g.fx.IsActiveSelf());
  const struct {
    const char* layer;
    bool fitted;
  } cases[] = {{"Cloud", true}, {"Street/Ring", false}, {"Shock Front", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layer);
    const platform::GameObject* layer = g.fx.Find(c.layer);
    ASSERT_NE(layer, nullptr);
    const float speed = layer->GetComponent<platform::ParticleEffect>()->GetSettings().speed.y;
    if (c.fitted) {
      EXPECT_LE(speed, kLargest * BombGame::kLayerSpeed + 1e-4f);
    } else {
      EXPECT_FLOAT_EQ(speed, BombGame::kLayerSpeed);
    }
  }
}

TEST(NuclearBombTest, ATapOnNothingDoesNoBookkeeping) {
  BombGame g(0, 1);
  g.t.game.shop.TrialTrap(0, 1);
  g.t.game.bar.Select(0, 1);
  ASSERT_TRUE(g.Bar().active[1]);
  const int trials = g.TrialsLeft();
  const std::size_t events = g.t.EventCount();
  const float achievement = g.t.AchievementCount(1);

  g.t.Tap(TrapGame::EmptySky());
  g.t.Step(2);
  EXPECT_FALSE(g.body.IsActiveSelf());
  EXPECT_FALSE(g.fx.IsActiveSelf());
  EXPECT_TRUE(g.bomb._CanCreate);
  EXPECT_FALSE(g.Overlay().IsActiveSelf());
  EXPECT_EQ(g.UsePoints(), 0.0f);
  EXPECT_EQ(g.TrialsLeft(), trials);
  EXPECT_EQ(g.t.EventCount(), events);
  EXPECT_EQ(g.t.AchievementCount(1), achievement);
  EXPECT_EQ(g.t.TrapsUsedMission(), 0.0f);
  EXPECT_TRUE(g.Bar().active[1]);

  g.t.TapGround(Vec3(0.0f));  // nothing was started: the next tap on the city fires
  EXPECT_TRUE(g.fx.IsActiveSelf());
}

TEST(NuclearBombTest, EveryUseDoesTheFramesBookkeeping) {
  const struct {
    int type, id;
    bool trial;
  } cases[] = {{0, 0, false}, {0, 1, true}, {2, 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "trap (" << c.type << ", " << c.id << ")");
    BombGame g(c.type, c.id);
    if (c.trial) {
      g.t.game.shop.TrialTrap(c.type, c.id);
      g.t.game.bar.Select(c.type, c.id);
    }
    ASSERT_TRUE(g.Bar().active[static_cast<std::size_t>(c.id)]);
    const float cooldown = g.Bar().cooldown[static_cast<std::size_t>(c.id)];
    const int trials = g.TrialsLeft();
    const float achievement = g.t.AchievementCount(1);
    const std::size_t events = g.t.EventCount();

    const Vec3 point(-4.0f, 0.0f, 6.0f);
    const double used = g.t.TapGround(point);
    EXPECT_TRUE(g.WentOffAbove(point));
    EXPECT_TRUE(g.Overlay().IsActiveSelf());
    EXPECT_EQ(g.Bar().cooldownStart[static_cast<std::size_t>(c.id)], static_cast<float>(used));
    EXPECT_EQ(g.t.AchievementCount(1), achievement + 1.0f);
    EXPECT_EQ(g.t.EventCount(), events + 1);
    EXPECT_TRUE(g.t.game.Logged(UseEventName(c.type, c.id)));
    EXPECT_EQ(g.t.TrapsUsedMission(), 1.0f);
    EXPECT_FALSE(g.bomb._CanCreate);
    EXPECT_EQ(g.UsePoints(), 100.0f);
    EXPECT_EQ(g.TrialsLeft(), c.trial ? trials - 1 : trials);

    // The cooldown runs exactly as long as the bar's overlay.
    g.t.game.StepTo(used + cooldown - test_support::ShopGame::kFrame);
    EXPECT_FALSE(g.bomb._CanCreate);
    EXPECT_TRUE(g.Overlay().IsActiveSelf());
    g.t.game.StepTo(used + cooldown);
    EXPECT_TRUE(g.bomb._CanCreate);
    EXPECT_FALSE(g.Overlay().IsActiveSelf());

    // A second use of the same trap counts everything but the mission of distinct traps.
    g.t.TapGround(point);
    EXPECT_EQ(g.t.AchievementCount(1), achievement + 2.0f);
    EXPECT_EQ(g.UsePoints(), 200.0f);
    EXPECT_EQ(g.t.TrapsUsedMission(), 1.0f);
    EXPECT_EQ(g.TrialsLeft(), c.trial ? trials - 2 : trials);

    // New missions: the trap counts again.
    g.t.missions->NewMission(true);
    g.t.game.StepTo(g.t.Now() + cooldown);
    g.t.TapGround(point);
    EXPECT_EQ(g.t.TrapsUsedMission(), 1.0f);
  }
}

TEST(NuclearBombTest, TheTapGateDisarmsIgnoresOrFiresByTheTrapsState) {
  enum class Before { kNothing, kUnusable, kDisarmed, kCooling, kCoolingThenReset, kCoolingThenBarReset };
  const struct {
    Before before;
    bool fires;
    int armedAfter;
  } cases[] = {
      {Before::kNothing, true, 1},          {Before::kUnusable, false, 0},          {Before::kDisarmed, false, 0},
      {Before::kCooling, false, 1},         {Before::kCoolingThenReset, true, 1},   {Before::kCoolingThenBarReset, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << static_cast<int>(c.before));
    BombGame g(0, 1);
    g.t.game.shop.TrialTrap(0, 1);
    g.t.game.bar.Select(0, 1);
    const Vec3 first(-5.0f, 0.0f, -5.0f);
    switch (c.before) {
      case Before::kNothing:
        break;
      case Before::kUnusable:
        g.t.game.shop._Infor[0].remaining[1] = 0;  // the trial ran out elsewhere
        break;
      case Before::kDisarmed:
        g.t.game.bar.DontSelectTrap();
        break;
      case Before::kCooling:
      case Before::kCoolingThenReset:
      case Before::kCoolingThenBarReset:
        g.t.TapGround(first);
        g.t.Step();
        if (c.before == Before::kCoolingThenReset) g.bomb.ResetALL();
        if (c.before == Before::kCoolingThenBarReset) {
          g.t.game.bar.ResetALL();  // the level restarts and arms trap (0, 0): take (0, 1) again
          g.t.game.bar.Select(0, 1);
        }
        break;
    }
    ASSERT_TRUE(g.bomb._CanCreate || c.before == Before::kCooling);
    const float points = g.UsePoints();
    const std::size_t events = g.t.EventCount();
    const Vec3 second(5.0f, 0.0f, 5.0f);
    g.t.TapGround(second);
    EXPECT_EQ(g.UsePoints(), c.fires ? points + 100.0f : points);
    EXPECT_EQ(g.t.EventCount(), c.fires ? events + 1 : events);
    EXPECT_EQ(g.WentOffAbove(second), c.fires);
    EXPECT_EQ(ArmedCount(g.t.game.bar), c.armedAfter);
  }
}

TEST(NuclearBombTest, AFingersPressFiresAMomentLaterUnlessASecondFingerMakesItACameraGesture) {
  // Frames of 1/32 s: a finger's press held back for 0.1 s goes through on its fifth frame.
  constexpr float kStep = 1.0f / 32.0f;
  constexpr int kMouse = InputEvent::kMouse;
  using Kind = InputEvent::Kind;
  const Vec3 landing(-4.0f, 0.0f, 2.0f);
  const Vec3 elsewhere(4.0f, 0.0f, -3.0f);
  const Vec3 nudged = landing + Vec3(0.05f, 0.0f, 0.0f);  // a pixel or two away: no drag
  struct Touch {
    int frame;
    Kind kind;
    int finger;
    Vec3 at;
  };
  const struct {
    const char* name;
    std::vector<Touch> touches;
    int firesOnFrame;  // 0: never within the run
    Vec3 at;
  } cases[] = {
      {"a tap", {{1, Kind::kPointerDown, 0, landing}, {2, Kind::kPointerUp, 0, landing}}, 2, landing},
      {"a hold", {{1, Kind::kPointerDown, 0, landing}, {3, Kind::kPointerMove, 0, nudged}}, 5, nudged},
      {"a second finger within the window",
       {{1, Kind::kPointerDown, 0, landing}, {3, Kind::kPointerDown, 1, elsewhere}, {12, Kind::kPointerUp, 1, elsewhere},
        {14, Kind::kPointerUp, 0, landing}},
       0, landing},
      {"a second finger after the window",
       {{1, Kind::kPointerDown, 0, landing}, {7, Kind::kPointerDown, 1, elsewhere}, {12, Kind::kPointerUp, 0, landing}},
       5, landing},
      {"a drag", {{1, Kind::kPointerDown, 0, landing}, {2, Kind::kPointerMove, 0, elsewhere}}, 2, elsewhere},
      {"a mouse press", {{1, Kind::kPointerDown, kMouse, landing}, {2, Kind::kPointerUp, kMouse, landing}}, 1, landing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BombGame g;
    const std::uint64_t start = g.t.input.GetFrame();
    for (const Touch& touch : c.touches) {
      g.t.script.At(start + static_cast<std::uint64_t>(touch.frame),
                    InputEvent{.kind = touch.kind, .position = g.t.ScreenOf(touch.at), .finger = touch.finger});
    }
    int firedOn = 0;
    for (int frame = 1; frame <= 20 && firedOn == 0; ++frame) {
      g.t.world.Step(kStep);
      if (g.fx.IsActiveSelf()) firedOn = frame;
    }
    EXPECT_EQ(firedOn, c.firesOnFrame);
    if (c.firesOnFrame != 0) {
      EXPECT_TRUE(g.WentOffAbove(c.at));
    }
    EXPECT_EQ(g.bomb.GetUseCount(), c.firesOnFrame != 0 ? 1 : 0);
  }
}

TEST(NuclearBombTest, AResetStopsTheBlastSeriesAndTheBombGoesBackToIdle) {
  BombGame g;
  platform::GameObject& probe = g.t.MakeProbe(Vec3(0.0f, BombGame::kDropHeight, 4.0f));
  const double detonation = g.t.TapGround(Vec3(0.0f));
  g.t.game.StepTo(detonation + 0.5);
  EXPECT_TRUE(TrapGame::TakeBlast(probe));
  g.bomb.ResetALL();
  EXPECT_EQ(g.bomb.GetState(), NuclearBomb::State::kIdle);
  EXPECT_FALSE(g.body.IsActiveSelf());
  EXPECT_TRUE(g.bomb._CanCreate);
  g.t.game.StepTo(detonation + 3.0);
  EXPECT_FALSE(TrapGame::TakeBlast(probe));
}

}  // namespace
}  // namespace traps
