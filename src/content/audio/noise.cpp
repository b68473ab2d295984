#include "content/audio/noise.hpp"

#include <bit>
#include <cmath>

namespace content {

Noise::Noise(NoiseColour colour, std::uint32_t seed) : m_colour(colour), m_random(seed) {
  for (float& row : m_rows) {
    row = m_random.Signed();
    m_rowSum += row;
  }
}

float Noise::Next() {
  const float white = m_random.Signed();
  switch (m_colour) {
    case NoiseColour::kWhite:
      return white;
    case NoiseColour::kPink: {
      // Row k changes every 2^k samples: the lowest set bit of the counter names it.
      const int row = std::countr_zero(++m_counter);
      if (row < kPinkRows) {
        m_rowSum -= m_rows[row];
        m_rows[row] = m_random.Signed();
        m_rowSum += m_rows[row];
      }
      // The sum of kPinkRows + 1 independent values, scaled back to one value's loudness.
      static const float kScale = 1.0f / std::sqrt(static_cast<float>(kPinkRows + 1));
      return (m_rowSum + white) * kScale;
    }
    case NoiseColour::kBrown: {
      // Integrated white noise. The leak flattens it below a few tens of Hz, so its loudness
      // lies in what is heard rather than in a slow wander; the gain brings that loudness back
      // to white noise's.
      constexpr float kLeak = 0.995f;
      constexpr float kGain = 0.1f;
      m_brown = m_brown * kLeak + white * kGain;
      return m_brown;
    }
  }
  return white;
}

}  // namespace content
