#include "content/audio/drone_recipe.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/audio/band_filter.hpp"
#include "content/audio/drift.hpp"
#include "content/audio/envelope.hpp"
#include "content/audio/one_pole.hpp"
#include "content/audio/recipe_fields.hpp"
#include "content/audio/saturation.hpp"

namespace content {

DroneRecipe ReadDroneRecipe(const FieldReader& field) {
  DroneRecipe recipe;
  recipe.pitch = ReadFrequency(field.Field("pitch"));
  recipe.wave = ReadWave(field.Field("wave"));
  recipe.tone = ReadLevel(field.Field("tone"));
  recipe.detune = field.Field("detune").Float(0.0f, 100.0f);
  recipe.brightness = ReadFrequency(field.Field("brightness"));
  recipe.pulse = field.Field("pulse").Float(0.0f, 80.0f);
  recipe.pulseDepth = ReadLevel(field.Field("pulseDepth"));
  recipe.wobble = field.Field("wobble").Float(0.0f, 20.0f);
  recipe.wobbleDepth = field.Field("wobbleDepth").Float(0.0f, 12.0f);
  recipe.noise = ReadLevel(field.Field("noise"));
  recipe.noiseColour = ReadNoiseColour(field.Field("noiseColour"));
  recipe.noiseFreq = ReadFrequency(field.Field("noiseFreq"));
  recipe.noiseQ = field.Field("noiseQ").Float(0.3f, 30.0f);
  recipe.gust = ReadLevel(field.Field("gust"));
  recipe.drive = ReadLevel(field.Field("drive"));
  return recipe;
}

std::vector<float> RenderDrone(const DroneRecipe& recipe, const SynthContext& context) {
  const float rate = context.GetRate();
  const float dt = 1.0f / rate;
  constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
  // Everything periodic fits the loop's round, so the tone meets itself in step at the seam.
  const float pitch = context.FitLoop(recipe.pitch);
  const float sharp = context.FitLoop(recipe.pitch * std::exp2(recipe.detune / 1200.0f));
  const float pulse = context.FitLoop(recipe.pulse);
  const float wobble = context.FitLoop(recipe.wobble);
  Oscillator main(recipe.wave, rate);
  Oscillator second(recipe.wave, rate, 0.37f);
  OnePole toneSoftener(rate, recipe.brightness);
  OnePole toneSoftener2(rate, recipe.brightness);
  Noise noise(recipe.noiseColour, context.LayerSeed(0));
  BandFilter band(rate, recipe.noiseFreq, recipe.noiseQ);
  Drift gustPitch(0.7f, rate, context.LayerSeed(1));
  Drift gustLevel(1.3f, rate, context.LayerSeed(2));
  // The swing is even about the pitch, so a round of a loop still holds a whole number of periods.
  const float swing = std::exp2(recipe.wobbleDepth / 12.0f) - 1.0f;
  // The sharp copy is softer, so the slow beating swells and sinks rather than cancelling out.
  const float secondLevel = recipe.detune > 0.0f ? 0.6f : 0.0f;
  const float toneGain = recipe.tone / (1.0f + secondLevel);
  // A one-shot drone comes and goes; a loop runs at an even level.
  const float edge = std::min(0.05f, context.GetSeconds() * 0.2f);
  const Envelope shape{edge, context.GetSeconds() - 2.0f * edge, edge, 1.0f};

  std::vector<float> samples(context.count);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float t = static_cast<float>(i) * dt;
    const float bend = 1.0f + swing * std::sin(kTwoPi * wobble * t);
    const float throb = 1.0f - recipe.pulseDepth * (0.5f + 0.5f * std::cos(kTwoPi * pulse * t));
    const float raw = main.Next(pitch * bend) + secondLevel * second.Next(sharp * bend);
    const float tonePart = toneSoftener2.Low(toneSoftener.Low(raw)) * toneGain;

    float noisePart = 0.0f;
    if (recipe.noise > 0.0f) {
      const float wander = std::exp2(recipe.gust * 1.2f * gustPitch.Next());
      band.Tune(recipe.noiseFreq * wander, recipe.noiseQ);
      const float gustGain = 1.0f + recipe.gust * 0.8f * gustLevel.Next();
      // A narrow band passes little of the noise; give some back so the level stays put.
      noisePart = band.Process(noise.Next()).band * recipe.noise * gustGain * std::sqrt(recipe.noiseQ) * 1.5f;
    }
    const float level = context.IsLoop() ? 1.0f : shape.At(t);
    samples[i] = Saturate((tonePart + noisePart) * throb, recipe.drive) * level;
  }
  return samples;
}

}  // namespace content
