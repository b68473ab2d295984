/*
 * Counts unbroken runs of slow and of quick frames, and moves the scale one step when a run is
 * long enough.
 */
#include "platform/render/render_scale_governor.hpp"

#include <algorithm>

namespace platform {

float RenderScaleGovernor::OnFrame(float seconds) {
  const bool slow = seconds > m_settings.budget;
  const bool room = seconds < m_settings.budget * m_settings.roomShare;
  m_slow = slow ? m_slow + 1 : 0;
  m_fast = room ? m_fast + 1 : 0;
  if (m_slow >= m_settings.slowFrames) {
    m_scale = std::max(m_settings.floor, m_scale - m_settings.step);
    // The count starts over, so the next step down needs another full run.
    m_slow = 0;
  } else if (m_fast >= m_settings.fastFrames) {
    m_scale = std::min(1.0f, m_scale + m_settings.step);
    m_fast = 0;
  }
  return m_scale;
}

void RenderScaleGovernor::Reset() {
  m_scale = 1.0f;
  m_slow = 0;
  m_fast = 0;
}

}  // namespace platform
