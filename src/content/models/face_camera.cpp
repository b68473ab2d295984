#include "content/models/face_camera.hpp"

#include "platform/core/game_object.hpp"
#include "platform/render/camera.hpp"

namespace content {

void FaceCamera::OnUpdate() {
  const platform::Camera* camera = platform::Camera::GetMain(GetWorld());
  platform::GameObject& self = GetGameObject();
  const platform::GameObject* parent = self.GetParent();
  if (camera == nullptr || parent == nullptr) return;
  const platform::GameObject& eye = camera->GetGameObject();
  // Along the line of sight, so the part still shows where its parent is, however far off the
  // middle of the view that lies.
  const platform::Vec3 toEye = platform::Normalize(eye.GetPosition() - parent->GetPosition());
  const platform::Vec3 lift = toEye * (_Lift * self.GetLocalScale().x);
  self.SetPositionAndRotation(parent->GetPosition() + lift, eye.GetRotation());
}

}  // namespace content
