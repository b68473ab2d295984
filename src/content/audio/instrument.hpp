#pragma once
// The pitched instruments of the chimes, fanfares and music: each a few lines over the oscillators,
// filters and envelopes.

#include <cstddef>
#include <span>

namespace content {

/// A pitched voice.
enum class Instrument {
  /// Struck metal: coins, chimes, a music box.
  kBell,
  /// A soft electric piano.
  kKeys,
  /// A plucked string, bright then mellow.
  kPluck,
  /// A plain square wave, as old game machines had.
  kChip,
  /// A horn section, swelling in brightness: fanfares.
  kBrass,
  /// Slow, wide strings under everything.
  kPad,
  /// A round bass with a little bite.
  kBass,
  /// A singing lead for melodies.
  kLead,
};

/// One note.
struct Note {
  /// Hz.
  float frequency = 440.0f;
  /// Seconds it is held; a struck instrument rings for about this long instead.
  float seconds = 0.5f;
  /// Level, 0 to 1.
  float level = 1.0f;
};

/// Hz of the piano key `key` (69 is the A of 440 Hz, 60 middle C).
float KeyFrequency(float key);
/// Seconds a note of `instrument` sounds in all, from its start to the end of its ring.
float GetSoundingSeconds(Instrument instrument, const Note& note);
/// Adds `note` played on `instrument` into `samples` from sample `offset` on.
void PlayNote(std::span<float> samples, std::size_t offset, Instrument instrument, const Note& note, int sampleRate);

}  // namespace content
