#pragma once
// Explosions, impacts, thunder and stomps: a sharp crack, a burst of noise over a falling boom and
// a sub-bass thump, crackling debris and a rolling rumble after it; torn metal rings through a crash.

#include <vector>

#include "content/audio/synth_context.hpp"
#include "content/data_file.hpp"

namespace content {

/// How one blast sounds.
struct BlastRecipe {
  /// Seconds in which the burst falls to a third; the weight of the blast.
  float decay = 0.2f;
  /// Hz where the low thump starts; it falls to a third of this.
  float pitch = 90.0f;
  /// Level of the boom that falls from `pitch`, 0 to 1.
  float thump = 0.6f;
  /// Level of the sub-bass thump under the boom, felt more than heard, 0 to 1.
  float sub = 0.5f;
  /// Level of the sharp crack at the very start, 0 to 1.
  float crack = 0.5f;
  /// Hz up to which the burst's noise reaches at first; it closes down as the burst dies.
  float brightness = 4000.0f;
  /// How thickly debris crackles through the tail, 0 to 1.
  float crackle = 0.2f;
  /// Level of the low rumble that rolls on to the end, 0 to 1.
  float rumble = 0.2f;
  /// Level of torn metal ringing and scraping through the blast, 0 to 1.
  float metal = 0.0f;
  /// Grit, 0 (clean) to 1 (torn).
  float drive = 0.3f;
  /// Share of the open air's reverberation, 0 to 1.
  float reverb = 0.2f;
};

/// The recipe's fields in `field`.
BlastRecipe ReadBlastRecipe(const FieldReader& field);
/// The blast rendered into `context`.
std::vector<float> RenderBlast(const BlastRecipe& recipe, const SynthContext& context);

}  // namespace content
