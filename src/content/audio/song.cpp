/*
 * Reads a song's fields into a Song, with the limits that rendering relies on. Step patterns pass
 * through ReadBars, which hands each bar to ReadPattern with the symbols its kind of part may use.
 */
#include "content/audio/song.hpp"

#include <string_view>

#include "content/audio/recipe_fields.hpp"

namespace content {
namespace {

// A pattern: exactly one bar of steps, each one of `symbols`.
std::string ReadPattern(const FieldReader& field, std::string_view symbols) {
  const std::string expected = std::to_string(kStepsPerBar) + " steps, each one of \"" + std::string(symbols) + "\"";
  const std::string pattern = field.String();
  // Rendering finds a step's bar by dividing by kStepsPerBar, so a pattern of another length would
  // shift all bars after it.
  if (pattern.size() != kStepsPerBar || pattern.find_first_not_of(symbols) != std::string::npos) field.Fail(expected);
  return pattern;
}

std::vector<std::string> ReadBars(const FieldReader& field, std::string_view symbols) {
  std::vector<std::string> bars;
  // At least one bar, since rendering picks the pattern by bar number modulo their count.
  for (const FieldReader& bar : field.Items(1, 32)) bars.push_back(ReadPattern(bar, symbols));
  return bars;
}

}  // namespace

Song ReadSong(const FieldReader& field) {
  Song song;
  song.tempo = field.Field("tempo").Float(40.0f, 200.0f);
  song.bars = field.Field("bars").Int(1, 64);
  song.root = field.Field("root").Int(36, 72);
  // Named in the order of Scale.
  song.scale = static_cast<Scale>(field.Field("scale").Choice({"major", "minor", "dorian", "mixolydian"}));
  // Kept counting from 1; rendering subtracts 1. With 3 chords, the fifth bar takes the second
  // chord (4 % 3 = 1).
  for (const FieldReader& chord : field.Field("chords").Items(1, 64)) song.chords.push_back(chord.Int(1, 7));
  song.chordNotes = field.Field("chordNotes").Int(3, 4);
  // At most half a step, so a late step still starts before the next: at tempo 100 a step lasts
  // 0.15 s and 0.5 delays it by 0.075 s.
  song.swing = field.Field("swing").Float(0.0f, 0.5f);
  song.room = ReadLevel(field.Field("room"));
  song.reverb = ReadLevel(field.Field("reverb"));
  for (const FieldReader& part : field.Field("parts").Items(1, 12)) {
    SongPart read;
    read.instrument = ReadInstrument(part.Field("instrument"));
    read.level = ReadLevel(part.Field("level"));
    read.octave = part.Field("octave").Int(-3, 3);
    // Choice yields the position of the name in the list, so 0 is "chord".
    read.followsChords = part.Field("follow").Choice({"chord", "scale"}) == 0;
    read.bars = ReadBars(part.Field("steps"), ".-123456789*");
    song.parts.push_back(std::move(read));
  }
  // Drums may be left empty, unlike the pitched parts.
  for (const FieldReader& part : field.Field("drums").Items(0, 8)) {
    DrumPart read;
    // Named in the order of Drum.
    read.drum = static_cast<Drum>(part.Field("drum").Choice({"kick", "snare", "hat", "shaker"}));
    read.level = ReadLevel(part.Field("level"));
    read.bars = ReadBars(part.Field("steps"), ".xo");
    song.drums.push_back(std::move(read));
  }
  return song;
}

}  // namespace content
