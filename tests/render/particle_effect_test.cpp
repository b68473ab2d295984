#include "platform/render/particle_effect.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/world.hpp"
#include "platform/device/device.hpp"

namespace platform {
namespace {

constexpr float kDt = 1.0f / 60.0f;

class ParticleEffectTest : public ::testing::Test {
 protected:
  ParticleEffect& Add(const ParticleSettings& settings) { return object.AddComponent<ParticleEffect>(settings); }
  void Run(float seconds) {
    for (float t = 0.0f; t < seconds; t += kDt) world.Step(kDt);
  }
  World world;
  Device& device = world.AddSystem<Device>();
  GameObject& object = world.GetActiveScene().CreateObject("fx");
};

TEST_F(ParticleEffectTest, AOneShotBurstEndsAndALoopKeepsGoing) {
  ParticleEffect& sparks = Add(ParticleSettings::Sparks());
  ParticleEffect& fire = Add(ParticleSettings::Fire());
  world.Step(kDt);
  EXPECT_TRUE(sparks.IsPlaying());
  EXPECT_FALSE(sparks.GetParticles().empty());
  Run(1.5f);  // longer than the sparks' longest life
  EXPECT_FALSE(sparks.IsPlaying());
  EXPECT_TRUE(fire.IsPlaying());
  EXPECT_FALSE(fire.GetParticles().empty());
  fire.SetLooping(false);
  Run(2.5f);
  EXPECT_FALSE(fire.IsPlaying());
}

TEST_F(ParticleEffectTest, ShowingTheObjectAgainRestartsIt) {
  ParticleEffect& flash = Add(ParticleSettings::Flash());
  Run(0.5f);
  ASSERT_FALSE(flash.IsPlaying());
  object.SetActive(false);
  EXPECT_TRUE(flash.GetParticles().empty());
  object.SetActive(true);
  EXPECT_TRUE(flash.IsPlaying());
  EXPECT_EQ(flash.GetParticles().size(), 1u);
}

TEST_F(ParticleEffectTest, StopEndsEmissionAndCanClear) {
  ParticleEffect& fire = Add(ParticleSettings::Fire());
  Run(0.3f);
  fire.Stop();
  EXPECT_FALSE(fire.IsEmitting());
  EXPECT_TRUE(fire.IsPlaying()) << "flames already out still burn down";
  fire.Stop(true);
  EXPECT_FALSE(fire.IsPlaying());
}

TEST_F(ParticleEffectTest, LowerQualityEmitsFewerParticles) {
  ParticleSettings burst = ParticleSettings::Dust();
  burst.burst = 100;
  burst.maxParticles = 100;
  device.SetQualityLevel(QualityLevel::kMax);
  EXPECT_EQ(Add(burst).GetParticles().size(), 100u);
  device.SetQualityLevel(QualityLevel::kMin);
  const std::size_t low = Add(burst).GetParticles().size();
  EXPECT_EQ(low, static_cast<std::size_t>(100 * QualityLevel::For(QualityLevel::kMin).particleFraction));
}

// A flash is a burst of one particle: thinned by a low quality, it must still show.
TEST_F(ParticleEffectTest, ABurstOfOneStillFlashesAtEveryQuality) {
  for (int level = QualityLevel::kMin; level <= QualityLevel::kMax; ++level) {
    SCOPED_TRACE(level);
    device.SetQualityLevel(level);
    EXPECT_EQ(Add(ParticleSettings::Flash()).GetParticles().size(), 1u);
  }
}

// Every particle leaves between the hollow's edge and the cone's: a flat ring stays flat.
TEST_F(ParticleEffectTest, EmitsInsideTheConeAndOutsideItsHollow) {
  const struct {
    const char* what;
    float inner;
    float spread;
  } cases[] = {{"flat ring", 90.0f, 90.0f}, {"hollow cone", 20.0f, 30.0f}, {"full cone", 0.0f, 40.0f}, {"hollow past the cone", 60.0f, 45.0f}};
  device.SetQualityLevel(QualityLevel::kMax);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ParticleSettings s = ParticleSettings::Dust();
    s.spreadInner = c.inner;
    s.spread = c.spread;
    s.speed = {5.0f, 5.0f};
    s.burst = 64;
    s.maxParticles = 64;
    const ParticleEffect& ring = Add(s);
    ASSERT_EQ(ring.GetParticles().size(), 64u);
    for (const ParticleEffect::Particle& p : ring.GetParticles()) {
      const float angle = glm::degrees(std::acos(std::clamp(p.velocity.y / glm::length(p.velocity), -1.0f, 1.0f)));
      EXPECT_GE(angle, std::min(c.inner, c.spread) - 0.5f);
      EXPECT_LE(angle, c.spread + 0.5f);
    }
  }
}

// The drag pulls particles to the wind's speed, so smoke drifts off with it; no wind stops them.
TEST_F(ParticleEffectTest, DragBringsParticlesToTheWind) {
  for (const Vec3 wind : {Vec3(0.0f), Vec3(2.0f, 0.0f, -1.0f)}) {
    ParticleSettings s = ParticleSettings::Smoke();
    s.looping = false;
    s.rate = 0.0f;
    s.burst = 10;
    s.lifetime = {5.0f, 5.0f};
    s.drag = 2.0f;
    s.wind = wind;
    const ParticleEffect& smoke = Add(s);
    Run(3.0f);
    ASSERT_FALSE(smoke.GetParticles().empty());
    for (const ParticleEffect::Particle& p : smoke.GetParticles()) EXPECT_NEAR(glm::distance(p.velocity, wind), 0.0f, 0.05f);
  }
}

// A scaled look is the same effect grown about its emitter: each particle keeps its course and
// its size relative to the others, at every moment, whatever the wind and the pull.
TEST_F(ParticleEffectTest, AScaledLookFollowsTheSameCourseLarger) {
  ParticleSettings s = ParticleSettings::Smoke();
  s.looping = false;
  s.burst = 20;
  s.maxParticles = 40;
  s.radius = 1.5f;
  s.gravity = -2.0f;
  s.wind = {1.0f, 0.5f, -2.0f};
  s.stretch = 0.1f;
  for (const float factor : {0.5f, 2.5f}) {
    SCOPED_TRACE(factor);
    const ParticleEffect& plain = Add(s);
    const ParticleEffect& grown = Add(s.Scaled(factor));
    EXPECT_EQ(grown.GetSettings().lifetime, s.lifetime);
    EXPECT_EQ(grown.GetSettings().stretch, s.stretch) << "a stretch per unit of speed grows with the speed";
    for (const float seconds : {0.1f, 1.0f}) {
      Run(seconds);
      ASSERT_EQ(plain.GetParticles().size(), grown.GetParticles().size());
      ASSERT_FALSE(plain.GetParticles().empty());
      for (std::size_t i = 0; i < plain.GetParticles().size(); ++i) {
        const ParticleEffect::Particle& small = plain.GetParticles()[i];
        const ParticleEffect::Particle& large = grown.GetParticles()[i];
        EXPECT_NEAR(glm::distance(large.position, small.position * factor), 0.0f, 1e-3f * factor);
        EXPECT_NEAR(grown.SizeOf(large), plain.SizeOf(small) * factor, 1e-4f * factor);
      }
    }
  }
}

// A middle colour key: the colour reaches it at its share of the life and goes on from there to
// the end colour; without one it runs straight from start to end.
TEST(ParticleSettingsTest, TheColourPassesItsMiddleKeyOnTheWayToTheEnd) {
  ParticleSettings s;
  s.startColor = {1.0f, 0.6f, 0.2f, 1.0f};
  s.midColor = {0.4f, 0.4f, 0.4f, 1.0f};
  s.endColor = {0.6f, 0.6f, 0.6f, 0.0f};
  const struct {
    float midAt, t;
    Vec4 expected;
  } cases[] = {
      {0.0f, 0.5f, {0.8f, 0.6f, 0.4f, 0.5f}},  // no key: halfway from start to end
      {0.2f, 0.1f, {0.7f, 0.5f, 0.3f, 1.0f}},  // halfway to the key
      {0.2f, 0.2f, {0.4f, 0.4f, 0.4f, 1.0f}},  // at the key
      {0.2f, 0.6f, {0.5f, 0.5f, 0.5f, 0.5f}},  // halfway from the key to the end
      {0.2f, 1.5f, {0.6f, 0.6f, 0.6f, 0.0f}},  // past the end it holds there
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "key at " << c.midAt << ", t " << c.t);
    s.midAt = c.midAt;
    const Vec4 color = s.ColorAt(c.t);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(color[i], c.expected[i], 1e-4f);
  }
}

// The peak is the climb up the steepest way the cone allows: a flat ring climbs nothing, a cone
// tipped off up or a hollow one climbs less than one thrown straight up, and a particle thrown
// that way at the top speed never climbs past it.
TEST_F(ParticleEffectTest, NoParticleClimbsPastThePeak) {
  const struct {
    const char* what;
    Vec3 direction;
    float inner, spread;
    bool lower;  // than one thrown straight up
  } cases[] = {{"straight up", axis::kUp, 0.0f, 0.0f, false},
               {"flat ring", axis::kUp, 90.0f, 90.0f, true},
               {"hollow cone", axis::kUp, 40.0f, 60.0f, true},
               {"tipped cone", Normalize(Vec3(1.0f, 1.0f, 0.0f)), 0.0f, 10.0f, true},
               {"tipped cone over up", Normalize(Vec3(1.0f, 1.0f, 0.0f)), 0.0f, 60.0f, false}};
  device.SetQualityLevel(QualityLevel::kMax);
  float straightUp = 0.0f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ParticleSettings s = ParticleSettings::Dust();
    s.direction = c.direction;
    s.spreadInner = c.inner;
    s.spread = c.spread;
    s.speed = {8.0f, 8.0f};
    s.radius = 0.0f;
    s.startSize = {0.0f, 0.0f};
    s.gravity = 0.0f;
    s.lifetime = {2.0f, 2.0f};
    s.burst = 200;
    s.maxParticles = 200;
    const float peak = s.Peak();
    if (straightUp == 0.0f) straightUp = peak;
    ParticleEffect& effect = Add(s);
    float highest = 0.0f;
    for (float t = 0.0f; t < 1.9f; t += kDt) {
      world.Step(kDt);
      for (const ParticleEffect::Particle& p : effect.GetParticles()) highest = std::max(highest, p.position.y);
    }
    EXPECT_LE(highest, peak + 1e-3f);
    EXPECT_GE(highest, 0.9f * peak) << "the peak is near what the steepest particle reaches";
    if (c.lower) {
      EXPECT_LT(peak, 0.9f * straightUp);
    } else {
      EXPECT_NEAR(peak, straightUp, 1e-4f);
    }
    effect.Stop(true);
  }
}

}  // namespace
}  // namespace platform
