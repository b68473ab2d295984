#include "content/audio/blast_recipe.hpp"

#include <algorithm>
#include <cmath>

#include "content/audio/band_filter.hpp"
#include "content/audio/drift.hpp"
#include "content/audio/mix.hpp"
#include "content/audio/noise.hpp"
#include "content/audio/one_pole.hpp"
#include "content/audio/oscillator.hpp"
#include "content/audio/recipe_fields.hpp"
#include "content/audio/reverb.hpp"
#include "content/audio/saturation.hpp"

namespace content {
namespace {

// Brings the rumble's narrow band of brown noise up to about the burst's loudness at full rumble.
constexpr float kRumbleGain = 2.5f;
// The share of the clip over which the whole blast fades out at its end.
constexpr float kTailFade = 0.3f;
// The crack: hiss above this many Hz, gone to a third within this many seconds.
constexpr float kCrackHz = 2500.0f;
constexpr float kCrackSeconds = 0.006f;
// The sub-bass thump sits at this share of the boom's pitch, never below the lowest Hz a speaker
// gives back; it swells in over a few milliseconds so it never clicks.
constexpr float kSubShare = 0.55f;
constexpr float kSubLowestHz = 34.0f;
constexpr float kSubAttack = 0.008f;
// Torn metal: a few inharmonic partials of a ringing sheet, struck by the burst and the debris.
constexpr float kMetalHz = 430.0f;
constexpr float kMetalPartials[] = {1.0f, 1.53f, 2.37f, 3.11f, 4.26f};
constexpr float kMetalQ = 45.0f;
// A narrow ring passes only a sliver of its noise: this brings it to the burst's loudness.
constexpr float kMetalGain = 14.0f;

// The metal's partials, each a narrow ring, summed.
class MetalRing {
 public:
  explicit MetalRing(float rate) {
    for (const float partial : kMetalPartials) m_rings.emplace_back(rate, kMetalHz * partial, kMetalQ);
  }
  float Process(float strike) {
    float sum = 0.0f;
    float weight = 1.0f;
    for (BandFilter& ring : m_rings) {
      sum += ring.Process(strike).band * weight;
      weight *= 0.8f;  // the higher partials a little softer
    }
    return sum;
  }

 private:
  std::vector<BandFilter> m_rings;
};

}  // namespace

BlastRecipe ReadBlastRecipe(const FieldReader& field) {
  BlastRecipe recipe;
  recipe.decay = field.Field("decay").Float(0.01f, 4.0f);
  recipe.pitch = field.Field("pitch").Float(20.0f, 400.0f);
  recipe.thump = ReadLevel(field.Field("thump"));
  recipe.sub = ReadLevel(field.Field("sub"));
  recipe.crack = ReadLevel(field.Field("crack"));
  recipe.brightness = field.Field("brightness").Float(100.0f, 16000.0f);
  recipe.crackle = ReadLevel(field.Field("crackle"));
  recipe.rumble = ReadLevel(field.Field("rumble"));
  recipe.metal = ReadLevel(field.Field("metal"));
  recipe.drive = ReadLevel(field.Field("drive"));
  recipe.reverb = ReadLevel(field.Field("reverb"));
  return recipe;
}

std::vector<float> RenderBlast(const BlastRecipe& recipe, const SynthContext& context) {
  const float rate = context.GetRate();
  const float seconds = context.GetSeconds();
  const float dt = 1.0f / rate;
  Noise burstNoise(NoiseColour::kWhite, context.LayerSeed(0));
  Noise rumbleNoise(NoiseColour::kBrown, context.LayerSeed(1));
  Noise crackleNoise(NoiseColour::kWhite, context.LayerSeed(2));
  Noise crackNoise(NoiseColour::kWhite, context.LayerSeed(5));
  SynthRandom crackleTiming(context.LayerSeed(3));
  Drift roll(3.0f, rate, context.LayerSeed(4));
  OnePole burstTone(rate, recipe.brightness);
  OnePole burstBody(rate, recipe.brightness);
  BandFilter rumbleBand(rate, 75.0f, 0.7f);
  BandFilter crackleTone(rate, 2000.0f, 1.5f);
  Oscillator thump(Wave::kSine, rate);
  Oscillator sub(Wave::kSine, rate);
  OnePole crackTone(rate, kCrackHz);
  OnePole crackEdge(rate, kCrackHz);
  MetalRing metal(rate);

  // Per-sample factors of the exponential falls: the burst, its cut-off, the thump's level and pitch.
  const float burstFall = std::exp(-dt / recipe.decay);
  const float toneFall = std::exp(-dt / (recipe.decay * 2.0f));
  const float thumpFall = std::exp(-dt / (recipe.decay * 1.5f + 0.04f));
  const float thumpDrop = std::exp(-dt / (recipe.decay + 0.05f));
  const float crackFall = std::exp(-dt / kCrackSeconds);
  // The thump outlasts the boom: it is the weight of the blast.
  const float subFall = std::exp(-dt / (recipe.decay * 2.5f + 0.12f));
  const float subHz = std::max(recipe.pitch * kSubShare, kSubLowestHz);
  // The rumble swells over the first part and dies away by the end.
  const float rumbleRise = std::min(0.15f * seconds, 0.6f);
  // A pop starts about this often per second at the crackle's thickest.
  const float popChance = recipe.crackle * 120.0f * dt;
  const float popFall = std::exp(-dt / 0.004f);
  constexpr float kAttack = 0.0015f;

  std::vector<float> samples(context.count);
  float burst = 1.0f;
  float tone = 1.0f;
  float thumpLevel = 1.0f;
  float thumpPitch = 1.0f;
  float crackLevel = 1.0f;
  float subLevel = 1.0f;
  float pop = 0.0f;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float t = static_cast<float>(i) * dt;
    const float onset = std::min(t / kAttack, 1.0f);
    const float left = 1.0f - t / seconds;

    burstTone.SetCutoff(60.0f + recipe.brightness * tone);
    burstBody.SetCutoff(60.0f + recipe.brightness * tone);
    const float burstNoiseSample = burstNoise.Next();
    const float burstPart = burstBody.Low(burstTone.Low(burstNoiseSample)) * burst * 2.0f;
    const float crackPart = crackEdge.High(crackTone.High(crackNoise.Next())) * crackLevel * recipe.crack * 2.5f;

    const float thumpPart = thump.Next(recipe.pitch * (0.33f + 0.67f * thumpPitch)) * thumpLevel * recipe.thump * 0.6f;
    const float subPart = sub.Next(subHz * (0.8f + 0.2f * thumpPitch)) * subLevel * std::min(t / kSubAttack, 1.0f) *
                          recipe.sub * 0.7f;

    const float swell = rumbleRise > 0.0f ? std::min(t / rumbleRise, 1.0f) : 1.0f;
    const float rumblePart = rumbleBand.Process(rumbleNoise.Next()).band * recipe.rumble * swell * left *
                             std::sqrt(left) * (0.7f + 0.3f * roll.Next()) * kRumbleGain;

    // Debris thins out toward the end; the first instant belongs to the burst alone. Each piece
    // has a pitch of its own, somewhere between a dull knock and a sharp tick.
    if (t > recipe.decay * 0.3f && crackleTiming.Unit() < popChance * left * left) {
      pop = crackleTiming.Range(0.3f, 1.2f);
      crackleTone.Tune(600.0f * std::exp2(3.0f * crackleTiming.Unit()), 1.5f);
    }
    const float debris = crackleNoise.Next() * pop;
    const float cracklePart = crackleTone.Process(debris).band;
    pop *= popFall;
    // The sheet rings from the burst's first blow and from every piece of debris that hits it.
    const float metalPart =
        recipe.metal > 0.0f ? metal.Process(burstNoiseSample * burst + debris) * recipe.metal * kMetalGain : 0.0f;

    samples[i] = Saturate((burstPart + thumpPart + crackPart + metalPart) * onset + subPart + rumblePart + cracklePart,
                          recipe.drive);
    burst *= burstFall;
    tone *= toneFall;
    thumpLevel *= thumpFall;
    thumpPitch *= thumpDrop;
    crackLevel *= crackFall;
    subLevel *= subFall;
  }
  ApplyReverb(samples, {0.85f, 0.5f, recipe.reverb}, context.sampleRate);
  // The room's tail dies away within the clip rather than being cut off at its end.
  FadeOut(samples, static_cast<std::size_t>(static_cast<float>(samples.size()) * kTailFade));
  return samples;
}

}  // namespace content
