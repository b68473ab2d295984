/*
 * Runs the audio system without a sound card: a recording backend writes each voice it is told to
 * start into a vector, and the tests read gain, pitch, highs, direction and stop state from there.
 * The fixture adds sources on hidden objects, a test adjusts them, shows the object and steps the
 * world, and the voice appears during a step. The roll-off functions and the opening of a missing
 * device are tested on their own, without the fixture.
 */
#include "platform/audio/audio_system.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/audio/audio_listener.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/world.hpp"
#include "support/log_capture.hpp"
#include "support/recording_audio.hpp"

namespace platform {
namespace {

constexpr float kDt = 0.1f;

using test_support::RecordingBackend;

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    // At 44100 samples a second this lasts five steps of kDt, which the frame counts in the tests
    // below rely on.
    clip->samples.assign(44100 / 2, 0);  // half a second
    ears.AddComponent<AudioListener>();
  }
  AudioSource& AddSource(Vec3 position) {
    GameObject& object = world.GetActiveScene().CreateObject("sound");
    object.SetPosition(position);
    // Hidden before the source is added, so nothing plays until a test has set volume, loop or
    // distances and shows the object itself.
    object.SetActive(false);
    AudioSource& source = object.AddComponent<AudioSource>();
    source.SetClip(clip);
    return source;
  }
  // Members are built in this order: the backend needs the vector when the system is added to the
  // world, and the vector outlives the world on the way down.
  std::vector<RecordingBackend::Voice> voices;
  World world;
  AudioSystem& audio = world.AddSystem<AudioSystem>(world.GetClock(), std::make_unique<RecordingBackend>(voices));
  std::shared_ptr<AudioClip> clip = std::make_shared<AudioClip>();
  GameObject& ears = world.GetActiveScene().CreateObject("camera");
};

TEST(AudioDeviceTest, NoDeviceMeansSilenceAndOneLine) {
  // Must exist before Open is called, as the line about the missing device is logged in there.
  test_support::LogCapture log;
  World world;
  const std::unique_ptr<AudioSystem> audio = AudioSystem::Open(world.GetClock(), "no such device");
  EXPECT_STREQ(audio->GetBackendName(), "silent");
  ASSERT_EQ(log.Infos().size(), 1u);
  EXPECT_NE(log.Infos()[0].find("no sound device"), std::string::npos);
  EXPECT_TRUE(log.Errors().empty());
}

TEST(AudioRolloffTest, IsLinearBetweenTheDistances) {
  // Between the distances the loudness is (far - distance) / (far - near): at 10 that is (25 - 10)
  // / (25 - 5) = 0.75. It stays at 1 up to the near distance and at 0 from the far one.
  for (const auto& [distance, loudness] : {std::pair{0.0f, 1.0f}, {5.0f, 1.0f}, {10.0f, 0.75f}, {25.0f, 0.0f}, {90.0f, 0.0f}}) {
    EXPECT_FLOAT_EQ(LinearRolloff(distance, 5.0f, 25.0f), loudness) << distance;
  }
}

TEST_F(AudioTest, ASourcePlaysWhenShownAndEndsWithItsClip) {
  AudioSource& source = AddSource({0, 0, 0});
  EXPECT_FALSE(source.IsPlaying());
  source.GetGameObject().SetActive(true);
  EXPECT_TRUE(source.IsPlaying());
  // The first step starts the voice, so four steps put it at 0.3 of its 0.5 seconds; the two
  // further steps bring it to the end.
  for (int i = 0; i < 4; ++i) world.Step(kDt);
  EXPECT_TRUE(source.IsPlaying());
  world.Step(kDt);
  world.Step(kDt);
  EXPECT_FALSE(source.IsPlaying());
  ASSERT_EQ(voices.size(), 1u);
  EXPECT_TRUE(voices[0].stopped);

  source.SetLoop(true);
  source.Play();
  // Twelve steps are more than two lengths of the clip, so only looping can keep the source
  // playing.
  for (int i = 0; i < 12; ++i) world.Step(kDt);
  EXPECT_TRUE(source.IsPlaying());
  source.GetGameObject().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_TRUE(voices.back().stopped);
}

TEST(AudioRolloffTest, FarSoundsLoseTheirHighsFasterThanTheirLoudness) {
  // Full highs within the near distance, kFarHighs from the far one; in between below the loudness.
  EXPECT_FLOAT_EQ(DistanceHighs(3.0f, 5.0f, 25.0f), 1.0f);
  EXPECT_FLOAT_EQ(DistanceHighs(25.0f, 5.0f, 25.0f), kFarHighs);
  EXPECT_FLOAT_EQ(DistanceHighs(90.0f, 5.0f, 25.0f), kFarHighs);
  float last = 1.0f;
  for (const float distance : {8.0f, 12.0f, 16.0f, 20.0f, 24.0f}) {
    const float highs = DistanceHighs(distance, 5.0f, 25.0f);
    EXPECT_LT(highs, last) << distance;
    // The allowance of kFarHighs is needed near the far distance: at 24 the loudness is down to
    // 0.05, while the highs never fall below kFarHighs.
    EXPECT_LT(highs, LinearRolloff(distance, 5.0f, 25.0f) + kFarHighs) << distance;
    last = highs;
  }
}

TEST_F(AudioTest, LoudnessFollowsVolumeMuteBlendAndDistance) {
  struct Case {
    float volume;
    bool mute;
    float blend;
    float gain;
    float highs;
  };
  // The source is 10 units ahead; roll-off from 5 to 25 leaves 0.75, and its highs 0.15 + 0.85 * 0.75².
  const float far = kFarHighs + (1.0f - kFarHighs) * 0.5625f;
  // The blend mixes the flat sound with the positional one: at 0.5 the gain is 0.5 * 1 + 0.5 *
  // 0.75 = 0.875, and the highs mix alike. Muting zeroes the gain but leaves the highs as they
  // were.
  const Case cases[] = {
      {1.0f, false, 0.0f, 1.0f, 1.0f}, {0.5f, false, 0.0f, 0.5f, 1.0f}, {1.0f, false, 1.0f, 0.75f, far},
      {1.0f, false, 0.5f, 0.875f, 0.5f + 0.5f * far}, {1.0f, true, 1.0f, 0.0f, far},
  };
  for (const Case& c : cases) {
    AudioSource& source = AddSource({0, 0, 10});
    source.SetVolume(c.volume);
    source.SetMute(c.mute);
    source.SetSpatialBlend(c.blend);
    source.SetDistances(5.0f, 25.0f);
    source.GetGameObject().SetActive(true);
    // The voice starts in this step, after all settings are in, so the newest entry in the vector
    // belongs to this case's source.
    world.Step(kDt);
    EXPECT_NEAR(voices.back().gain, c.gain, 1e-5f) << "volume " << c.volume << " blend " << c.blend;
    EXPECT_NEAR(voices.back().highs, c.highs, 1e-5f) << "volume " << c.volume << " blend " << c.blend;
    source.GetGameObject().SetActive(false);
  }
  // Positional sound comes from where the source is as the listener faces.
  ears.SetEuler({0, 90, 0});  // now facing +X: the source at +Z is on the left
  AudioSource& side = AddSource({0, 0, 10});
  side.SetSpatialBlend(1.0f);
  side.GetGameObject().SetActive(true);
  world.Step(kDt);
  // A vector of length 1 for a source 10 units away: the voice gets a direction only, and distance
  // acts through gain and highs.
  EXPECT_TRUE(Approximately(voices.back().relative, Vec3(-1, 0, 0)));
}

TEST_F(AudioTest, PitchAndClipTimeFollowTheTimeScaleAndAHeldGameIsSilent) {
  // Clip time is three frames times kDt times the scale, so 3 * 0.1 * 0.25 = 0.075. Holding time
  // wins over the scale: pitch, gain and clip time are then all 0.
  const struct {
    float scale;
    bool held;
    float pitch;
    float gain;
    float clipTime;  // after three frames of kDt
  } cases[] = {{1.0f, false, 1.0f, 1.0f, 0.3f}, {0.25f, false, 0.25f, 1.0f, 0.075f}, {0.25f, true, 0.0f, 0.0f, 0.0f}};
  for (const auto& c : cases) {
    world.GetClock().SetTimeScale(c.scale);
    world.GetClock().HoldTime(c.held);
    AudioSource& source = AddSource({0, 0, 0});
    source.SetLoop(true);
    source.GetGameObject().SetActive(true);
    for (int i = 0; i < 4; ++i) world.Step(kDt);  // the first frame starts the voice
    EXPECT_FLOAT_EQ(voices.back().pitch, c.pitch) << c.scale << " held " << c.held;
    EXPECT_FLOAT_EQ(voices.back().gain, c.gain) << c.scale << " held " << c.held;
    EXPECT_NEAR(source.GetTime(), c.clipTime, 1e-5f) << c.scale << " held " << c.held;
    source.GetGameObject().SetActive(false);
  }
}

TEST_F(AudioTest, AClipStillBeingMadeHoldsItsSourceUntilItsSamplesAreIn) {
  // One-shots and loops alike: the voice starts once the clip is in, its time counted from then.
  for (const bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "loop" : "one-shot");
    // Voices of the earlier pass stay in the vector, so the count is compared with the one at the
    // start of this pass.
    const std::size_t started = voices.size();
    auto making = std::make_shared<AudioClip>();
    making->ready = false;
    AudioSource& source = AddSource({0, 0, 0});
    source.SetClip(making);
    source.SetLoop(loop);
    source.GetGameObject().SetActive(true);
    for (int i = 0; i < 3; ++i) world.Step(kDt);
    EXPECT_EQ(voices.size(), started);
    // A waiting source counts as playing although no voice exists yet, and its time stands at 0.
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.GetTime(), 0.0f);

    making->samples = clip->samples;
    making->ready = true;
    world.Step(kDt);
    ASSERT_EQ(voices.size(), started + 1);
    // The step before started the voice at time 0, so these two alone make up the expected 0.2
    // seconds.
    for (int i = 0; i < 2; ++i) world.Step(kDt);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.GetTime(), 2 * kDt, 1e-5f);
    source.GetGameObject().SetActive(false);
  }
}

}  // namespace
}  // namespace platform
