/*
 * Turns a note into samples with one small synthesiser per instrument and mixes it into a longer
 * buffer. PlayNote works out how long the note sounds, has the matching renderer fill a scratch
 * buffer of that length, then adds the result at the note's level. The renderers and the length
 * calculation take their release times from the same function, so fades and buffers agree.
 * Oscillators and filters are built afresh for each note, so nothing carries over and notes may be
 * played in any order.
 */
#include "content/audio/instrument.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "content/audio/envelope.hpp"
#include "content/audio/one_pole.hpp"
#include "content/audio/oscillator.hpp"

namespace content {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// The amplitude shape of a held note: `attack` within the note's length, then `release` after it.
Envelope HeldShape(const Note& note, float attack, float release) {
  // The rise is cut to the note's length so that the hold can't go negative. A 0.02 s brass note,
  // whose attack is 0.03 s, rises for 0.02 s, holds for 0 and still starts its release at the
  // note's end.
  const float rise = std::min(attack, note.seconds);
  return {rise, note.seconds - rise, release, 1.5f};
}

// Seconds of sound after the held part. Both the envelopes and GetSoundingSeconds read it, so a
// changed value moves the fade and the buffer's end together. Only the bell scales with the note:
// 0.5 s rings for 1.5 s.
float ReleaseOf(Instrument instrument, const Note& note) {
  switch (instrument) {
    case Instrument::kBell:
      return 3.0f * note.seconds;
    case Instrument::kKeys:
      return 0.3f;
    case Instrument::kPluck:
      return 0.12f;
    case Instrument::kChip:
      return 0.02f;
    case Instrument::kBrass:
      return 0.12f;
    case Instrument::kPad:
      return 0.9f;
    case Instrument::kBass:
      return 0.06f;
    case Instrument::kLead:
      return 0.15f;
  }
  return 0.1f;
}

// Each instrument renders its note into `out` (sized to the note's sounding time).
void RenderBell(std::span<float> out, const Note& note, float rate) {
  // Partials of a small struck bar: not harmonic, each dying faster than the one below.
  constexpr std::array<float, 4> kRatios = {1.0f, 2.0f, 2.76f, 5.4f};
  constexpr std::array<float, 4> kGains = {1.0f, 0.45f, 0.3f, 0.15f};
  // The strike, and a last straight fade so that the ring ends on silence.
  const Envelope shape{0.001f, 0.0f, ReleaseOf(Instrument::kBell, note), 1.0f};
  for (std::size_t k = 0; k < kRatios.size(); ++k) {
    const float f = note.frequency * kRatios[k];
    // The ratios ascend, so the first partial too high to be sampled ends the loop. At 48000 Hz
    // the limit is 21600 Hz: a 5000 Hz bell keeps its 13800 Hz partial and drops the one at 27000
    // Hz.
    if (f > 0.45f * rate) break;
    // The factor per sample that brings the lowest partial to 1/e after note.seconds; the fourth
    // falls 5.5 times as fast.
    const float fall = std::exp(-(1.0f + 1.5f * static_cast<float>(k)) / (rate * note.seconds));
    Oscillator partial(Wave::kSine, rate);
    float level = kGains[k];
    for (std::size_t i = 0; i < out.size(); ++i) {
      out[i] += partial.Next(f) * level * shape.At(static_cast<float>(i) / rate);
      level *= fall;
    }
  }
}

void RenderKeys(std::span<float> out, const Note& note, float rate) {
  const Envelope shape = HeldShape(note, 0.004f, ReleaseOf(Instrument::kKeys, note));
  const float step = note.frequency / rate;
  float cycle = 0.0f;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    // A touch of phase modulation that fades: the bark of the tine, then a pure tone.
    const float bark = 0.9f * std::exp(-t / 0.25f);
    const float phase = kTwoPi * cycle;
    const float value = std::sin(phase + bark * std::sin(phase)) + 0.2f * std::sin(2.0f * phase) * std::exp(-t / 0.4f);
    out[i] += value * std::exp(-t / 1.5f) * shape.At(t);
    cycle += step;
    // Wrapping keeps the float small, so long notes don't lose pitch accuracy. Dropping whole
    // cycles is inaudible because the sines use whole multiples of the phase.
    cycle -= std::floor(cycle);
  }
}

void RenderPluck(std::span<float> out, const Note& note, float rate) {
  const Envelope shape = HeldShape(note, 0.002f, ReleaseOf(Instrument::kPluck, note));
  Oscillator string(Wave::kSaw, rate);
  OnePole body(rate, note.frequency);
  OnePole body2(rate, note.frequency);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    // Bright at the pluck, then only the low harmonics keep ringing.
    const float cutoff = note.frequency * (1.2f + 9.0f * std::exp(-t / 0.07f));
    body.SetCutoff(cutoff);
    body2.SetCutoff(cutoff);
    out[i] += body2.Low(body.Low(string.Next(note.frequency))) * std::exp(-t / 0.45f) * shape.At(t) * 1.4f;
  }
}

void RenderChip(std::span<float> out, const Note& note, float rate) {
  const Envelope shape = HeldShape(note, 0.002f, ReleaseOf(Instrument::kChip, note));
  Oscillator square(Wave::kSquare, rate);
  // This cutoff is fixed rather than tied to the pitch, so high notes come out rounder than low
  // ones.
  OnePole soften(rate, 6000.0f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    out[i] += soften.Low(square.Next(note.frequency)) * 0.6f * shape.At(t);
  }
}

void RenderBrass(std::span<float> out, const Note& note, float rate) {
  const Envelope shape = HeldShape(note, 0.03f, ReleaseOf(Instrument::kBrass, note));
  Oscillator first(Wave::kSaw, rate);
  Oscillator second(Wave::kSaw, rate, 0.5f);
  OnePole lip(rate, note.frequency);
  OnePole lip2(rate, note.frequency);
  // Seven cents, which at 440 Hz makes the two saws beat about 1.8 times a second.
  const float sharp = std::exp2(7.0f / 1200.0f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    // The blare: the tone opens up over the first tens of milliseconds, then settles.
    const float open = std::min(t / 0.05f, 1.0f) * (0.45f + 0.55f * std::exp(-t / 0.25f));
    // The cutoff runs from 1.5 times the pitch at the start to about 6.9 times at 0.05 s, then
    // settles near 4.2 times.
    const float cutoff = note.frequency * (1.5f + 6.0f * open);
    lip.SetCutoff(cutoff);
    lip2.SetCutoff(cutoff);
    // A late, gentle vibrato, as a player adds on a long note.
    const float vibrato = 1.0f + 0.006f * std::min(std::max(t - 0.2f, 0.0f) * 3.0f, 1.0f) * std::sin(kTwoPi * 5.5f * t);
    const float f = note.frequency * vibrato;
    out[i] += lip2.Low(lip.Low(first.Next(f) + second.Next(f * sharp))) * 0.7f * shape.At(t);
  }
}

void RenderPad(std::span<float> out, const Note& note, float rate) {
  // A short pad spends at most half its length rising, so it still reaches full level: a 0.4 s
  // note rises for 0.2 s.
  const float attack = std::min(0.6f, note.seconds * 0.5f);
  const Envelope shape = HeldShape(note, attack, ReleaseOf(Instrument::kPad, note));
  // Three strings a little apart in tuning: the slow beating makes the width.
  constexpr std::array<float, 3> kCents = {-9.0f, 0.0f, 8.0f};
  constexpr std::array<float, 3> kPhases = {0.0f, 0.33f, 0.71f};
  std::array<Oscillator, 3> strings = {Oscillator(Wave::kSaw, rate, kPhases[0]),
                                       Oscillator(Wave::kSaw, rate, kPhases[1]),
                                       Oscillator(Wave::kSaw, rate, kPhases[2])};
  std::array<float, 3> pitches{};
  // At 440 Hz the strings run at about 437.7, 440 and 442 Hz. The pitch is steady, so this is
  // worked out once.
  for (std::size_t k = 0; k < pitches.size(); ++k) pitches[k] = note.frequency * std::exp2(kCents[k] / 1200.0f);
  const float cutoff = std::min(note.frequency * 3.0f, 2500.0f);
  OnePole warm(rate, cutoff);
  OnePole warm2(rate, cutoff);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    float value = 0.0f;
    for (std::size_t k = 0; k < strings.size(); ++k) value += strings[k].Next(pitches[k]);
    out[i] += warm2.Low(warm.Low(value)) * 0.45f * shape.At(t);
  }
}

void RenderBass(std::span<float> out, const Note& note, float rate) {
  const Envelope shape = HeldShape(note, 0.004f, ReleaseOf(Instrument::kBass, note));
  Oscillator body(Wave::kSine, rate);
  Oscillator edge(Wave::kSaw, rate);
  OnePole tame(rate, note.frequency * 4.0f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    // The saw's share falls from 0.6 to 0.25, while the sine bypasses the filter and carries the
    // weight.
    const float bite = 0.25f + 0.35f * std::exp(-t / 0.08f);
    out[i] +=
        (body.Next(note.frequency) + tame.Low(edge.Next(note.frequency)) * bite) * std::exp(-t / 2.0f) * shape.At(t);
  }
}

void RenderLead(std::span<float> out, const Note& note, float rate) {
  const Envelope shape = HeldShape(note, 0.012f, ReleaseOf(Instrument::kLead, note));
  Oscillator reed(Wave::kSquare, rate);
  Oscillator edge(Wave::kSaw, rate, 0.25f);
  // The cap takes over for notes above 1250 Hz.
  OnePole tame(rate, std::min(note.frequency * 4.0f, 5000.0f));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    const float vibrato =
        1.0f + 0.008f * std::min(std::max(t - 0.15f, 0.0f) * 4.0f, 1.0f) * std::sin(kTwoPi * 5.0f * t);
    // The vibrato starts at 0.15 s and is at its full 0.8 percent by 0.4 s. One bent pitch feeds
    // both waves, keeping them in tune.
    const float f = note.frequency * vibrato;
    out[i] += tame.Low(0.5f * reed.Next(f) + 0.5f * edge.Next(f)) * 0.7f * shape.At(t);
  }
}

}  // namespace

// Keys count semitones as MIDI does: 69 is 440 Hz, 81 is 880 Hz, and fractions fall between.
float KeyFrequency(float key) { return 440.0f * std::exp2((key - 69.0f) / 12.0f); }

float GetSoundingSeconds(Instrument instrument, const Note& note) {
  // A struck bell has no held part: its length is the time it rings for.
  const float held = instrument == Instrument::kBell ? 0.0f : note.seconds;
  return held + ReleaseOf(instrument, note);
}

// Mixes by adding, so notes may overlap. One starting past the end is ignored, and one running
// over it is cut off there; the early return also keeps the subtraction below from wrapping.
void PlayNote(std::span<float> samples, std::size_t offset, Instrument instrument, const Note& note, int sampleRate) {
  if (offset >= samples.size()) return;
  const auto rate = static_cast<float>(sampleRate);
  const auto count =
      std::min(static_cast<std::size_t>(GetSoundingSeconds(instrument, note) * rate), samples.size() - offset);
  std::vector<float> out(count, 0.0f);
  switch (instrument) {
    case Instrument::kBell:
      RenderBell(out, note, rate);
      break;
    case Instrument::kKeys:
      RenderKeys(out, note, rate);
      break;
    case Instrument::kPluck:
      RenderPluck(out, note, rate);
      break;
    case Instrument::kChip:
      RenderChip(out, note, rate);
      break;
    case Instrument::kBrass:
      RenderBrass(out, note, rate);
      break;
    case Instrument::kPad:
      RenderPad(out, note, rate);
      break;
    case Instrument::kBass:
      RenderBass(out, note, rate);
      break;
    case Instrument::kLead:
      RenderLead(out, note, rate);
      break;
  }
  for (std::size_t i = 0; i < count; ++i) samples[offset + i] += out[i] * note.level;
}

}  // namespace content
