/*
 * Reads and renders a creature's call. A saw wave, roughened by a square an octave lower and mixed
 * with breath noise, feeds a bank of band filters side by side, whose weighted sum is chopped,
 * saturated, faded and finally given reverberation. Pitch and mouth glide over the same span, and
 * a loop starts both again each round.
 */
#include "content/audio/voice_recipe.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/audio/band_filter.hpp"
#include "content/audio/drift.hpp"
#include "content/audio/envelope.hpp"
#include "content/audio/noise.hpp"
#include "content/audio/oscillator.hpp"
#include "content/audio/recipe_fields.hpp"
#include "content/audio/reverb.hpp"
#include "content/audio/saturation.hpp"
#include "content/audio/sweep.hpp"

namespace content {

VoiceRecipe ReadVoiceRecipe(const FieldReader& field) {
  VoiceRecipe recipe;
  recipe.attack = field.Field("attack").Float(0.0f, 10.0f);
  recipe.release = field.Field("release").Float(0.01f, 10.0f);
  recipe.pitch = field.Field("pitch").Float(20.0f, 3000.0f);
  recipe.pitchEnd = field.Field("pitchEnd").Float(20.0f, 3000.0f);
  recipe.jitter = ReadLevel(field.Field("jitter"));
  recipe.vibrato = field.Field("vibrato").Float(0.0f, 30.0f);
  recipe.vibratoDepth = field.Field("vibratoDepth").Float(0.0f, 12.0f);
  recipe.flutter = field.Field("flutter").Float(0.0f, 80.0f);
  recipe.flutterDepth = ReadLevel(field.Field("flutterDepth"));
  recipe.rough = ReadLevel(field.Field("rough"));
  recipe.breath = ReadLevel(field.Field("breath"));
  for (const FieldReader& formant : field.Field("formants").Items(1, 5)) {
    recipe.formants.push_back({ReadFrequency(formant.Field("freq")), formant.Field("q").Float(0.5f, 40.0f),
                               ReadLevel(formant.Field("gain"))});
  }
  recipe.shift = field.Field("shift").Float(0.25f, 4.0f);
  recipe.drive = ReadLevel(field.Field("drive"));
  recipe.reverb = ReadLevel(field.Field("reverb"));
  return recipe;
}

std::vector<float> RenderVoice(const VoiceRecipe& recipe, const SynthContext& context) {
  const float rate = context.GetRate();
  const float seconds = context.GetSeconds();
  const float dt = 1.0f / rate;
  constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
  // A looping voice repeats its whole call every round.
  const float span = context.IsLoop() ? context.loopSeconds : seconds;
  const Sweep pitch{recipe.pitch, recipe.pitchEnd, span, 1.0f};
  // A factor on the formants rather than a frequency: with shift 2, halfway through it is 1.41,
  // moving a 500 Hz formant to about 707.
  const Sweep mouth{1.0f, recipe.shift, span, 1.0f};
  const float release = std::min(recipe.release, span);
  // Attack yields to release when both do not fit: in a 1 second call, attack 0.8 and release 0.5
  // leave an attack of 0.5 and no hold.
  const float attack = std::min(recipe.attack, span - release);
  const Envelope shape{attack, span - attack - release, release, 1.5f};
  const float vibrato = context.FitLoop(recipe.vibrato);
  const float flutter = context.FitLoop(recipe.flutter);

  Oscillator throat(Wave::kSaw, rate);
  Oscillator growl(Wave::kSquare, rate);
  Noise breath(NoiseColour::kPink, context.LayerSeed(0));
  // Each random source has its own layer number, so breath and the two drifts do not move
  // together.
  Drift waver(9.0f, rate, context.LayerSeed(1));
  Drift tremble(23.0f, rate, context.LayerSeed(2));
  std::vector<BandFilter> filters;
  // Filter k belongs to formant k; the sample loop relies on the two lists matching.
  for (const Formant& formant : recipe.formants) filters.emplace_back(rate, formant.freq, formant.q);

  std::vector<float> samples(context.count);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float t = static_cast<float>(i) * dt;
    const float inRound = context.IsLoop() ? std::fmod(t, context.loopSeconds) : t;
    // Measured in octaves: at jitter 1, with both drifts at 1, it is 0.09, about one semitone.
    const float unsteady = 0.06f * recipe.jitter * (waver.Next() + 0.5f * tremble.Next());
    const float bend = std::exp2(unsteady + recipe.vibratoDepth / 12.0f * std::sin(kTwoPi * vibrato * t));
    const float f = pitch.At(inRound) * bend;
    const float buzz = throat.Next(f);
    // A square an octave down, multiplied in, makes alternate cycles louder: the rasp of a growl.
    const float rasp = 1.0f + recipe.rough * 0.7f * growl.Next(f * 0.5f);
    // Breath rides on the throat's cycle, as air does through a vibrating throat.
    const float source = buzz * rasp + breath.Next() * recipe.breath * (1.2f + buzz);

    const float open = mouth.At(inRound);
    float voiced = 0.0f;
    for (std::size_t k = 0; k < filters.size(); ++k) {
      // Retuned every 32 samples: a mouth moves far slower than that.
      if ((i & 31u) == 0) filters[k].Tune(recipe.formants[k].freq * open, recipe.formants[k].q);
      voiced += filters[k].Process(source).band * recipe.formants[k].gain;
    }
    // Starts at its quietest, as the cosine is 1 at time 0; a depth of 0.6 swings the level
    // between 0.4 and 1.
    const float chop = 1.0f - recipe.flutterDepth * (0.5f + 0.5f * std::cos(kTwoPi * flutter * t));
    // The envelope comes after saturation, so a fade lowers the loudness without thinning the
    // grit. It follows the time in the round, so a looping call rises and falls every round.
    samples[i] = Saturate(voiced * chop * 1.5f, recipe.drive) * shape.At(inRound);
  }
  // Applied after the envelope, so the release does not fade the reverberation itself.
  ApplyReverb(samples, {0.7f, 0.45f, recipe.reverb}, context.sampleRate);
  return samples;
}

}  // namespace content
