#pragma once
// Creature voices: roars, growls, screeches, chitters. A buzzing throat shaped by the resonances
// of a mouth (formants), with rasp, breath and flutter.

#include <vector>

#include "content/audio/synth_context.hpp"
#include "content/data_file.hpp"

namespace content {

/// One resonance of the mouth.
struct Formant {
  /// Hz at its centre.
  float freq = 500.0f;
  /// Narrowness: 2 broad, 20 sharp.
  float q = 5.0f;
  /// Its level, 0 to 1.
  float gain = 1.0f;
};

/// How the voice sounds.
struct VoiceRecipe {
  /// Seconds of the rise to full level.
  float attack = 0.1f;
  /// Seconds of the fall to silence at the end.
  float release = 0.5f;
  /// Hz of the throat at the start.
  float pitch = 80.0f;
  /// Hz of the throat at the end; it glides there evenly in ratio.
  float pitchEnd = 60.0f;
  /// Random waver of the pitch, 0 (steady) to 1 (unsteady).
  float jitter = 0.3f;
  /// Hz of the vibrato; 0 for none.
  float vibrato = 0.0f;
  /// Semitones of the vibrato either way.
  float vibratoDepth = 0.0f;
  /// Hz of a chop in loudness (a rattle or chitter); 0 for none.
  float flutter = 0.0f;
  /// Depth of the chop, 0 to 1.
  float flutterDepth = 0.0f;
  /// Rasp: every other cycle of the throat louder, a growl an octave below, 0 to 1.
  float rough = 0.3f;
  /// Breath in the throat, 0 to 1.
  float breath = 0.2f;
  /// The mouth's resonances at the start.
  std::vector<Formant> formants;
  /// Factor the resonances move by toward the end: above 1 the mouth opens, below 1 it closes.
  float shift = 1.0f;
  /// Grit, 0 to 1.
  float drive = 0.3f;
  /// Share of reverberation, 0 to 1.
  float reverb = 0.2f;
};

/// The recipe's fields in `field`.
VoiceRecipe ReadVoiceRecipe(const FieldReader& field);
/// The voice rendered into `context`.
std::vector<float> RenderVoice(const VoiceRecipe& recipe, const SynthContext& context);

}  // namespace content
