#include "traps/earth_quake.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "city/camera_control.hpp"
#include "content/models/quake_model.hpp"
#include "support/trap_fixture.hpp"
#include "support/trap_sounds.hpp"
#include "support/trap_use.hpp"

namespace traps {
namespace {

using platform::GameObject;
using platform::Vec3;
using test_support::TrapGame;

/// The earthquake in the trap game on trap (3, 0), on trial and armed, its blasts all at kBlastAt,
/// with a camera that shakes for less than a frame: the camera is off its place after exactly
/// the frames in which a shake began.
struct QuakeGame {
  static constexpr int kType = 3;
  static constexpr int kId = 0;
  static constexpr Vec3 kBlastAt{2.0f, 1.0f, -3.0f};
  static constexpr int kLoopAudio = 0;

  TrapGame t;
  test_support::TrapSounds sounds{t, 2};
  city::CameraControl& shake = t.camera.GetGameObject().AddComponent<city::CameraControl>();
  GameObject& root = t.world.GetActiveScene().CreateObject("Earthquake");
  GameObject& fx = content::BuildQuakeEffect(root, platform::Bounds{Vec3(0.0f), Vec3(10.0f, 2.0f, 10.0f)});
  EarthQuake& quake = root.AddComponent<EarthQuake>();

  QuakeGame() {
    shake._Duration = 0.1f;
    shake._Magnitude = 1.0f;
    quake._Type = kType;
    quake._ID = kId;
    quake._FX = &fx;
    quake._LifeTime = 1.75f;
    quake._RateFrom = 0.5f;
    quake._RateTo = 0.5f;
    quake._AmountMax = 0;
    quake._LimitX = {kBlastAt.x, kBlastAt.x};
    quake._LimitY = {kBlastAt.y, kBlastAt.y};
    quake._LimitZ = {kBlastAt.z, kBlastAt.z};
    quake._ExplodeRadius = 1.0f;
    quake._ExplodeForce = 0.0f;  // probes stay where they are
    quake._LoopAudio = kLoopAudio;
    quake._ExplosionAudio = 1;
    t.Step();
    t.game.bar.ResetALL();
    t.game.shop.TrialTrap(kType, kId);
    t.game.bar.Select(kType, kId);
  }

  [[nodiscard]] bool CameraShaken() const { return t.camera.GetGameObject().GetLocalPosition() != shake.originalPos; }

  /// What the frames after `from`, until `until`, showed: when a burst jolted the camera, when a
  /// blast reached `probe` (if any), and the first frame the effect was gone (-1 if never).
  struct Seen {
    std::vector<double> bursts;
    std::vector<double> blasts;
    double effectGone = -1.0;
  };
  Seen Watch(double from, double until, GameObject* probe = nullptr) {
    Seen seen;
    while (t.Now() < until) {
      t.Step();
      const double at = t.Now() - from;
      if (CameraShaken()) seen.bursts.push_back(at);
      if (probe != nullptr && TrapGame::TakeBlast(*probe)) seen.blasts.push_back(at);
      if (!fx.IsActiveSelf() && seen.effectGone < 0.0) seen.effectGone = at;
    }
    return seen;
  }
};

TEST(EarthQuakeTest, BurstsComeAtTheirRateWhileTheQuakeLastsAndTheOneWaitingAtItsEndStillGoesOff) {
  const struct {
    float lifeTime, rate;
    std::vector<double> bursts;
  } cases[] = {
      {1.75f, 0.5f, {0.5, 1.0, 1.5, 2.0}},
      {0.5f, 1.0f, {1.0}},  // the quake ends before its first burst
      {3.0f, 1.25f, {1.25, 2.5, 3.75}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "life " << c.lifeTime << ", rate " << c.rate);
    QuakeGame g;
    g.quake._LifeTime = c.lifeTime;
    g.quake._RateFrom = c.rate;
    g.quake._RateTo = c.rate;
    // A tap anywhere starts it, even on empty sky: no target is needed.
    const double tapped = g.t.Tap(TrapGame::EmptySky());
    ASSERT_TRUE(g.fx.IsActiveSelf());
    const QuakeGame::Seen seen = g.Watch(tapped, tapped + 8.0);
    EXPECT_EQ(seen.bursts, c.bursts);
    EXPECT_EQ(seen.effectGone, c.lifeTime);  // the effect shows while the quake lasts
  }
}

TEST(EarthQuakeTest, ItRumblesWhileTheQuakeLastsAndAResetLeavesTheRumbleToTheAudioReset) {
  QuakeGame g;
  const double tapped = g.t.TapGround(Vec3(0.0f));
  EXPECT_TRUE(g.sounds.Playing(QuakeGame::kLoopAudio));
  g.t.game.StepTo(tapped + 1.75 - test_support::ShopGame::kFrame);
  EXPECT_TRUE(g.sounds.Playing(QuakeGame::kLoopAudio));
  g.t.game.StepTo(tapped + 1.75);
  EXPECT_FALSE(g.sounds.Playing(QuakeGame::kLoopAudio));

  g.t.game.StepTo(tapped + g.t.game.bar._UI[QuakeGame::kType].cooldown[QuakeGame::kId]);
  g.t.TapGround(Vec3(0.0f));
  g.quake.ResetALL();
  EXPECT_TRUE(g.sounds.Playing(QuakeGame::kLoopAudio));
}

TEST(EarthQuakeTest, ItsBlastsGoOffInTheBoxAndABurstMayHoldNone) {
  const struct {
    int amountMax;
    bool someBlasts;
  } cases[] = {{0, false}, {3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "at most " << c.amountMax);
    QuakeGame g;
    g.quake._AmountMax = c.amountMax;
    g.quake._LifeTime = 6.0f;
    GameObject& inBox = g.t.MakeProbe(QuakeGame::kBlastAt + Vec3(0.5f, 0.0f, 0.0f));
    GameObject& outside = g.t.MakeProbe(QuakeGame::kBlastAt + Vec3(2.0f, 0.0f, 0.0f));
    const double tapped = g.t.TapGround(Vec3(0.0f));
    const QuakeGame::Seen seen = g.Watch(tapped, tapped + 8.0, &inBox);
    EXPECT_EQ(seen.bursts.size(), 12u);
    EXPECT_EQ(!seen.blasts.empty(), c.someBlasts);
    // Blasts come only with bursts.
    for (const double at : seen.blasts) EXPECT_NE(std::find(seen.bursts.begin(), seen.bursts.end(), at), seen.bursts.end()) << at;
    EXPECT_FALSE(TrapGame::TakeBlast(outside));
  }
}

TEST(EarthQuakeTest, AResetEndsTheQuakeAndItsBurstsAtOnce) {
  QuakeGame g;
  g.quake._AmountMax = 3;
  GameObject& probe = g.t.MakeProbe(QuakeGame::kBlastAt);
  const double tapped = g.t.TapGround(Vec3(0.0f));
  g.Watch(tapped, tapped + 0.75, &probe);
  g.quake.ResetALL();
  EXPECT_FALSE(g.fx.IsActiveSelf());
  EXPECT_TRUE(g.quake._CanCreate);
  const QuakeGame::Seen seen = g.Watch(g.t.Now(), g.t.Now() + 4.0, &probe);
  EXPECT_TRUE(seen.bursts.empty());
  EXPECT_TRUE(seen.blasts.empty());
  EXPECT_FALSE(g.fx.IsActiveSelf());
}

// The second button drags the view round: however it crosses the city, the armed trap waits.
TEST(EarthQuakeTest, ADragOfTheSecondButtonStartsNoQuakeAndATapStillDoes) {
  QuakeGame g;
  const platform::Vec2 ground = g.t.ScreenOf(Vec3(0.0f));
  const std::uint64_t next = g.t.input.GetFrame() + 1;
  g.t.script.At(next, {platform::InputEvent::Kind::kSecondaryDown, ground});
  g.t.script.At(next + 1, {platform::InputEvent::Kind::kPointerMove, ground + platform::Vec2(60.0f, 0.0f)});
  g.t.script.At(next + 2, {platform::InputEvent::Kind::kSecondaryUp, ground + platform::Vec2(60.0f, 0.0f)});
  g.t.Step(4);
  EXPECT_FALSE(g.fx.IsActiveSelf());
  EXPECT_TRUE(g.quake._CanCreate);
  g.t.Tap(ground);
  EXPECT_TRUE(g.fx.IsActiveSelf());
}

TEST(EarthQuakeTest, EveryUseDoesTheFramesBookkeeping) {
  QuakeGame g;
  test_support::ExpectOneUse(g.t, g.quake, {20.0f, 3}, [&] { return g.t.Tap(TrapGame::EmptySky()); });
}

}  // namespace
}  // namespace traps
