/*
 * Converts between world points and screen pixels, and keeps the camera in the render system's
 * list while it is shown. Both directions use the same view-projection matrix, so they follow the
 * object's pose, the lens settings and the pixel size together.
 */
#include "platform/render/camera.hpp"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/render/render_system.hpp"

namespace platform {

void Camera::SetFieldOfView(float degrees) { m_fieldOfView = std::clamp(degrees, 1.0f, 179.0f); }

void Camera::SetClipPlanes(float nearClip, float farClip) {
  m_near = std::max(nearClip, 1e-4f);
  // Keeps the depth range from being empty: (0, 0) gives a near of 0.0001 and a far just beyond
  // it.
  m_far = std::max(farClip, m_near * 1.001f);
}

// A side of zero would break the aspect ratio and the division by size in ScreenPointToRay.
void Camera::SetPixelSize(Vec2 size) { m_pixelSize = glm::max(size, Vec2(1.0f)); }

Mat4 Camera::GetViewMatrix() const {
  const GameObject& object = GetGameObject();
  // Rigid part of the pose only: scaling a camera must not distort the picture.
  const Mat4 worldToCamera = glm::inverse(glm::translate(Mat4(1.0f), object.GetPosition()) *
                                          glm::mat4_cast(object.GetRotation()));
  // Camera space looks along +Z; GL eye space looks along -Z.
  return glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * worldToCamera;
}

Mat4 Camera::GetProjectionMatrix() const {
  return glm::perspective(glm::radians(m_fieldOfView), GetAspect(), m_near, m_far);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  // Maps pixels to -1..1: in a 1280 by 720 picture, (320, 540) becomes (-0.5, 0.5).
  const Vec2 ndc = screen / m_pixelSize * 2.0f - 1.0f;
  const Mat4 inverse = glm::inverse(GetViewProjection());
  const Vec4 nearPoint = inverse * Vec4(ndc, -1.0f, 1.0f);
  const Vec4 farPoint = inverse * Vec4(ndc, 1.0f, 1.0f);
  // Dividing by w undoes the perspective; depths -1 and 1 are GL's near and far planes.
  const Vec3 a = Vec3(nearPoint) / nearPoint.w;
  const Vec3 b = Vec3(farPoint) / farPoint.w;
  return Ray{a, Normalize(b - a)};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec4 clip = GetViewProjection() * Vec4(world, 1.0f);
  const Vec2 ndc = Vec2(clip) / clip.w;
  // Measured along forward, not straight to the point; it is negative behind the camera, where x
  // and y alone would not show it.
  const float depth = glm::dot(world - GetGameObject().GetPosition(), GetGameObject().GetForward());
  return Vec3((ndc * 0.5f + 0.5f) * m_pixelSize, depth);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const Ray ray = ScreenPointToRay(Vec2(screen));
  const Vec3 eye = GetGameObject().GetPosition();
  const float along = glm::dot(ray.direction, GetGameObject().GetForward());
  // Turns depth along forward into length along the slanted ray: with a cosine of 0.5, a depth of
  // 10 needs 20 units.
  return eye + ray.direction * (screen.z / along);
}

Camera* Camera::GetMain(World& world) {
  RenderSystem* system = world.GetSystem<RenderSystem>();
  if (system == nullptr) return nullptr;
  Camera* first = nullptr;
  for (Camera* camera : system->GetCameras().Items()) {
    if (camera->GetGameObject().GetTag() == kMainTag) return camera;
    if (first == nullptr) first = camera;
  }
  return first;
}

void Camera::OnShown() {
  if (RenderSystem* system = GetWorld().GetSystem<RenderSystem>()) {
    system->GetCameras().Add(*this, m_slot);
    // Without this, a camera shown after a resize would start with its default or earlier size.
    SetPixelSize(system->GetPixelSize());
  }
}

void Camera::OnHidden() {
  if (RenderSystem* system = GetWorld().GetSystem<RenderSystem>()) system->GetCameras().Remove(m_slot);
}

}  // namespace platform
