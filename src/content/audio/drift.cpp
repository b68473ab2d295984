#include "content/audio/drift.hpp"

#include <cmath>
#include <numbers>

namespace content {

Drift::Drift(float rate, float sampleRate, std::uint32_t seed)
    : m_random(seed), m_step(rate / sampleRate), m_from(m_random.Signed()), m_to(m_random.Signed()) {}

float Drift::Next() {
  m_phase += m_step;
  if (m_phase >= 1.0f) {
    m_phase -= std::floor(m_phase);
    m_from = m_to;
    m_to = m_random.Signed();
  }
  // A cosine ease between the targets: no corners, so no audible steps.
  const float ease = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * m_phase);
  return m_from + (m_to - m_from) * ease;
}

}  // namespace content
