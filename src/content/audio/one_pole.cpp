#include "content/audio/one_pole.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content {

OnePole::OnePole(float sampleRate, float cutoff) : m_radiansPerHz(2.0f * std::numbers::pi_v<float> / sampleRate) {
  SetCutoff(cutoff);
}

void OnePole::SetCutoff(float cutoff) {
  const float w = std::max(cutoff, 0.0f) * m_radiansPerHz;
  // 1 - e^-w, with its series below w = 0.05 where the two agree to 1e-5 and the series is cheaper.
  m_coefficient = w < 0.05f ? w * (1.0f - 0.5f * w) : 1.0f - std::exp(-w);
}

float OnePole::Low(float x) {
  m_state += m_coefficient * (x - m_state);
  return m_state;
}

}  // namespace content
