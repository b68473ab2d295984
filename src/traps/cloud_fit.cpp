#include "traps/cloud_fit.hpp"

#include <algorithm>

#include "platform/render/camera.hpp"

namespace traps {
namespace {

// Seen from far enough, any height fits: the cloud keeps its largest size.
constexpr float kOutOfSight = 1.0e6f;

}  // namespace

float HeightSeenAbove(const platform::Camera& camera, platform::Vec3 base, float screenTop) {
  // The point h above the base projects to clip = foot + h * up; its screen height is y / w.
  const platform::Mat4 viewProjection = camera.GetViewProjection();
  const platform::Vec4 foot = viewProjection * platform::Vec4(base, 1.0f);
  const platform::Vec4 up = viewProjection * platform::Vec4(0.0f, 1.0f, 0.0f, 0.0f);
  const float climb = up.y - screenTop * up.w;
  if (climb <= 0.0f) return kOutOfSight;
  const float height = (screenTop * foot.w - foot.y) / climb;
  // A line only met at or past the eye's own plane is never reached in front of it.
  if (foot.w + height * up.w <= 0.0f) return kOutOfSight;
  return std::max(0.0f, height);
}

float CloudFit(const platform::Camera& camera, platform::Vec3 base, float rise, float screenTop, float largest) {
  if (rise <= 0.0f) return largest;
  return std::min(largest, HeightSeenAbove(camera, base, screenTop) / rise);
}

}  // namespace traps
