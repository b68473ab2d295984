#include "content/audio/song_render.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "content/audio/loop_seam.hpp"
#include "content/audio/reverb.hpp"
#include "content/audio/synth_random.hpp"

namespace content {
namespace {

// Semitones of each scale degree above the key note, in the order of Scale.
constexpr std::array<std::array<int, 7>, 4> kScaleSteps = {{
    {0, 2, 4, 5, 7, 9, 11},
    {0, 2, 3, 5, 7, 8, 10},
    {0, 2, 3, 5, 7, 9, 10},
    {0, 2, 4, 5, 7, 9, 10},
}};

// Where the steps of a round fall in time.
class SongClock {
 public:
  SongClock(const Song& song, float rate)
      : m_stepSeconds(60.0f / song.tempo / 4.0f), m_swing(song.swing), m_rate(rate) {}

  /// The sample at which step `step` of the round starts; every second sixteenth comes late by the swing.
  [[nodiscard]] std::size_t StartOf(int step) const {
    const float late = step % 2 == 1 ? m_swing * m_stepSeconds : 0.0f;
    return static_cast<std::size_t>((static_cast<float>(step) * m_stepSeconds + late) * m_rate);
  }
  /// Seconds of `steps` steps.
  [[nodiscard]] float SecondsOf(int steps) const { return static_cast<float>(steps) * m_stepSeconds; }

 private:
  float m_stepSeconds;
  float m_swing;
  float m_rate;
};

// The piano key of scale degree `degree` (0 the key note; 7 an octave up; negative below).
int ScaleKey(const Song& song, int degree) {
  const int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
  const int inOctave = degree - octave * 7;
  return song.root + 12 * octave +
         kScaleSteps[static_cast<std::size_t>(song.scale)][static_cast<std::size_t>(inOctave)];
}

// The keys a step's symbol stands for in bar `bar`.
std::vector<int> KeysOf(const Song& song, const SongPart& part, int bar, char symbol) {
  const int base = 7 * part.octave;
  if (!part.followsChords) return {ScaleKey(song, base + (symbol - '1'))};
  // Chords on the fifth degree and up sit below the key note, so the harmony stays in one register.
  int chordRoot = song.chords[static_cast<std::size_t>(bar) % song.chords.size()] - 1;
  if (chordRoot >= 4) chordRoot -= 7;
  auto tone = [&](int index) {
    const int octave = index / song.chordNotes;
    return ScaleKey(song, base + chordRoot + 2 * (index % song.chordNotes) + 7 * octave);
  };
  if (symbol != '*') return {tone(symbol - '1')};
  std::vector<int> keys;
  for (int index = 0; index < song.chordNotes; ++index) keys.push_back(tone(index));
  return keys;
}

// The part's steps laid end to end over the whole round.
std::string Unroll(const std::vector<std::string>& bars, int barCount) {
  std::string steps;
  for (int bar = 0; bar < barCount; ++bar) steps += bars[static_cast<std::size_t>(bar) % bars.size()];
  return steps;
}

// One note of a pitched part, placed in the round.
struct NoteEvent {
  std::size_t start = 0;
  Instrument instrument = Instrument::kPad;
  Note note;
};

void CollectNotes(std::vector<NoteEvent>& events, const Song& song, const SongPart& part, const SongClock& clock) {
  const std::string steps = Unroll(part.bars, song.bars);
  const int total = static_cast<int>(steps.size());
  for (int step = 0; step < total; ++step) {
    const char symbol = steps[static_cast<std::size_t>(step)];
    if (symbol == '.' || symbol == '-') continue;
    int length = 1;
    while (step + length < total && steps[static_cast<std::size_t>(step + length)] == '-') ++length;
    // Notes are let go a little before the next step, so repeated notes stay distinct.
    const float seconds = clock.SecondsOf(length) * 0.92f;
    for (const int key : KeysOf(song, part, step / kStepsPerBar, symbol)) {
      events.push_back(
          {clock.StartOf(step), part.instrument, {KeyFrequency(static_cast<float>(key)), seconds, part.level}});
    }
  }
}

void PlayDrums(std::vector<float>& samples, const Song& song, const DrumPart& part, const SongClock& clock,
               int sampleRate, SynthRandom& random) {
  const std::string steps = Unroll(part.bars, song.bars);
  for (int step = 0; step < static_cast<int>(steps.size()); ++step) {
    const char symbol = steps[static_cast<std::size_t>(step)];
    if (symbol == '.') continue;
    // No two hits quite alike, as a drummer plays them.
    const float accent = (symbol == 'x' ? 1.0f : 0.45f) * random.Range(0.85f, 1.0f);
    PlayDrum(samples, clock.StartOf(step), part.drum, part.level * accent, sampleRate, random.NextBits());
  }
}

}  // namespace

std::vector<float> RenderSong(const Song& song, int sampleRate, std::uint32_t seed) {
  const auto rate = static_cast<float>(sampleRate);
  const auto length = static_cast<std::size_t>(song.GetSeconds() * rate);
  const SongClock clock(song, rate);
  std::vector<NoteEvent> events;
  for (const SongPart& part : song.parts) CollectNotes(events, song, part, clock);

  // Room for everything to die away: the last ring of any note, a drum hit, then the room's tail.
  const ReverbSettings room{song.room, 0.5f, song.reverb};
  std::size_t end = length + static_cast<std::size_t>(kLongestDrumSeconds * rate);
  for (const NoteEvent& event : events) {
    end = std::max(end,
                   event.start + static_cast<std::size_t>(GetSoundingSeconds(event.instrument, event.note) * rate) + 1);
  }
  std::vector<float> samples(end + static_cast<std::size_t>(GetReverbSeconds(room) * rate), 0.0f);

  for (const NoteEvent& event : events) PlayNote(samples, event.start, event.instrument, event.note, sampleRate);
  SynthRandom random(seed);
  for (const DrumPart& part : song.drums) PlayDrums(samples, song, part, clock, sampleRate, random);
  ApplyReverb(samples, room, sampleRate);
  WrapLoop(samples, length);
  return samples;
}

}  // namespace content
