#pragma once
// A piece of looping music as the designer writes it: a key, a chord per bar, and parts that play
// one-bar step patterns over the chords.
//
// A pattern is 16 steps (sixteenth notes) written as characters. Pitched parts: "." rest, "-"
// holds the note before, "1" to "9" a note, "*" the whole chord. A part that follows the chords
// counts its notes up the current chord (1 root, 2 third, 3 fifth, then on up an octave); one
// that follows the scale counts scale degrees from the key (1 the key note, 8 an octave up).
// Drum parts: "." rest, "x" a hit, "o" a soft hit. Patterns and chords repeat when the song has
// more bars than they do.

#include <string>
#include <vector>

#include "content/audio/drum.hpp"
#include "content/audio/instrument.hpp"
#include "content/data_file.hpp"

namespace content {

/// The notes a song's key offers.
enum class Scale {
  /// Bright, settled.
  kMajor,
  /// Dark, driving.
  kMinor,
  /// Minor with a raised sixth: wistful, groovy.
  kDorian,
  /// Major with a lowered seventh: bluesy, bold.
  kMixolydian,
};

/// Steps per bar: sixteenth notes in four beats.
inline constexpr int kStepsPerBar = 16;

/// One pitched part.
struct SongPart {
  /// What plays it.
  Instrument instrument = Instrument::kPad;
  /// Its level, 0 to 1.
  float level = 0.5f;
  /// Octaves above the key note.
  int octave = 0;
  /// Whether its notes count up the chord of the bar (else up the scale).
  bool followsChords = true;
  /// One pattern per bar, repeated through the song.
  std::vector<std::string> bars;
};

/// One drum part.
struct DrumPart {
  /// Which drum.
  Drum drum = Drum::kKick;
  /// Its level, 0 to 1.
  float level = 0.5f;
  /// One pattern per bar, repeated through the song.
  std::vector<std::string> bars;
};

/// The song.
struct Song {
  /// Beats per minute.
  float tempo = 100.0f;
  /// Bars in one round of the loop, four beats each.
  int bars = 8;
  /// Piano key of the key note (60 middle C).
  int root = 60;
  /// The scale of the key.
  Scale scale = Scale::kMajor;
  /// Scale degree (1 to 7) of each bar's chord, repeated through the song.
  std::vector<int> chords;
  /// Notes in each chord: 3 (triads) or 4 (with the seventh).
  int chordNotes = 3;
  /// How late every second sixteenth comes, as a share of a step: 0 straight, 0.5 heavy swing.
  float swing = 0.0f;
  /// 0 a small room, 1 a hall.
  float room = 0.5f;
  /// Share of reverberation, 0 to 1.
  float reverb = 0.2f;
  /// The pitched parts.
  std::vector<SongPart> parts;
  /// The drum parts.
  std::vector<DrumPart> drums;

  /// Seconds of one round.
  [[nodiscard]] float GetSeconds() const { return static_cast<float>(bars) * 4.0f * 60.0f / tempo; }
};

/// The song in `field`.
Song ReadSong(const FieldReader& field);

}  // namespace content
