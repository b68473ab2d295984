#include "city/camera_control.hpp"

#include "city/camera_orbit.hpp"
#include "platform/core/world.hpp"

namespace city {

void CameraControl::OnStart() { originalPos = GetGameObject().GetLocalPosition(); }

void CameraControl::Shake() { StartSequence(CameraShake()); }

void CameraControl::Jolt(float amplitude, float seconds) { StartSequence(CameraJolt(amplitude, seconds)); }

void CameraControl::FrameMap(int map) {
  platform::GameObject* rig = GetGameObject().GetParent();
  // With the player's orbit between them, the rig is the orbit's parent.
  CameraOrbit* orbit = rig != nullptr ? rig->GetComponent<CameraOrbit>() : nullptr;
  if (orbit != nullptr) rig = rig->GetParent();
  if (rig == nullptr || map < 0 || static_cast<std::size_t>(map) >= _Views.size()) return;
  const CameraView& view = _Views[static_cast<std::size_t>(map)];
  rig->SetPosition(view.position);
  rig->LookAt(view.target);
  // A new map opens on its own view, whatever the player made of the last one.
  if (orbit != nullptr) orbit->ResetView();
  // The traps' anchor is a child of the camera, so the player's orbit and the shake carry it along.
  if (platform::GameObject* anchor = GetGameObject().GetChild(0)) anchor->SetPosition(view.anchor);
}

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

platform::Sequence CameraControl::CameraJolt(float amplitude, float seconds) {
  platform::GameObject& camera = GetGameObject();
  platform::Random& random = GetWorld().GetRandom();
  float elapsed = 0.0f;
  while (elapsed < seconds) {
    // About the rest position, not a walk: the ground heaves under the camera and settles back.
    const float left = amplitude * (1.0f - elapsed / seconds);
    camera.SetLocalPosition(originalPos + platform::Vec3{random.Range(-left, left), random.Range(-left, left), 0.0f});
    elapsed += GetWorld().GetClock().GetDeltaTime();
    co_await platform::NextFrame();
  }
  camera.SetLocalPosition(originalPos);
}

}  // namespace city
