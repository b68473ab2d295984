#pragma once
// Sounds that move in pitch: falling whistles, whooshes, zaps, launches, clicks. A tone and a band
// of noise, each gliding from one frequency to another over the sound.

#include <vector>

#include "content/audio/oscillator.hpp"
#include "content/audio/synth_context.hpp"
#include "content/data_file.hpp"

namespace content {

/// How the sweep sounds.
struct SweepRecipe {
  /// Seconds of the rise to full level.
  float attack = 0.01f;
  /// Seconds of the fall to silence at the end; the level holds between.
  float release = 0.2f;
  /// Waveform of the tone.
  Wave wave = Wave::kSine;
  /// Level of the tone, 0 to 1.
  float tone = 1.0f;
  /// Hz of the tone at the start.
  float from = 1000.0f;
  /// Hz of the tone at the end.
  float to = 500.0f;
  /// Shape of both glides: 1 even, above 1 late, below 1 early.
  float curve = 1.0f;
  /// Hz of the vibrato; 0 for none.
  float vibrato = 0.0f;
  /// Semitones of the vibrato either way.
  float vibratoDepth = 0.0f;
  /// Level of the noise band, 0 to 1.
  float noise = 0.0f;
  /// Hz at the centre of the noise band at the start.
  float noiseFrom = 2000.0f;
  /// Hz at the centre of the noise band at the end.
  float noiseTo = 500.0f;
  /// Narrowness of the noise band: 0.5 broad, 10 a whistle.
  float noiseQ = 1.0f;
  /// Level of the echoes that follow, 0 to 1.
  float echo = 0.0f;
};

/// The recipe's fields in `field`.
SweepRecipe ReadSweepRecipe(const FieldReader& field);
/// The sweep rendered into `context`.
std::vector<float> RenderSweep(const SweepRecipe& recipe, const SynthContext& context);

}  // namespace content
