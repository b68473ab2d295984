#pragma once
// A perspective camera looking along its object's forward (+Z). Screen points are in pixels
// with the origin at the bottom-left corner, as the input reports them. The view matrix is the
// one place where the game's left-handed space turns into GL's right-handed clip space.

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/render/live_list.hpp"
#include "platform/render/ray.hpp"

namespace platform {

class World;

class Camera final : public Copyable<Camera> {
 public:
  /// Tag that marks the main camera when there are several.
  static constexpr const char* kMainTag = "MainCamera";

  /// Vertical field of view in degrees.
  [[nodiscard]] float GetFieldOfView() const { return m_fieldOfView; }
  /// Sets the vertical field of view (clamped to 1..179 degrees).
  void SetFieldOfView(float degrees);
  /// Distance of the near clipping plane.
  [[nodiscard]] float GetNearClip() const { return m_near; }
  /// Distance of the far clipping plane.
  [[nodiscard]] float GetFarClip() const { return m_far; }
  /// Sets both clipping distances (near above 0, far beyond near).
  void SetClipPlanes(float nearClip, float farClip);
  /// Colour behind everything when no sky is set.
  [[nodiscard]] Vec4 GetBackgroundColor() const { return m_background; }
  /// Sets the background colour.
  void SetBackgroundColor(Vec4 color) { m_background = color; }

  /// Size of the picture in pixels (the renderer keeps it in step with the window).
  [[nodiscard]] Vec2 GetPixelSize() const { return m_pixelSize; }
  /// Sets the picture size; each side at least one pixel.
  void SetPixelSize(Vec2 size);
  /// Width over height.
  [[nodiscard]] float GetAspect() const { return m_pixelSize.x / m_pixelSize.y; }

  /// World to GL eye space (right-handed, looking down -Z).
  [[nodiscard]] Mat4 GetViewMatrix() const;
  /// Eye space to GL clip space.
  [[nodiscard]] Mat4 GetProjectionMatrix() const;
  /// Projection times view.
  [[nodiscard]] Mat4 GetViewProjection() const { return GetProjectionMatrix() * GetViewMatrix(); }

  /// The ray from the camera through a screen point; it starts on the near plane.
  [[nodiscard]] Ray ScreenPointToRay(Vec2 screen) const;
  /// Screen pixel of a world point; z is its distance in front of the camera along forward.
  [[nodiscard]] Vec3 WorldToScreenPoint(Vec3 world) const;
  /// The world point at screen pixel (x, y) and distance z in front of the camera.
  [[nodiscard]] Vec3 ScreenToWorldPoint(Vec3 screen) const;

  /// The live camera tagged kMainTag, else the first live camera; null when there is none.
  static Camera* GetMain(World& world);

 protected:
  void OnShown() override;
  void OnHidden() override;
  void OnDestroy() override { OnHidden(); }

 private:
  float m_fieldOfView = 60.0f;
  float m_near = 0.3f;
  float m_far = 1000.0f;
  Vec4 m_background{0.2f, 0.25f, 0.3f, 1.0f};
  Vec2 m_pixelSize{1280.0f, 720.0f};
  LiveSlot m_slot;
};

}  // namespace platform
