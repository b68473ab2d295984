#pragma once
// Steady sounds that run while something lasts: engines, hums, wind, roaring flames, rumble. A
// tone with a throb and a waver, over a band of noise that may gust.

#include <vector>

#include "content/audio/noise.hpp"
#include "content/audio/oscillator.hpp"
#include "content/audio/synth_context.hpp"
#include "content/data_file.hpp"

namespace content {

/// How the drone sounds.
struct DroneRecipe {
  /// Hz of the tone.
  float pitch = 100.0f;
  /// Waveform of the tone.
  Wave wave = Wave::kSaw;
  /// Level of the tone, 0 to 1.
  float tone = 1.0f;
  /// Cents by which a second copy of the tone runs sharp; the two beat against each other.
  float detune = 0.0f;
  /// Hz above which the tone is softened.
  float brightness = 2000.0f;
  /// Hz of the throb in loudness (propeller blades, firing cylinders); 0 for none.
  float pulse = 0.0f;
  /// Depth of the throb, 0 to 1.
  float pulseDepth = 0.0f;
  /// Hz of the slow swing in pitch; 0 for none.
  float wobble = 0.0f;
  /// Semitones the pitch swings either way.
  float wobbleDepth = 0.0f;
  /// Level of the noise band, 0 to 1.
  float noise = 0.0f;
  /// Colour of the noise.
  NoiseColour noiseColour = NoiseColour::kPink;
  /// Hz at the centre of the noise band.
  float noiseFreq = 800.0f;
  /// Narrowness of the noise band: 0.5 broad, 10 a whistle.
  float noiseQ = 1.0f;
  /// How much the noise band wanders in pitch and level, 0 (steady) to 1 (gusting).
  float gust = 0.0f;
  /// Grit, 0 to 1.
  float drive = 0.0f;
};

/// The recipe's fields in `field`.
DroneRecipe ReadDroneRecipe(const FieldReader& field);
/// The drone rendered into `context`; a one-shot drone fades in and out.
std::vector<float> RenderDrone(const DroneRecipe& recipe, const SynthContext& context);

}  // namespace content
