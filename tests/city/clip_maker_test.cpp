#include "content/scenes/clip_maker.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/audio_listener.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/world.hpp"
#include "support/log_capture.hpp"
#include "support/recording_audio.hpp"

namespace content {
namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr std::size_t kSamples = 4410;  // 0.1 s

std::vector<platform::AudioClip> OneClip() {
  platform::AudioClip clip;
  clip.name = "blast";
  clip.samples.assign(kSamples, 0);
  return {clip};
}

// A clip maker whose work waits for the test's word, and a source playing its clip from the start.
class ClipMakerTest : public ::testing::Test {
 protected:
  ClipMakerTest() {
    world.GetActiveScene().CreateObject("ears").AddComponent<platform::AudioListener>();
    clip->ready = false;
  }
  void Start(std::function<std::vector<platform::AudioClip>()> make) {
    platform::GameObject& object = world.GetActiveScene().CreateObject("Audio");
    maker = &object.AddComponent<ClipMaker>();
    std::shared_future<void> gate = release.get_future().share();
    maker->Start({clip}, [this, gate, make = std::move(make)] {
      launched = true;
      gate.wait();
      return make();
    });
    platform::GameObject& voice = object.CreateChild("voice");
    voice.SetActive(false);
    source = &voice.AddComponent<platform::AudioSource>();
    source->SetClip(clip);
    voice.SetActive(true);  // plays when shown
  }
  // Lets the work finish and steps until the clips are handed out (the work takes no time).
  void Finish() {
    release.set_value();
    for (int frame = 0; frame < 2000 && !maker->IsDone(); ++frame) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      world.Step(kDt);
    }
    ASSERT_TRUE(maker->IsDone());
  }

  std::vector<test_support::RecordingBackend::Voice> voices;
  platform::World world;
  platform::AudioSystem& audio =
      world.AddSystem<platform::AudioSystem>(world.GetClock(), std::make_unique<test_support::RecordingBackend>(voices));
  std::shared_ptr<platform::AudioClip> clip = std::make_shared<platform::AudioClip>();
  std::promise<void> release;
  // Set by the work as it begins, on its own thread.
  std::atomic<bool> launched{false};
  ClipMaker* maker = nullptr;
  platform::AudioSource* source = nullptr;
};

TEST_F(ClipMakerTest, ASoundPlayedBeforeItsClipIsMadeStartsOnceItIsIn) {
  Start(OneClip);
  for (int i = 0; i < 5; ++i) world.Step(kDt);  // the frames go on while the work waits
  EXPECT_FALSE(maker->IsDone());
  EXPECT_FALSE(clip->ready);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_TRUE(voices.empty());

  Finish();
  EXPECT_TRUE(clip->ready);
  EXPECT_EQ(clip->samples.size(), kSamples);
  EXPECT_EQ(clip->name, "blast");
  world.Step(kDt);
  EXPECT_EQ(voices.size(), 1u);
  EXPECT_TRUE(source->IsPlaying());
}

// The first frame has the cores to itself: the work begins with the frame after it.
TEST_F(ClipMakerTest, TheWorkBeginsOnceTheFirstFrameIsOut) {
  Start(OneClip);
  world.Step(kDt);
  EXPECT_FALSE(launched);
  Finish();
  EXPECT_TRUE(launched);
  EXPECT_TRUE(clip->ready);
}

TEST_F(ClipMakerTest, WorkThatFailsLeavesItsClipsSilentWithOneLine) {
  const struct {
    const char* name;
    std::function<std::vector<platform::AudioClip>()> make;
    const char* line;
  } cases[] = {
      {"throws", []() -> std::vector<platform::AudioClip> { throw std::runtime_error("out of notes"); },
       "the sounds could not be made; they stay silent: out of notes"},
      {"too few", [] { return std::vector<platform::AudioClip>{}; }, "the sounds: 0 clips were made for 1 asked for"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test_support::LogCapture log;
    release = {};
    clip = std::make_shared<platform::AudioClip>();
    clip->ready = false;
    Start(c.make);
    Finish();
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find(c.line), std::string::npos) << log.Errors()[0];
    EXPECT_FALSE(clip->ready);
    for (int i = 0; i < 3; ++i) world.Step(kDt);
    EXPECT_TRUE(voices.empty());
  }
}

}  // namespace
}  // namespace content
