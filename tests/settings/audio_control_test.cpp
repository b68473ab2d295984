/*
 * Checks the sound and music player on a silent audio system: how voices are shared out, stopped,
 * moved and muted, and how the stored switches are read. A play takes a voice of the chosen sound
 * and returns a handle, which is an event in EventControl that stops that voice when invoked.
 * Start must run first, since it stores the switches, registers the clips and takes the step that
 * starts the player. The last test reads clamped settings straight from the preferences.
 */
#include <gtest/gtest.h>

#include "base/event_control.hpp"
#include "base/pref_keys.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/audio/audio_system.hpp"
#include "platform/core/world.hpp"
#include "platform/files/storage.hpp"
#include "settings/audio_control.hpp"
#include "settings/setting_values.hpp"
#include "support/temp_folder.hpp"

namespace settings {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// The sound player with three sounds (3D with three voices, 2D one-shot, 3D loop) and two music
// objects, on a silent audio system that times the clips.
class AudioControlTest : public ::testing::Test {
 protected:
  void Start(int sound = 1, int music = 1) {
    world.AddSystem<platform::Storage>(platform::Preferences::Open(temp / "prefs.db"), platform::DataFolder(temp.Path()));
    world.AddSystem<platform::AudioSystem>(world.GetClock(), nullptr);
    // The switches are stored before the player is created, because it reads them as it starts.
    Prefs().SetInt(base::keys::kSound, sound);
    Prefs().SetInt(base::keys::kMusic, music);
    for (const char* name : {"blast", "coin", "fire"}) {
      auto clip = std::make_shared<platform::AudioClip>();
      clip->samples.assign(4410, 0);  // 0.1 s
      world.GetResources().AddAsset<platform::AudioClip>(std::string("Audio/") + name, clip);
    }
    platform::GameObject& object = world.GetActiveScene().CreateObject("Audio");
    object.AddComponent<base::EventControl>();
    AudioControl& audio = object.AddComponent<AudioControl>();
    // The voice lists give only the number of voices and hold null pointers here; the player has
    // filled them in by the end of the first step. The position in this list is the sound number
    // passed to PlayAudio: 0 blast, 1 coin, 2 fire.
    audio._Sound = {{std::vector<platform::GameObject*>(3), "blast", false, 1.0f, 1.0f},
                    {std::vector<platform::GameObject*>(1), "coin", false, 1.0f, 0.0f},
                    {std::vector<platform::GameObject*>(2), "fire", true, 1.0f, 1.0f}};
    // The order matters: entry 0 is the music played at launch and entry 1 is the one
    // MusicId::kLevel selects.
    for (const char* name : {"Home music", "Level music"}) {
      platform::GameObject& m = object.CreateChild(name);
      m.AddComponent<platform::AudioSource>().SetLoop(true);
      audio._Music.push_back(&m);
    }
    world.Step(kDt);
    control = &audio;
  }
  platform::Preferences& Prefs() { return world.GetSystem<platform::Storage>()->GetPreferences(); }
  // Usable only after Start, when the voices exist.
  platform::GameObject& Voice(int sound, int voice) { return *control->_Sound[sound].obj[voice]; }
  bool Muted(const platform::GameObject& object) { return object.GetComponent<platform::AudioSource>()->GetMute(); }

  test_support::TempFolder temp;
  platform::World world;
  AudioControl* control = nullptr;
};

TEST_F(AudioControlTest, VoicesAreTakenInTurnAndTheFirstIsCutWhenAllPlay) {
  Start();
  std::vector<int> handles;
  // Each play is placed at an x equal to its own number, so a voice's position tells which play
  // used it last.
  for (int play = 0; play < 4; ++play) handles.push_back(control->PlayAudio(0, nullptr, false, {float(play), 0, 0}));
  // Voices 0, 1, 2, then voice 0 again, restarted where the fourth play asked.
  EXPECT_EQ(Voice(0, 0).GetPosition().x, 3.0f);
  EXPECT_EQ(Voice(0, 1).GetPosition().x, 1.0f);
  EXPECT_EQ(Voice(0, 2).GetPosition().x, 2.0f);
  // The cut sound's handle was spent, so the new one takes its slot: one handle per voice.
  EXPECT_EQ(handles[3], handles[0]);
  EXPECT_EQ(base::EventControl::ins->_Events.size(), 3u);
}

TEST_F(AudioControlTest, AHandleStopsItsVoiceOnce) {
  Start();
  // Two different sounds are playing, so a spent handle that still did something would show as the
  // wrong voice stopping.
  const int fire = control->PlayAudio(2, nullptr, false, {});
  const int blast = control->PlayAudio(0, nullptr, false, {});
  base::EventControl::ins->InvokeEvent(fire);
  EXPECT_FALSE(Voice(2, 0).IsActiveSelf());
  EXPECT_TRUE(Voice(0, 0).IsActiveSelf());
  base::EventControl::ins->InvokeEvent(fire);  // spent: nothing else stops
  EXPECT_TRUE(Voice(0, 0).IsActiveSelf());
  base::EventControl::ins->InvokeEvent(blast);
  EXPECT_FALSE(Voice(0, 0).IsActiveSelf());
}

TEST_F(AudioControlTest, AOneShotThatEndedFreesItsVoiceAndALoopKeepsPlaying) {
  Start();
  control->PlayAudio(0, nullptr, false, {});
  control->PlayAudio(2, nullptr, false, {});
  // Twelve frames of 1/60 s are twice the length of the 0.1 s clips, enough for the one-shot to
  // end and the loop to start over.
  for (int frame = 0; frame < 12; ++frame) world.Step(kDt);  // 0.2 s: both clips ran through once
  EXPECT_FALSE(Voice(0, 0).IsActiveSelf());
  EXPECT_TRUE(Voice(2, 0).IsActiveSelf());
  control->PlayAudio(0, nullptr, false, {5, 0, 0});
  EXPECT_EQ(Voice(0, 0).GetPosition().x, 5.0f);  // voice 0 again, not voice 1
}

TEST_F(AudioControlTest, FlatSoundsStayPutAndFollowedSoundsBecomeChildren) {
  Start();
  const platform::Vec3 before = Voice(1, 0).GetPosition();
  // The coin is the flat sound, so the position asked for is ignored.
  control->PlayAudio(1, nullptr, false, {40, 0, 0});
  EXPECT_EQ(Voice(1, 0).GetPosition(), before);

  platform::GameObject& plane = world.GetActiveScene().CreateObject("Plane");
  plane.SetPosition({7, 8, 9});
  // When the sound follows an object, it sits at that object's position and the position argument
  // does not count.
  control->PlayAudio(0, &plane, true, {});
  EXPECT_EQ(Voice(0, 0).GetParent(), &plane);
  EXPECT_EQ(Voice(0, 0).GetPosition(), platform::Vec3(7, 8, 9));
  // These two plays use up the free voices, so the next one has to come back to the voice attached
  // to the plane.
  control->PlayAudio(0, nullptr, false, {1, 1, 1});  // voice 1
  control->PlayAudio(0, nullptr, false, {1, 1, 1});  // voice 2
  control->PlayAudio(0, nullptr, false, {2, 2, 2});  // voice 0 again: moved, still under the plane
  EXPECT_EQ(Voice(0, 0).GetParent(), &plane);
  // The requested position is taken in world space. Taken as an offset from the plane at (7, 8,
  // 9), it would have given (9, 10, 11).
  EXPECT_EQ(Voice(0, 0).GetPosition(), platform::Vec3(2, 2, 2));
}

TEST_F(AudioControlTest, TheSoundSwitchMutesAndRefuses) {
  Start();
  control->PlayAudio(2, nullptr, false, {});
  // A loop already running is muted but not stopped, so it can be heard again when the switch
  // returns.
  control->SoundOnOff(false);
  EXPECT_TRUE(Muted(Voice(2, 0)));
  // Zero means nothing was played; a real handle is greater than zero.
  EXPECT_EQ(control->PlayAudio(0, nullptr, false, {}), 0);
  EXPECT_FALSE(Voice(0, 0).IsActiveSelf());
  control->SoundOnOff(true);
  EXPECT_FALSE(Muted(Voice(2, 0)));
  EXPECT_TRUE(control->PlayAudio(0, nullptr, false, {}) > 0);
}

TEST_F(AudioControlTest, MusicOnAtLaunchPlaysTheHomeMusicAndSwitchesToTheLevel) {
  Start(1, 1);
  EXPECT_TRUE(control->_Music[0]->IsActiveSelf());
  control->PlayMusic(settings::MusicId::kLevel);
  EXPECT_TRUE(control->_Music[1]->IsActiveSelf());
  // One piece of music at a time: starting the level's deactivates the home music.
  EXPECT_FALSE(control->_Music[0]->IsActiveSelf());
  EXPECT_FALSE(Muted(*control->_Music[1]));
}

TEST_F(AudioControlTest, MusicOffAtLaunchStaysSilentWhenTheLevelStartsItsMusic) {
  Start(1, 0);
  EXPECT_FALSE(control->_Music[0]->IsActiveSelf());
  control->PlayMusic(settings::MusicId::kLevel);
  // With music off, the level's object is still activated but muted. Turning the switch on later
  // then only has to unmute it, and the choice is stored as 1.
  EXPECT_TRUE(control->_Music[1]->IsActiveSelf());
  EXPECT_TRUE(Muted(*control->_Music[1]));
  control->MusicOnOff(true);
  EXPECT_FALSE(Muted(*control->_Music[1]));
  EXPECT_EQ(Prefs().GetInt(base::keys::kMusic), 1);
}

// A switch stored beyond on and off (by hand, or by an older build) reads as the nearest, for the
// sound player as for the settings panel: music stored as -1 is off, not playing behind an "Off".
class StoredSwitchTest : public AudioControlTest, public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(StoredSwitchTest, ReadsAsTheNearestOfOnAndOff) {
  const auto [stored, on] = GetParam();
  // Both switches get the same stored value, so one run covers music and sounds together.
  Start(stored, stored);
  EXPECT_EQ(control->_Music[0]->IsActiveSelf(), on) << "the home music plays only when the switch reads on";
  control->PlayAudio(0, nullptr, false, {});
  EXPECT_EQ(Voice(0, 0).IsActiveSelf(), on) << "sounds play only when the switch reads on";
  EXPECT_EQ(ReadSetting(Prefs(), base::keys::kMusic), on ? 1 : 0);
}

// The two ordinary values, plus one below the range that must read as off and one above it that
// must read as on.
INSTANTIATE_TEST_SUITE_P(Stored, StoredSwitchTest,
                         ::testing::Values(std::pair{-1, false}, std::pair{0, false}, std::pair{1, true}, std::pair{7, true}));

TEST(SettingValuesTest, EachSettingIsClampedToItsRangeAndOtherKeysReadAsStored) {
  test_support::TempFolder temp;
  auto prefs = platform::Preferences::Open(temp / "prefs.db");
  // Values are stored as given and limited when read: graphics to 0 to 5, sky to 0 to 2, the
  // switches to 0 or 1, so a stored 9 for graphics reads as 5. Gold has no range, so even -7 comes
  // back unchanged.
  const struct {
    const char* key;
    int stored;
    int read;
  } cases[] = {
      {base::keys::kGraphics, 9, 5}, {base::keys::kGraphics, -2, 0}, {base::keys::kGraphics, 3, 3},
      {base::keys::kSky, 3, 2},      {base::keys::kSky, -1, 0},      {base::keys::kVibrate, 2, 1},
      {base::keys::kSound, -5, 0},   {base::keys::kGold, -7, -7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
    prefs->SetInt(c.key, c.stored);
    EXPECT_EQ(ReadSetting(*prefs, c.key), c.read);
  }
}

}  // namespace
}  // namespace settings
