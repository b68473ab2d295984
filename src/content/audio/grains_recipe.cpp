#include "content/audio/grains_recipe.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/audio/band_filter.hpp"
#include "content/audio/noise.hpp"
#include "content/audio/one_pole.hpp"
#include "content/audio/recipe_fields.hpp"
#include "content/audio/reverb.hpp"
#include "content/audio/sweep.hpp"

namespace content {
namespace {

struct Grain {
  std::size_t start = 0;
  float length = 0.0f;
  float frequency = 0.0f;
  float level = 0.0f;
};

// One grain added into `samples`: a strike of band-passed noise and, as `ring` grows, a sine
// ping that rings on after it.
void AddGrain(std::vector<float>& samples, const Grain& grain, float ring, float rate, Noise& noise,
              SynthRandom& random) {
  const float dt = 1.0f / rate;
  // A ringing grain keeps sounding well past its strike; a dull one is its strike.
  const float strikeSeconds = grain.length * (1.0f - 0.85f * ring);
  const auto count = static_cast<std::size_t>((grain.length * (1.0f + 3.0f * ring) + 0.002f) * rate);
  BandFilter band(rate, grain.frequency, 1.2f + 4.0f * ring);
  const float strikeFall = std::exp(-dt / (strikeSeconds * 0.35f));
  const float pingFall = std::exp(-dt / (grain.length * 0.8f));
  // Glass and ice ring with a partial that is not a harmonic of the first, when it is not too
  // high to be sampled.
  const float overtone = 2.76f + 0.3f * random.Unit();
  const float overtoneLevel = grain.frequency * overtone < 0.45f * rate ? 0.35f : 0.0f;
  const float phase = random.Unit();
  float strike = 1.0f;
  float ping = 1.0f;
  const std::size_t end = std::min(samples.size(), grain.start + count);
  for (std::size_t i = grain.start; i < end; ++i) {
    const float t = static_cast<float>(i - grain.start) * dt;
    // A 1 ms rise keeps even the sharpest grain from clicking.
    const float onset = std::min(t * 1000.0f, 1.0f);
    const float strikePart = band.Process(noise.Next()).band * strike * 2.5f;
    const float angle = 2.0f * std::numbers::pi_v<float> * (grain.frequency * t + phase);
    const float pingPart = (std::sin(angle) + overtoneLevel * std::sin(angle * overtone)) * ping * 0.6f;
    samples[i] += grain.level * onset * (strikePart * (1.0f - 0.6f * ring) + pingPart * ring);
    strike *= strikeFall;
    ping *= pingFall;
  }
}

}  // namespace

GrainsRecipe ReadGrainsRecipe(const FieldReader& field) {
  GrainsRecipe recipe;
  recipe.rate = field.Field("rate").Float(0.5f, 3000.0f);
  recipe.rateEnd = field.Field("rateEnd").Float(0.5f, 3000.0f);
  recipe.grainLength = field.Field("grainLength").Float(0.002f, 0.5f);
  recipe.low = ReadFrequency(field.Field("low"));
  recipe.high = field.Field("high").Float(recipe.low, 20000.0f);
  recipe.ring = ReadLevel(field.Field("ring"));
  recipe.bed = ReadLevel(field.Field("bed"));
  recipe.bedLow = ReadFrequency(field.Field("bedLow"));
  recipe.bedHigh = field.Field("bedHigh").Float(recipe.bedLow, 20000.0f);
  recipe.reverb = ReadLevel(field.Field("reverb"));
  return recipe;
}

std::vector<float> RenderGrains(const GrainsRecipe& recipe, const SynthContext& context) {
  const float rate = context.GetRate();
  const float seconds = context.GetSeconds();
  std::vector<float> samples(context.count, 0.0f);

  // The grains, placed one after another at random gaps around the rate of their moment. A loop
  // keeps the starting rate throughout.
  SynthRandom random(context.LayerSeed(0));
  Noise grainNoise(NoiseColour::kWhite, context.LayerSeed(1));
  const Sweep density{recipe.rate, context.IsLoop() ? recipe.rate : recipe.rateEnd, seconds, 1.0f};
  const float octaves = std::log2(recipe.high / recipe.low);
  float t = 0.0f;
  while (true) {
    // Exponential gaps: grains fall independently, as rain and rubble do.
    t += -std::log(1.0f - random.Unit()) / density.At(t);
    if (t >= seconds) break;
    const float level = random.Range(0.25f, 1.0f);
    const Grain grain{static_cast<std::size_t>(t * rate), recipe.grainLength * random.Range(0.5f, 1.5f),
                      recipe.low * std::exp2(octaves * random.Unit()), level * level};
    AddGrain(samples, grain, recipe.ring, rate, grainNoise, random);
  }

  if (recipe.bed > 0.0f) {
    Noise bedNoise(NoiseColour::kPink, context.LayerSeed(2));
    OnePole lowEdge(rate, recipe.bedLow);
    OnePole highEdge(rate, recipe.bedHigh);
    for (float& sample : samples) sample += highEdge.Low(lowEdge.High(bedNoise.Next())) * recipe.bed;
  }
  ApplyReverb(samples, {0.6f, 0.5f, recipe.reverb}, context.sampleRate);
  return samples;
}

}  // namespace content
