#include "platform/render/cross_fade.hpp"

#include <algorithm>
#include <utility>

namespace platform {

void CrossFade::SetLength(float seconds) { m_length = std::max(seconds, 0.0f); }

void CrossFade::Begin(std::vector<LocalPose> left) {
  m_left = std::move(left);
  if (m_length <= 0.0f) m_left.clear();
}

LocalPose CrossFade::Mix(std::size_t track, float time, const LocalPose& entered) const {
  if (!Fades(track, time)) return entered;
  // Eased at both ends, so a limb neither jerks off its old pose nor lands hard on the new one.
  const float f = Clamp01(time / m_length);
  const float w = f * f * (3.0f - 2.0f * f);
  const LocalPose& left = m_left[track];
  return {Lerp(left.position, entered.position, w), Slerp(left.rotation, entered.rotation, w),
          Lerp(left.scale, entered.scale, w)};
}

}  // namespace platform
