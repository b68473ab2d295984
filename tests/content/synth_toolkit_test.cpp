/*
 * Measures the building blocks of the synthesized sounds one at a time, by properties such as
 * loudness, peak, pitch and roughness instead of stored recordings. Small helpers render a tone or
 * a stretch of noise from a fresh generator, or push a sine through a filter and compare the
 * loudness before and after. Filters carry state from sample to sample, so each measurement gets
 * one of its own. Exact equality is asked where a sample must pass untouched or follows from
 * simple arithmetic, and bounds are used where the result depends on the filter or the noise.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "content/audio/band_filter.hpp"
#include "content/audio/echo.hpp"
#include "content/audio/envelope.hpp"
#include "content/audio/loop_seam.hpp"
#include "content/audio/mix.hpp"
#include "content/audio/noise.hpp"
#include "content/audio/one_pole.hpp"
#include "content/audio/oscillator.hpp"
#include "content/audio/reverb.hpp"
#include "content/audio/saturation.hpp"
#include "content/audio/sweep.hpp"
#include "sound_checks.hpp"

namespace content {
namespace {

// Samples per second, kept as an integer because it also serves as a buffer length: kRate samples
// last one second.
constexpr int kRate = 44100;

std::vector<float> Tone(Wave wave, float frequency, float seconds) {
  Oscillator oscillator(wave, static_cast<float>(kRate));
  std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
  for (float& s : samples) s = oscillator.Next(frequency);
  return samples;
}

std::vector<float> NoiseOf(NoiseColour colour, std::uint32_t seed, std::size_t count) {
  Noise noise(colour, seed);
  std::vector<float> samples(count);
  for (float& s : samples) s = noise.Next();
  return samples;
}

// How much of a sine at `frequency` comes through `filter` (a function of one sample).
template <class Filter>
float Gain(Filter filter, float frequency) {
  const std::vector<float> tone = Tone(Wave::kSine, frequency, 0.5f);
  std::vector<float> out;
  for (const float s : tone) out.push_back(filter(s));
  // The first tenth lets the filter settle.
  const std::span<const float> settled(out.begin() + static_cast<std::ptrdiff_t>(out.size() / 10), out.end());
  // Comparing averages is fair although the spans differ in length, because a steady sine has the
  // same RMS over any long stretch. A result of 1 means unchanged and 0.1 means a tenth of the
  // amplitude.
  return Rms(settled) / Rms(tone);
}

TEST(OscillatorTest, EveryWaveKeepsItsPitchAndRange) {
  for (const Wave wave : {Wave::kSine, Wave::kTriangle, Wave::kSaw, Wave::kSquare}) {
    for (const float frequency : {110.0f, 1000.0f, 5000.0f}) {
      // Packs both loop values into one number for the failure message: a wave of value 2 at 1000
      // Hz shows as 201000.
      SCOPED_TRACE(static_cast<int>(wave) * 100000 + static_cast<int>(frequency));
      const std::vector<float> samples = Tone(wave, frequency, 1.0f);
      EXPECT_NEAR(test_support::CrossingsPerSecond(samples, kRate), frequency, 2.0f);
      // Band-limiting rounds the edges and may overshoot them a little, never much; what is
      // rounded off high up is a little loudness, never most of it.
      EXPECT_LE(Peak(samples), 1.15f);
      // At full scale a triangle or a saw has an RMS of about 0.58, a sine 0.71 and a square 1, so
      // 0.45 leaves room for what band-limiting takes away.
      EXPECT_GT(Rms(samples), 0.45f);
    }
  }
}

TEST(NoiseTest, ColoursDifferInTiltNotInLoudness) {
  // The share of energy in sample-to-sample change: high for white, lower for pink, least for brown.
  auto roughness = [](const std::vector<float>& samples) {
    double change = 0.0;
    for (std::size_t i = 1; i < samples.size(); ++i) change += std::pow(samples[i] - samples[i - 1], 2.0);
    // Dividing by the squared RMS cancels loudness, since doubling every sample multiplies both
    // parts by four. Independent samples, as in white noise, come out near 2.
    return change / static_cast<double>(samples.size()) / std::pow(Rms(samples), 2.0);
  };
  const std::vector<float> white = NoiseOf(NoiseColour::kWhite, 3, kRate);
  const std::vector<float> pink = NoiseOf(NoiseColour::kPink, 3, kRate);
  const std::vector<float> brown = NoiseOf(NoiseColour::kBrown, 3, kRate);
  EXPECT_GT(roughness(white), 1.5 * roughness(pink));
  EXPECT_GT(roughness(pink), 3.0 * roughness(brown));
  for (const auto* samples : {&white, &pink, &brown}) {
    EXPECT_GT(Rms(*samples), 0.3f);
    EXPECT_LT(Rms(*samples), 0.9f);
  }
}

TEST(NoiseTest, TheSeedDecidesTheStream) {
  for (const NoiseColour colour : {NoiseColour::kWhite, NoiseColour::kPink, NoiseColour::kBrown}) {
    EXPECT_EQ(NoiseOf(colour, 5, 1000), NoiseOf(colour, 5, 1000));
    EXPECT_NE(NoiseOf(colour, 5, 1000), NoiseOf(colour, 6, 1000));
  }
}

TEST(OnePoleTest, LowPassKeepsTheLowAndHighPassTheHigh) {
  const auto rate = static_cast<float>(kRate);
  // An ideal first-order filter at 500 Hz passes about 0.98 of 100 Hz and 0.06 of 8000 Hz, and its
  // high side about 0.1 of 50 Hz, which is where these bounds come from. The lambdas are mutable
  // so that the filter they own can change as it runs.
  EXPECT_GT(Gain([f = OnePole(rate, 500.0f)](float x) mutable { return f.Low(x); }, 100.0f), 0.95f);
  EXPECT_LT(Gain([f = OnePole(rate, 500.0f)](float x) mutable { return f.Low(x); }, 8000.0f), 0.1f);
  EXPECT_LT(Gain([f = OnePole(rate, 500.0f)](float x) mutable { return f.High(x); }, 50.0f), 0.15f);
  EXPECT_GT(Gain([f = OnePole(rate, 500.0f)](float x) mutable { return f.High(x); }, 8000.0f), 0.95f);
}

TEST(BandFilterTest, PassesItsCentreAtUnitGainAndRejectsTheRest) {
  const auto rate = static_cast<float>(kRate);
  for (const float q : {0.7f, 4.0f, 20.0f}) {
    SCOPED_TRACE(q);
    BandFilter filter(rate, 1000.0f, q);
    EXPECT_NEAR(Gain([&filter](float x) { return filter.Process(x).band; }, 1000.0f), 1.0f, 0.05f);
    // A new filter, because the first one, captured by reference, has already run through the 1000
    // Hz tone. The lowest q makes the widest band, so it comes closest to the 0.2 limit.
    BandFilter far(rate, 1000.0f, q);
    EXPECT_LT(Gain([&far](float x) { return far.Process(x).band; }, 10000.0f), 0.2f);
  }
  BandFilter low(rate, 1000.0f, 0.7f);
  EXPECT_GT(Gain([&low](float x) { return low.Process(x).low; }, 100.0f), 0.95f);
  BandFilter high(rate, 1000.0f, 0.7f);
  EXPECT_GT(Gain([&high](float x) { return high.Process(x).high; }, 10000.0f), 0.95f);
}

TEST(EnvelopeTest, RisesHoldsAndFallsToSilence) {
  // Rises for 0.1 s, holds for 0.2 s, then falls for 0.5 s with an exponent of 2. At 0.55 s the
  // fall is half done, so the level is 0.5 squared, 0.25. The whole shape lasts 0.8 s and stays
  // silent afterwards.
  const Envelope shape{0.1f, 0.2f, 0.5f, 2.0f};
  EXPECT_EQ(shape.At(0.0f), 0.0f);
  EXPECT_NEAR(shape.At(0.05f), 0.5f, 1e-6f);
  EXPECT_EQ(shape.At(0.2f), 1.0f);
  EXPECT_NEAR(shape.At(0.55f), 0.25f, 1e-5f);
  EXPECT_EQ(shape.At(0.8f), 0.0f);
  EXPECT_EQ(shape.At(2.0f), 0.0f);
  EXPECT_FLOAT_EQ(shape.GetSeconds(), 0.8f);
}

TEST(SweepTest, GlidesEvenlyInRatio) {
  // Halfway from 1000 to 250 lies 500, the same ratio from either end, where a straight line would
  // give 625. Past its end the sweep holds the last value.
  const Sweep sweep{1000.0f, 250.0f, 2.0f, 1.0f};
  EXPECT_FLOAT_EQ(sweep.At(0.0f), 1000.0f);
  EXPECT_FLOAT_EQ(sweep.At(1.0f), 500.0f);
  EXPECT_FLOAT_EQ(sweep.At(2.0f), 250.0f);
  EXPECT_FLOAT_EQ(sweep.At(5.0f), 250.0f);
  // A late glide is still near the start halfway through.
  EXPECT_GT((Sweep{1000.0f, 250.0f, 2.0f, 3.0f}.At(1.0f)), 800.0f);
}

TEST(SaturationTest, LeavesSilenceBendsLoudnessAndKeepsSymmetry) {
  // Zero drive must hand the sample back exactly, not merely closely.
  EXPECT_EQ(Saturate(0.3f, 0.0f), 0.3f);
  for (const float drive : {0.1f, 0.5f, 1.0f}) {
    // Even an input far beyond full scale stays within 1. The next two checks hold the curve to
    // mirror symmetry and to rising with its input.
    EXPECT_LE(std::fabs(Saturate(50.0f, drive)), 1.0f);
    EXPECT_FLOAT_EQ(Saturate(-0.4f, drive), -Saturate(0.4f, drive));
    EXPECT_GT(Saturate(0.4f, drive), Saturate(0.2f, drive));
  }
}

TEST(MixTest, LayersAddAtTheirOffsetsAndLevelsAreSet) {
  std::vector<float> target(4, 1.0f);
  const std::vector<float> layer = {1.0f, 2.0f, 3.0f};
  // From index 2 on, half the layer is added: 1 + 0.5 and 1 + 1. The layer's third sample falls
  // past the end and is dropped, since the target does not grow.
  MixInto(target, layer, 0.5f, 2);
  EXPECT_EQ(target, (std::vector<float>{1.0f, 1.0f, 1.5f, 2.0f}));
  NormalizePeak(target, 0.5f);
  EXPECT_FLOAT_EQ(Peak(target), 0.5f);
  std::vector<float> silence(8, 0.0f);
  // Silence has no peak to scale by, and dividing by it would fill the buffer with NaN, so it must
  // stay silent.
  NormalizePeak(silence, 1.0f);
  EXPECT_EQ(Peak(silence), 0.0f);
  std::vector<float> fading(100, 1.0f);
  // Fades the last 10 of 100 samples: index 89 is the last untouched one and index 99 reaches
  // zero.
  FadeOut(fading, 10);
  EXPECT_EQ(fading[89], 1.0f);
  EXPECT_LT(fading[95], 1.0f);
  EXPECT_NEAR(fading[99], 0.0f, 1e-6f);
}

TEST(ReverbTest, AddsATailThatDiesAway) {
  std::vector<float> impulse(kRate * 3, 0.0f);
  impulse[0] = 1.0f;
  std::vector<float> dry = impulse;
  // With the last setting at zero, the output must equal the input sample for sample.
  ApplyReverb(dry, {0.5f, 0.4f, 0.0f}, kRate);
  EXPECT_EQ(dry, impulse);
  ApplyReverb(impulse, {0.5f, 0.4f, 0.5f}, kRate);
  const std::span<const float> all(impulse);
  // Compares the tenth of a second starting at 0.1 s with the one starting at 2 s. The buffer is
  // three seconds long so that both windows fit.
  const float early = Rms(all.subspan(kRate / 10, kRate / 10));
  const float late = Rms(all.subspan(2 * kRate, kRate / 10));
  EXPECT_GT(early, 1e-4f);
  EXPECT_LT(late, early * 0.05f);
}

TEST(EchoTest, RepeatsAfterItsDelaySofterEachTime) {
  std::vector<float> impulse(kRate, 0.0f);
  impulse[0] = 1.0f;
  ApplyEcho(impulse, {0.1f, 0.5f, 0.8f}, kRate);
  const std::size_t delay = kRate / 10;
  // Each repeat is smeared a little by the dulling, so its energy is summed around its place.
  auto around = [&](std::size_t at) {
    float sum = 0.0f;
    // A low-pass that leaves a constant level unchanged also keeps the sum of the samples, so a
    // smeared repeat still adds up to its level. The window reaches further after the place than
    // before it, because smearing trails behind.
    for (std::size_t i = at - 5; i < at + 50; ++i) sum += impulse[i];
    return sum;
  };
  // The first repeat has the mix level of 0.8, and the second is that times the feedback of 0.5,
  // which is 0.4.
  EXPECT_NEAR(around(delay), 0.8f, 0.05f);
  EXPECT_NEAR(around(2 * delay), 0.4f, 0.05f);
  EXPECT_EQ(impulse[delay / 2], 0.0f);
}

TEST(LoopSeamTest, CrossfadeContinuesTheEndIntoTheStart) {
  std::vector<float> samples = NoiseOf(NoiseColour::kPink, 9, 1100);
  const std::vector<float> original = samples;
  // The last 100 samples are blended into the first 100 and cut off, which leaves 1000. Playback
  // then jumps from original[999] to original[1000], as if the sound had gone on.
  CrossfadeLoop(samples, 100);
  ASSERT_EQ(samples.size(), 1000u);
  // The first sample is the one that followed the last; past the blend the start is untouched.
  EXPECT_EQ(samples[0], original[1000]);
  EXPECT_EQ(samples[999], original[999]);
  EXPECT_EQ(samples[100], original[100]);
}

TEST(LoopSeamTest, WrapCarriesTheRingingTailOntoTheStart) {
  std::vector<float> samples = {1.0f, 2.0f, 3.0f, 4.0f, 10.0f, 20.0f};
  // What lies beyond the loop length of 4 is added to the start, 1 + 10 and 2 + 20, and the buffer
  // is cut to the loop.
  WrapLoop(samples, 4);
  EXPECT_EQ(samples, (std::vector<float>{11.0f, 22.0f, 3.0f, 4.0f}));
}

}  // namespace
}  // namespace content
