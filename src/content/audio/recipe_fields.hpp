#pragma once
// Fields that many sound recipes share, read with the same names and limits everywhere.

#include "content/audio/instrument.hpp"
#include "content/audio/noise.hpp"
#include "content/audio/oscillator.hpp"
#include "content/data_file.hpp"

namespace content {

/// A waveform: "sine", "triangle", "saw" or "square".
Wave ReadWave(const FieldReader& field);
/// A noise colour: "white", "pink" or "brown".
NoiseColour ReadNoiseColour(const FieldReader& field);
/// An instrument: "bell", "keys", "pluck", "chip", "brass", "pad", "bass" or "lead".
Instrument ReadInstrument(const FieldReader& field);
/// A frequency in Hz within what is heard, 10 to 20000.
float ReadFrequency(const FieldReader& field);
/// A level or an amount, 0 to 1.
float ReadLevel(const FieldReader& field);

}  // namespace content
