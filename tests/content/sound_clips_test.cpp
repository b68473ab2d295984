#include <gtest/gtest.h>

#include "platform/audio/audio_clip.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/assets.hpp"
#include "content/audio/mix.hpp"
#include "content/audio/sound_library.hpp"
#include "content/audio/sound_synthesis.hpp"
#include "platform/core/world.hpp"
#include "settings/sound_id.hpp"
#include "sound_checks.hpp"

namespace content {
namespace {

// The shipped table with its music cut to two bars, so that making every clip stays quick in the
// sanitized build; the music's full length is checked from its settings.
const SoundTable& Table() {
  static const SoundTable table = [] {
    SoundTable read = ReadSoundTable(LoadDataFile(AssetPath("sounds.json")));
    for (MusicSettings& music : read.music) music.song.bars = 2;
    return read;
  }();
  return table;
}

// Every clip of the table, made once for all the tests here.
const std::vector<NamedClip>& Clips() {
  static const std::vector<NamedClip> clips = SynthesizeTable(Table());
  return clips;
}

// What each clip must be, from the table: in the order SynthesizeTable gives them.
struct Expected {
  std::string name;
  float seconds;
  int sampleRate;
  bool loop;
};

std::vector<Expected> ExpectedClips() {
  std::vector<Expected> expected;
  for (const SoundSettings& sound : Table().sounds) {
    expected.push_back({sound.name, sound.length, Table().sampleRate, sound.loop});
  }
  for (const MusicSettings& music : Table().music) {
    expected.push_back({music.name, music.song.GetSeconds(), Table().musicSampleRate, true});
  }
  return expected;
}

TEST(SoundClipsTest, EveryClipOfTheTableIsMadeAsDeclared) {
  const std::vector<Expected> expected = ExpectedClips();
  ASSERT_EQ(Clips().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    const SoundClip& clip = *Clips()[i].clip;
    EXPECT_EQ(Clips()[i].name, expected[i].name);
    EXPECT_EQ(clip.sampleRate, expected[i].sampleRate);
    EXPECT_EQ(clip.channels, 1);
    EXPECT_EQ(clip.loop, expected[i].loop);
    EXPECT_NEAR(static_cast<double>(clip.samples.size()), expected[i].seconds * static_cast<double>(clip.sampleRate),
                1.0);
  }
}

TEST(SoundClipsTest, ClipsAreAudibleNeverClipAndCarryNoOffset) {
  for (const NamedClip& named : Clips()) {
    SCOPED_TRACE(named.name);
    const std::vector<float>& samples = named.clip->samples;
    ASSERT_TRUE(std::all_of(samples.begin(), samples.end(), [](float s) { return std::isfinite(s); }));
    EXPECT_LE(Peak(samples), 1.0f);
    // About -34 dB: quiet enough for a soft tick, far above what a broken recipe leaves.
    EXPECT_GT(Rms(samples), 0.02f);
    double sum = 0.0;
    for (const float s : samples) sum += s;
    EXPECT_LT(std::fabs(sum / static_cast<double>(samples.size())), 0.01) << "the clip sits off centre";
  }
}

TEST(SoundClipsTest, LoopsRunIntoTheirStartWithoutAClick) {
  for (const NamedClip& named : Clips()) {
    if (!named.clip->loop) continue;
    SCOPED_TRACE(named.name);
    const std::vector<float>& samples = named.clip->samples;
    // The seam is a step like the sound's own steps beside it, not a jump out of nowhere.
    EXPECT_LE(test_support::SeamJump(samples), 1.5f * test_support::LargestStepNearEnds(samples, 256) + 1e-4f);
  }
}

TEST(SoundClipsTest, OneShotsStartAndEndInSilence) {
  for (const NamedClip& named : Clips()) {
    if (named.clip->loop) continue;
    SCOPED_TRACE(named.name);
    EXPECT_LT(std::fabs(named.clip->samples.front()), 0.02f);
    EXPECT_LT(std::fabs(named.clip->samples.back()), 1e-3f);
  }
}

TEST(SoundClipsTest, TheGameKnowsItsNumberedSoundsByTheirPlaces) {
  using settings::SoundId;
  const struct {
    SoundId id;
    const char* name;
  } named[] = {{SoundId::kGoldSpent, "gold_spent"},
               {SoundId::kGoldCredited, "gold_credited"},
               {SoundId::kClickPrimary, "click_primary"},
               {SoundId::kClickSecondary, "click_secondary"}};
  const std::vector<SoundSettings>& sounds = Table().sounds;
  for (const auto& n : named) {
    ASSERT_LT(static_cast<std::size_t>(n.id), sounds.size()) << n.name;
    EXPECT_EQ(sounds[static_cast<std::size_t>(n.id)].name, n.name);
  }
  const struct {
    settings::MusicId id;
    const char* name;
  } music[] = {{settings::MusicId::kHome, "music_home"}, {settings::MusicId::kLevel, "music_level"}};
  for (const auto& m : music) {
    ASSERT_LT(static_cast<std::size_t>(m.id), Table().music.size()) << m.name;
    EXPECT_EQ(Table().music[static_cast<std::size_t>(m.id)].name, m.name);
  }
  // The two clicks tell the two groups of buttons apart: one clearly brighter than the other.
  const auto click = [](SoundId id) -> const auto& { return Clips()[static_cast<std::size_t>(id)].clip->samples; };
  const float first = test_support::CrossingsPerSecond(click(SoundId::kClickPrimary), Table().sampleRate);
  const float second = test_support::CrossingsPerSecond(click(SoundId::kClickSecondary), Table().sampleRate);
  EXPECT_GT(std::max(first, second), 1.5f * std::min(first, second));
}

TEST(SoundClipsTest, ShippedMusicLoopsLastLongEnoughNotToTire) {
  const SoundTable table = ReadSoundTable(LoadDataFile(AssetPath("sounds.json")));
  ASSERT_GE(table.music.size(), 2u);
  for (const MusicSettings& music : table.music) {
    SCOPED_TRACE(music.name);
    EXPECT_GE(music.song.GetSeconds(), 16.0f);
    EXPECT_LE(music.song.GetSeconds(), 32.0f);
  }
}

TEST(SoundSynthesisTest, TheSameSeedMakesTheSameSamples) {
  // One sound of every family: none may depend on anything but its settings and its seed.
  for (const char* name :
       {"explosion_small", "debris_crumble", "rocket_flight", "bomb_whistle", "monster_screech", "gold_credited"}) {
    SCOPED_TRACE(name);
    const auto sound = std::find_if(Table().sounds.begin(), Table().sounds.end(),
                                    [&](const SoundSettings& s) { return s.name == name; });
    ASSERT_NE(sound, Table().sounds.end());
    const SoundClip first = SynthesizeSound(*sound, Table().sampleRate, 11);
    EXPECT_EQ(first.samples, SynthesizeSound(*sound, Table().sampleRate, 11).samples);
    // Noise-made sounds are drawn from the seed; the tune has nothing random to draw.
    if (std::string(name) != "gold_credited") {
      EXPECT_NE(first.samples, SynthesizeSound(*sound, Table().sampleRate, 12).samples);
    }
  }
}

TEST(SoundSynthesisTest, TheTableComesOutTheSameHoweverTheWorkIsSpread) {
  for (std::size_t i = 0; i < Table().sounds.size(); i += 7) {
    const SoundSettings& sound = Table().sounds[i];
    SCOPED_TRACE(sound.name);
    EXPECT_EQ(Clips()[i].clip->samples, SynthesizeSound(sound, Table().sampleRate, SoundSeed(sound.name)).samples);
  }
}

TEST(SoundLibraryTest, EveryShippedClipIsPromisedUnderItsAudioPathAndMadeInTheSameOrder) {
  platform::World world;
  const SoundTable table = ReadShippedSounds();
  ASSERT_EQ(table.sounds.size(), Table().sounds.size());
  const std::vector<std::shared_ptr<platform::AudioClip>> promised = PromiseSoundAssets(world.GetResources(), table);
  const std::vector<platform::AudioClip> made = MakeAudioClips(table, 0);
  ASSERT_EQ(promised.size(), table.sounds.size() + table.music.size());
  ASSERT_EQ(made.size(), promised.size());
  for (std::size_t i = 0; i < promised.size(); ++i) {
    SCOPED_TRACE(made[i].name);
    // Promised empty, not ready, at the path the audio player asks for; made under the same name.
    EXPECT_EQ(world.GetResources().LoadAsset<platform::AudioClip>("Audio/" + made[i].name), promised[i]);
    EXPECT_FALSE(promised[i]->ready);
    EXPECT_TRUE(promised[i]->samples.empty());
    EXPECT_EQ(promised[i]->name, made[i].name);
    EXPECT_EQ(promised[i]->sampleRate, made[i].sampleRate);
    EXPECT_TRUE(made[i].ready);
  }
  for (std::size_t i = 0; i < table.sounds.size(); ++i) {
    EXPECT_EQ(made[i].sampleRate, table.sampleRate) << table.sounds[i].name;
    EXPECT_EQ(made[i].samples.size(), Clips()[i].clip->samples.size()) << table.sounds[i].name;
  }
  // The music at its full length, which the other tests here leave out.
  for (std::size_t m = 0; m < table.music.size(); ++m) {
    const platform::AudioClip& music = made[table.sounds.size() + m];
    EXPECT_EQ(music.sampleRate, table.musicSampleRate) << table.music[m].name;
    EXPECT_NEAR(music.GetLength(), table.music[m].song.GetSeconds(), 1e-3f) << table.music[m].name;
  }
  // The music's seam, checked on the synthesized samples before they are stored.
  for (std::size_t m = 0; m < table.music.size(); ++m) {
    const SoundClip music = SynthesizeMusic(table.music[m], table.musicSampleRate, SoundSeed(table.music[m].name));
    EXPECT_TRUE(music.loop);
    EXPECT_LE(test_support::SeamJump(music.samples), 1.5f * test_support::LargestStepNearEnds(music.samples, 256) + 1e-4f)
        << table.music[m].name;
  }
}

}  // namespace
}  // namespace content
