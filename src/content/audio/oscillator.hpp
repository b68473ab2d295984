#pragma once
// Periodic waveforms whose frequency may change every sample (sweeps, vibrato).

namespace content {

/// The shape of one period.
enum class Wave {
  /// Pure tone.
  kSine,
  /// Soft, hollow: odd harmonics falling steeply.
  kTriangle,
  /// Bright and buzzy: every harmonic.
  kSaw,
  /// Hollow and reedy: odd harmonics.
  kSquare,
};

/// One running waveform. Saw and square are band-limited, so high notes do not alias into noise.
class Oscillator {
 public:
  /// An oscillator of `wave` at `sampleRate`, starting at `phase` (in periods, [0, 1)).
  Oscillator(Wave wave, float sampleRate, float phase = 0.0f);

  /// The next sample, in about [-1, 1], at `frequency` Hz.
  float Next(float frequency);

 private:
  Wave m_wave;
  float m_period;  // seconds per sample
  float m_phase;
};

}  // namespace content
