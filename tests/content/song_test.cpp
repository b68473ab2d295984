/*
 * Renders one-bar songs with RenderSong and measures the samples instead of comparing them with
 * stored audio. OneBar sets up a dry two-second song around a single part, and the tests then
 * check its pitch by counting zero crossings, its wrap from end to start by loudness, and its
 * dependence on the seed by exact comparison.
 */
#include "content/audio/song.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/audio/instrument.hpp"
#include "content/audio/mix.hpp"
#include "content/audio/song_render.hpp"
#include "sound_checks.hpp"

namespace content {
namespace {

constexpr int kRate = 22050;

// One bar at 120 beats a minute (two seconds) of one part, dry.
Song OneBar(Scale scale, int root, int chord, int chordNotes, SongPart part) {
  Song song;
  song.tempo = 120.0f;
  song.bars = 1;
  song.root = root;
  song.scale = scale;
  song.chords = {chord};
  song.chordNotes = chordNotes;
  song.reverb = 0.0f;
  song.parts = {std::move(part)};
  return song;
}

// The symbol falls on the first of sixteen steps and the dashes hold it through the rest, which
// gives a long stretch to measure.
SongPart Held(bool followsChords, int octave, char symbol) {
  return {Instrument::kChip, 1.0f, octave, followsChords, {std::string(1, symbol) + std::string(15, '-')}};
}

struct Harmony {
  const char* what;
  Scale scale;
  int root;
  int chord;
  int chordNotes;
  SongPart part;
  int key;
};

TEST(SongTest, StepsPlayTheNotesOfTheirScaleAndChord) {
  // With followsChords set, a digit counts notes up the chord and moves into the next octave after
  // chordNotes of them. In the minor case the sixth chord's root is 65, lowered an octave to 53,
  // so '4' with three chord notes is that root again at 65.
  const Harmony cases[] = {
      {"key note", Scale::kMajor, 69, 1, 3, Held(false, 0, '1'), 69},
      {"fifth degree of C major", Scale::kMajor, 60, 1, 3, Held(false, 0, '5'), 67},
      {"minor third an octave up", Scale::kMinor, 57, 1, 3, Held(false, 1, '3'), 72},
      {"root of the fifth chord, which sits below the key", Scale::kMajor, 60, 5, 3, Held(true, 0, '1'), 55},
      {"third of the fifth chord", Scale::kMajor, 60, 5, 3, Held(true, 0, '2'), 59},
      {"fifth of the fourth chord", Scale::kMajor, 60, 4, 3, Held(true, 0, '3'), 72},
      {"root of a minor sixth chord an octave up", Scale::kMinor, 57, 6, 3, Held(true, 0, '4'), 65},
      {"seventh of the second chord", Scale::kMajor, 60, 2, 4, Held(true, 0, '4'), 72},
  };
  for (const Harmony& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<float> samples = RenderSong(OneBar(c.scale, c.root, c.chord, c.chordNotes, c.part), kRate, 1);
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(2 * kRate));
    // Skips the note's first tenth of a second, then takes one full second of the bar.
    const std::span<const float> held = std::span<const float>(samples).subspan(kRate / 10, kRate);
    const float expected = KeyFrequency(static_cast<float>(c.key));
    // Within a quarter of a semitone: the right key and no other.
    EXPECT_NEAR(test_support::CrossingsPerSecond(held, kRate), expected, expected * 0.015f);
  }
}

TEST(SongTest, ANoteRingingPastTheEndSoundsAtTheStart) {
  // The sixteenth step begins at 1.875 seconds, so only an eighth of a second is left before the
  // bar ends.
  SongPart last{Instrument::kBell, 1.0f, 0, false, {"...............1"}};
  const std::vector<float> samples = RenderSong(OneBar(Scale::kMajor, 69, 1, 3, last), kRate, 1);
  const std::span<const float> all(samples);
  // The bell struck on the round's last step rings on into its first moments.
  EXPECT_GT(Rms(all.first(kRate / 10)), 0.05f);
  // One second in, the ring must have faded: what sounds at the start is a tail, not a steady
  // tone.
  EXPECT_LT(Rms(all.subspan(kRate, kRate / 10)), 1e-4f);
  EXPECT_LE(test_support::SeamJump(all), 1.5f * test_support::LargestStepNearEnds(all, 256) + 1e-4f);
}

TEST(SongTest, TheSeedVariesTheDrumsOnly) {
  Song song = OneBar(Scale::kMajor, 60, 1, 3, Held(true, 0, '*'));
  EXPECT_EQ(RenderSong(song, kRate, 1), RenderSong(song, kRate, 2));
  song.drums = {{Drum::kSnare, 0.8f, {"x.o.x.o.x.o.x.o."}}};
  EXPECT_EQ(RenderSong(song, kRate, 1), RenderSong(song, kRate, 1));
  EXPECT_NE(RenderSong(song, kRate, 1), RenderSong(song, kRate, 2));
}

}  // namespace
}  // namespace content
