#include "content/audio/sound_recipe.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "content/audio/mix.hpp"
#include "content/audio/sound_synthesis.hpp"
#include "sound_checks.hpp"

namespace content {
namespace {

constexpr int kRate = 22050;

VoiceRecipe Growl() {
  VoiceRecipe voice;
  voice.formants = {{500.0f, 5.0f, 1.0f}, {1200.0f, 6.0f, 0.5f}};
  return voice;
}

NotesRecipe Chime() {
  NotesRecipe chime;
  chime.notes = {{0.0f, 81, 0.2f, 1.0f}, {0.1f, 88, 0.3f, 0.8f}};
  return chime;
}

struct Family {
  const char* name;
  SoundRecipe recipe;
};

// Every family at its default settings (with a mouth and a tune where it needs them).
std::vector<Family> Families() {
  return {{"blast", BlastRecipe{}}, {"grains", GrainsRecipe{}}, {"drone", DroneRecipe{}},
          {"sweep", SweepRecipe{}}, {"voice", Growl()},         {"notes", Chime()}};
}

TEST(SoundRecipeTest, EveryFamilyFillsItsFrameWithSound) {
  for (const bool loop : {false, true}) {
    for (const Family& family : Families()) {
      SCOPED_TRACE(std::string(family.name) + (loop ? " looping" : ""));
      const SynthContext context{kRate, kRate, 4, loop ? 0.9f : 0.0f};
      const std::vector<float> samples = RenderRecipe(family.recipe, context);
      ASSERT_EQ(samples.size(), context.count);
      EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float s) { return std::isfinite(s); }));
      EXPECT_GT(Rms(samples), 0.01f);
    }
  }
}

TEST(SoundRecipeTest, ALoopingToneFitsItsRoundExactly) {
  // An off-round pitch, throb and swing: all moved to fit, so the overrun repeats the start.
  DroneRecipe hum;
  hum.pitch = 101.3f;
  hum.detune = 7.0f;
  hum.pulse = 3.3f;
  hum.pulseDepth = 0.5f;
  hum.wobble = 1.7f;
  hum.wobbleDepth = 1.0f;
  const std::size_t round = kRate;
  const std::vector<float> samples = RenderRecipe(hum, {kRate, round + kRate / 4, 1, 1.0f});
  // From the moment the filters have settled (a few milliseconds) the tone agrees with itself.
  float worst = 0.0f;
  for (std::size_t i = kRate / 200; i < kRate / 4; ++i)
    worst = std::max(worst, std::fabs(samples[round + i] - samples[i]));
  EXPECT_LT(worst, 0.01f * Peak(samples));
}

TEST(SoundRecipeTest, ALoopingTuneKeepsTheNoteOnItsFirstBeat) {
  NotesRecipe beep;
  beep.instrument = Instrument::kChip;
  beep.notes = {{0.0f, 84, 0.06f, 1.0f}};
  beep.reverb = 0.0f;
  SoundSettings sound;
  sound.name = "beep";
  sound.length = 1.0f;
  sound.loop = true;
  sound.recipe = beep;
  const SoundClip clip = SynthesizeSound(sound, kRate, 1);
  const std::span<const float> samples(clip.samples);
  // The beep at the start of the round is there at full strength, and the rest is quiet.
  EXPECT_GT(Rms(samples.first(kRate / 20)), 0.3f);
  EXPECT_LT(Rms(samples.subspan(kRate / 4, kRate / 2)), 0.01f);
}

TEST(SoundRecipeTest, HeavierBlastsRingLonger) {
  // The burst and the thump alone: no debris, rumble or room to lengthen them.
  BlastRecipe pop;
  pop.decay = 0.05f;
  pop.crackle = 0.0f;
  pop.rumble = 0.0f;
  pop.reverb = 0.0f;
  BlastRecipe blast = pop;
  blast.decay = 0.6f;
  auto lateShare = [](const BlastRecipe& recipe) {
    const std::vector<float> samples = RenderRecipe(recipe, {kRate, kRate * 2, 1, 0.0f});
    const std::span<const float> all(samples);
    return Rms(all.subspan(kRate / 2, kRate / 2)) / Rms(all.first(kRate / 10));
  };
  EXPECT_GT(lateShare(blast), 4.0f * lateShare(pop));
}

TEST(SoundRecipeTest, EachLayerOfABlastAddsWhatItNames) {
  using test_support::Spectrum;
  const struct {
    const char* layer;
    float BlastRecipe::*level;
    // What the layer brings, measured on a second of the blast.
    double (*measure)(std::span<const float> samples);
    double gain;
  } layers[] = {
      {"crack", &BlastRecipe::crack,
       [](std::span<const float> s) { return Spectrum(s.first(kRate / 40), kRate).Share(2000.0f, 20000.0f); }, 1.5},
      {"sub", &BlastRecipe::sub, [](std::span<const float> s) { return Spectrum(s, kRate).Share(0.0f, 60.0f); }, 1.5},
      {"metal", &BlastRecipe::metal,
       [](std::span<const float> s) { return Spectrum(s, kRate).Peakiness(400.0f, 2500.0f); }, 3.0},
  };
  // A dull burst, so that what brightness the opening has is the crack's.
  BlastRecipe bare;
  bare.brightness = 500.0f;
  bare.crack = 0.0f;
  bare.sub = 0.0f;
  bare.metal = 0.0f;
  for (const auto& layer : layers) {
    SCOPED_TRACE(layer.layer);
    BlastRecipe with = bare;
    with.*layer.level = 1.0f;
    const std::vector<float> without = RenderRecipe(bare, {kRate, kRate, 1, 0.0f});
    const std::vector<float> added = RenderRecipe(with, {kRate, kRate, 1, 0.0f});
    EXPECT_GT(layer.measure(added), layer.gain * layer.measure(without));
  }
}

TEST(SoundRecipeTest, SweepsGlideFromTheirStartToTheirEnd) {
  SweepRecipe fall;
  fall.from = 2000.0f;
  fall.to = 500.0f;
  fall.attack = 0.0f;
  fall.release = 0.01f;
  const std::vector<float> samples = RenderRecipe(fall, {kRate, kRate, 1, 0.0f});
  const std::span<const float> all(samples);
  // Evenly in ratio: about 1930 Hz over the first twentieth, about 555 Hz late on.
  EXPECT_NEAR(test_support::CrossingsPerSecond(all.first(kRate / 20), kRate), 1930.0f, 80.0f);
  EXPECT_NEAR(test_support::CrossingsPerSecond(all.subspan(kRate * 9 / 10, kRate / 20), kRate), 555.0f, 40.0f);
}

TEST(SoundSynthesisTest, SeedsComeFromNamesAndDifferBetweenThem) {
  EXPECT_EQ(SoundSeed("explosion_small"), SoundSeed("explosion_small"));
  EXPECT_NE(SoundSeed("explosion_small"), SoundSeed("explosion_medium"));
}

}  // namespace
}  // namespace content
