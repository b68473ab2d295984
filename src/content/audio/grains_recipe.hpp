#pragma once
// Sounds made of many small events: crumbling concrete, shattering glass, cracking ice, crackling
// fire, rain. Each grain is a short burst of filtered noise or a ringing ping, over a noise bed.

#include <vector>

#include "content/audio/synth_context.hpp"
#include "content/data_file.hpp"

namespace content {

/// How the grains fall.
struct GrainsRecipe {
  /// Grains per second at the start.
  float rate = 100.0f;
  /// Grains per second at the end; the rate glides there evenly in ratio.
  float rateEnd = 10.0f;
  /// Seconds one grain lasts, on average.
  float grainLength = 0.02f;
  /// Hz of the lowest grain.
  float low = 200.0f;
  /// Hz of the highest grain; each grain is pitched anywhere between, evenly per octave.
  float high = 2000.0f;
  /// 0: grains are dull bursts of noise (debris, crackle); 1: clear ringing pings (glass, ice).
  float ring = 0.0f;
  /// Level of the continuous noise bed under the grains, 0 to 1.
  float bed = 0.0f;
  /// Hz of the bed's lower edge.
  float bedLow = 100.0f;
  /// Hz of the bed's upper edge.
  float bedHigh = 1000.0f;
  /// Share of reverberation, 0 to 1.
  float reverb = 0.2f;
};

/// The recipe's fields in `field`.
GrainsRecipe ReadGrainsRecipe(const FieldReader& field);
/// The grains rendered into `context`.
std::vector<float> RenderGrains(const GrainsRecipe& recipe, const SynthContext& context);

}  // namespace content
