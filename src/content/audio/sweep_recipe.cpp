/*
 * Reads and renders a sound made of a gliding tone plus a gliding band of noise. Both glides share
 * one span and curve, and are looked up anew for every sample. A one-shot is shaped by an
 * envelope, a loop keeps its level, and echoes are added last over the finished mix.
 */
#include "content/audio/sweep_recipe.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/audio/band_filter.hpp"
#include "content/audio/echo.hpp"
#include "content/audio/envelope.hpp"
#include "content/audio/noise.hpp"
#include "content/audio/recipe_fields.hpp"
#include "content/audio/sweep.hpp"

namespace content {

SweepRecipe ReadSweepRecipe(const FieldReader& field) {
  SweepRecipe recipe;
  recipe.attack = field.Field("attack").Float(0.0f, 10.0f);
  recipe.release = field.Field("release").Float(0.001f, 10.0f);
  recipe.wave = ReadWave(field.Field("wave"));
  recipe.tone = ReadLevel(field.Field("tone"));
  recipe.from = ReadFrequency(field.Field("from"));
  recipe.to = ReadFrequency(field.Field("to"));
  recipe.curve = field.Field("curve").Float(0.2f, 5.0f);
  recipe.vibrato = field.Field("vibrato").Float(0.0f, 60.0f);
  recipe.vibratoDepth = field.Field("vibratoDepth").Float(0.0f, 12.0f);
  recipe.noise = ReadLevel(field.Field("noise"));
  recipe.noiseFrom = ReadFrequency(field.Field("noiseFrom"));
  recipe.noiseTo = ReadFrequency(field.Field("noiseTo"));
  recipe.noiseQ = field.Field("noiseQ").Float(0.3f, 30.0f);
  recipe.echo = ReadLevel(field.Field("echo"));
  return recipe;
}

std::vector<float> RenderSweep(const SweepRecipe& recipe, const SynthContext& context) {
  const float rate = context.GetRate();
  const float seconds = context.GetSeconds();
  const float dt = 1.0f / rate;
  // A loop sweeps again every round and fits its vibrato to it.
  const float span = context.IsLoop() ? context.loopSeconds : seconds;
  const Sweep pitch{recipe.from, recipe.to, span, recipe.curve};
  const Sweep centre{recipe.noiseFrom, recipe.noiseTo, span, recipe.curve};
  // At 5.3 Hz in a 2 second loop, 10.6 cycles round to 11, giving 5.5 Hz.
  const float vibrato = context.FitLoop(recipe.vibrato);
  // Release is served first and attack gets what is left, so the hold never turns negative: a 0.15
  // second sound with a release of 0.2 gets release 0.15 and attack 0.
  const float release = std::min(recipe.release, seconds);
  const float attack = std::min(recipe.attack, seconds - release);
  const Envelope shape{attack, seconds - attack - release, release, 2.0f};
  Oscillator tone(recipe.wave, rate);
  Noise noise(NoiseColour::kWhite, context.LayerSeed(0));
  BandFilter band(rate, recipe.noiseFrom, recipe.noiseQ);

  std::vector<float> samples(context.count);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float t = static_cast<float>(i) * dt;
    // A loop may be rendered past its round to leave material for the seam: in a 4 second loop,
    // 4.1 seconds sounds the pitch of 0.1.
    const float inRound = context.IsLoop() ? std::fmod(t, context.loopSeconds) : t;
    // The depth is in semitones, so 12 swings the pitch between half and double.
    const float bend =
        std::exp2(recipe.vibratoDepth / 12.0f * std::sin(2.0f * std::numbers::pi_v<float> * vibrato * t));
    float value = tone.Next(pitch.At(inRound) * bend) * recipe.tone;
    if (recipe.noise > 0.0f) {
      band.Tune(centre.At(inRound), recipe.noiseQ);
      value += band.Process(noise.Next()).band * recipe.noise * std::sqrt(recipe.noiseQ) * 1.5f;
    }
    // A fade here would be heard as a dip in every round of a loop.
    samples[i] = value * (context.IsLoop() ? 1.0f : shape.At(t));
  }
  ApplyEcho(samples, {0.16f, 0.4f, recipe.echo}, context.sampleRate);
  return samples;
}

}  // namespace content
