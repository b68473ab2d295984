#include "city/camera_control.hpp"

#include "platform/core/world.hpp"

namespace city {

void CameraControl::OnStart() { originalPos = GetGameObject().GetLocalPosition(); }

void CameraControl::Shake() { StartSequence(CameraShake()); }

platform::Sequence CameraControl::CameraShake() {
  platform::GameObject& camera = GetGameObject();
  platform::Random& random = GetWorld().GetRandom();
  float elapsed = 0.0f;
  while (elapsed < _Duration) {
    // The steps add up, so the camera wanders rather than jitters about one point.
    const platform::Vec3 step{random.Range(-_Magnitude, _Magnitude), random.Range(-_Magnitude, _Magnitude), 0.0f};
    camera.SetLocalPosition(camera.GetLocalPosition() + step);
    elapsed += GetWorld().GetClock().GetDeltaTime();
    co_await platform::NextFrame();
  }
  camera.SetLocalPosition(originalPos);
}

}  // namespace city
