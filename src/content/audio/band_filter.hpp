#pragma once
// A resonant two-pole filter: band-pass for formants, whistles and ringing grains, with its low and
// high outputs alongside.

namespace content {

/// The three outputs of one step.
struct BandFilterOutput {
  /// Below the centre.
  float low = 0.0f;
  /// Around the centre, at unit gain there whatever the resonance.
  float band = 0.0f;
  /// Above the centre.
  float high = 0.0f;
};

/// A state-variable filter that stays stable while its centre and resonance move every sample.
class BandFilter {
 public:
  /// A filter at `sampleRate` centred on `frequency` Hz with resonance `q` (0.5 broad, 50 a ring).
  BandFilter(float sampleRate, float frequency, float q);

  /// Moves the centre to `frequency` Hz and the resonance to `q`.
  void Tune(float frequency, float q);
  /// Feeds `x`; the three outputs.
  BandFilterOutput Process(float x);

 private:
  float m_sampleRate;
  float m_damping = 1.0f;  // 1 / q
  float m_a1 = 0.0f;
  float m_a2 = 0.0f;
  float m_a3 = 0.0f;
  float m_state1 = 0.0f;
  float m_state2 = 0.0f;
};

}  // namespace content
