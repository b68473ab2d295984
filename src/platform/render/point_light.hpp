#pragma once
// A light shining from its object's position in every direction, fading to nothing at its range:
// a fire or a blast's flash lighting the walls and the street around it. A flash fades out over
// its fade time from each showing of its object; a fire shines steadily. The render system lights
// the scene with the strongest few as the camera sees them.

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/render/live_list.hpp"

namespace platform {

class PointLight final : public Copyable<PointLight> {
 public:
  /// Colour of the light.
  [[nodiscard]] Vec3 GetColor() const { return m_color; }
  /// Sets the colour.
  void SetColor(Vec3 color) { m_color = color; }
  /// Brightness multiplier (0: dark).
  [[nodiscard]] float GetIntensity() const { return m_intensity; }
  /// Sets the brightness (at least 0).
  void SetIntensity(float intensity);
  /// Distance at which the light has faded out, in world units.
  [[nodiscard]] float GetRange() const { return m_range; }
  /// Sets the range (at least a small positive distance).
  void SetRange(float range);
  /// Seconds over which it fades out from each showing (0: it shines steadily while shown).
  [[nodiscard]] float GetFade() const { return m_fade; }
  /// Sets the fade time (at least 0).
  void SetFade(float seconds);
  /// Colour times brightness now, the fade taken into account.
  [[nodiscard]] Vec3 GetShining() const;

 protected:
  void OnShown() override;
  void OnHidden() override;
  void OnDestroy() override { OnHidden(); }

 private:
  Vec3 m_color{1.0f, 0.6f, 0.25f};
  float m_intensity = 1.0f;
  float m_range = 10.0f;
  float m_fade = 0.0f;
  double m_shownAt = 0.0;
  LiveSlot m_slot;
};

}  // namespace platform
