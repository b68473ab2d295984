#pragma once
// The gentlest filter, 6 dB per octave: for taming brightness or taking out rumble.

namespace content {

/// One pole, giving a low-passed or a high-passed output of the same input.
class OnePole {
 public:
  /// A filter at `sampleRate` with its corner at `cutoff` Hz.
  OnePole(float sampleRate, float cutoff);

  /// Moves the corner to `cutoff` Hz; cheap enough to call every sample.
  void SetCutoff(float cutoff);
  /// Feeds `x`; the low-passed sample.
  float Low(float x);
  /// Feeds `x`; the high-passed sample (what the low pass takes away).
  float High(float x) { return x - Low(x); }

 private:
  float m_radiansPerHz;
  float m_coefficient = 0.0f;
  float m_state = 0.0f;
};

}  // namespace content
