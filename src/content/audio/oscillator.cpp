#include "content/audio/oscillator.hpp"

#include <cmath>
#include <numbers>

namespace content {
namespace {

// Smooths the jump of a naive waveform over the two samples around it; t is the phase, dt the
// phase step. This removes most of the aliasing a hard edge would fold back.
float EdgeCorrection(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

}  // namespace

Oscillator::Oscillator(Wave wave, float sampleRate, float phase)
    : m_wave(wave), m_period(1.0f / sampleRate), m_phase(phase - std::floor(phase)) {}

float Oscillator::Next(float frequency) {
  const float dt = std::fmin(std::fabs(frequency) * m_period, 0.5f);
  const float t = m_phase;
  float value = 0.0f;
  switch (m_wave) {
    case Wave::kSine:
      value = std::sin(2.0f * std::numbers::pi_v<float> * t);
      break;
    case Wave::kTriangle:
      value = 4.0f * std::fabs(t - 0.5f) - 1.0f;
      break;
    case Wave::kSaw:
      value = 2.0f * t - 1.0f - EdgeCorrection(t, dt);
      break;
    case Wave::kSquare: {
      const float half = t + 0.5f >= 1.0f ? t - 0.5f : t + 0.5f;
      value = (t < 0.5f ? 1.0f : -1.0f) + EdgeCorrection(t, dt) - EdgeCorrection(half, dt);
      break;
    }
  }
  m_phase += frequency * m_period;
  m_phase -= std::floor(m_phase);
  return value;
}

}  // namespace content
