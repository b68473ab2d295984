#include "content/audio/band_filter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

BandFilter::BandFilter(float sampleRate, float frequency, float q) : m_sampleRate(sampleRate) { Tune(frequency, q); }

void BandFilter::Tune(float frequency, float q) {
  // Kept below the top of the band, where the pre-warp tangent would run away.
  const float centre = std::clamp(frequency, 1.0f, 0.45f * m_sampleRate);
  const float g = std::tan(std::numbers::pi_v<float> * centre / m_sampleRate);
  m_damping = 1.0f / std::max(q, 0.05f);
  m_a1 = 1.0f / (1.0f + g * (g + m_damping));
  m_a2 = g * m_a1;
  m_a3 = g * m_a2;
}

BandFilterOutput BandFilter::Process(float x) {
  // Trapezoidal integrators: the response holds at any centre and any rate of change.
  const float v3 = x - m_state2;
  const float v1 = m_a1 * m_state1 + m_a2 * v3;
  const float v2 = m_state2 + m_a2 * m_state1 + m_a3 * v3;
  m_state1 = 2.0f * v1 - m_state1;
  m_state2 = 2.0f * v2 - m_state2;
  return {v2, m_damping * v1, x - m_damping * v1 - v2};
}

}  // namespace content
