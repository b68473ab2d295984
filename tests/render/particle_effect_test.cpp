#include "platform/render/particle_effect.hpp"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace platform
