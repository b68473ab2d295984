#pragma once
// The sun: a directional light shining along its object's forward. Rotate the object to move it.

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/render/live_list.hpp"

namespace platform {

class World;

class Light final : public Copyable<Light> {
 public:
  /// Colour of the light.
  [[nodiscard]] Vec3 GetColor() const { return m_color; }
  /// Sets the colour.
  void SetColor(Vec3 color) { m_color = color; }
  /// Brightness multiplier.
  [[nodiscard]] float GetIntensity() const { return m_intensity; }
  /// Sets the brightness.
  void SetIntensity(float intensity) { m_intensity = intensity; }
  /// Whether it casts shadows (the quality level may still turn them off).
  [[nodiscard]] bool GetShadows() const { return m_shadows; }
  /// Switches shadows.
  void SetShadows(bool shadows) { m_shadows = shadows; }
  /// The direction the light travels in world space.
  [[nodiscard]] Vec3 GetDirection() const;

  /// The first live light of the world, or null.
  static Light* GetSun(World& world);

 protected:
  void OnShown() override;
  void OnHidden() override;
  void OnDestroy() override { OnHidden(); }

 private:
  Vec3 m_color{1.0f, 0.96f, 0.88f};
  float m_intensity = 1.0f;
  bool m_shadows = true;
  LiveSlot m_slot;
};

}  // namespace platform
