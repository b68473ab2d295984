#pragma once
// Short tunes on one instrument: coin chimes, a fanfare, a buzz, a horn, a beeping fuse.

#include <vector>

#include "content/audio/instrument.hpp"
#include "content/audio/synth_context.hpp"
#include "content/data_file.hpp"

namespace content {

/// One note of the tune.
struct TuneNote {
  /// Seconds from the start of the sound.
  float at = 0.0f;
  /// Piano key (60 middle C, 69 the A of 440 Hz).
  int key = 69;
  /// Seconds it is held (for a bell: how long it rings).
  float length = 0.2f;
  /// Level, 0 to 1.
  float level = 1.0f;
};

/// The tune.
struct NotesRecipe {
  /// What plays it.
  Instrument instrument = Instrument::kBell;
  /// Its notes, in any order; notes may overlap into chords.
  std::vector<TuneNote> notes;
  /// Level of the echoes that follow, 0 to 1.
  float echo = 0.0f;
  /// Share of reverberation, 0 to 1.
  float reverb = 0.1f;
};

/// The recipe's fields in `field`.
NotesRecipe ReadNotesRecipe(const FieldReader& field);
/// The tune rendered into `context`.
std::vector<float> RenderNotes(const NotesRecipe& recipe, const SynthContext& context);

}  // namespace content
