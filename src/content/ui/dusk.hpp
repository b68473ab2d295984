#pragma once
// The dusk behind the splash and the loading panel: a sky running smoothly from night blue down
// to a glowing horizon, and a skyline of towers in front of it whose windows light up one by one
// while the skyline drifts slowly sideways.

#include <memory>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/core/copy_map.hpp"
#include "platform/core/math.hpp"

namespace platform {
class GameObject;
class Image;
struct Texture;
}  // namespace platform

namespace content::ui {

/// The canvas size the dusk's towers, windows and drift are written for.
inline constexpr platform::Vec2 kDuskCanvas{1920.0f, 1080.0f};

/// The sky's colour at the top of the screen.
inline constexpr platform::Vec4 kDuskZenith{0.10f, 0.08f, 0.22f, 1.0f};

/// How the dusk moves: how long its windows take to light up and how far its skyline drifts.
struct DuskTiming {
  /// Seconds over which the windows light up; 0 lights them all from the start.
  double lightSeconds = 0.0;
  /// Seconds over which the skyline drifts its whole way; 0 keeps it still.
  double driftSeconds = 0.0;
  /// How far the skyline drifts to the left, in canvas units.
  float drift = 0.0f;
};

/// The sky: a column of texels from the zenith's colour down to the horizon's, dithered so that
/// no bands show where one 8-bit shade gives way to the next.
const std::shared_ptr<platform::Texture>& DuskSkyTexture();

/// Lights the windows and drifts the skyline as the seconds pass.
class DuskMotion final : public platform::Copyable<DuskMotion, platform::Behaviour> {
 public:
  /// Moves `skyline` and lights `windows` as `timing` says.
  DuskMotion(DuskTiming timing = {}, platform::GameObject* skyline = nullptr, std::vector<platform::Image*> windows = {});
  /// Points the skyline and windows at their copies.
  void RemapReferences(const platform::CopyMap& map) override;
  /// How many windows the skyline has.
  [[nodiscard]] int GetWindowCount() const { return static_cast<int>(m_windows.size()); }
  /// How many windows are lit now.
  [[nodiscard]] int LitWindows() const;

 protected:
  /// Notes the start.
  void OnStart() override;
  /// Shows the dusk at the time gone by.
  void OnUpdate() override;

 private:
  DuskTiming m_timing;
  platform::GameObject* m_skyline;
  std::vector<platform::Image*> m_windows;
  double m_start = 0.0;
};

/// Adds the sky and the skyline to `parent`, moving as `timing` says; its sizes and drift are
/// written for kDuskCanvas and drawn at `unit` of `parent`'s canvas units to one of them.
DuskMotion& AddDusk(platform::GameObject& parent, DuskTiming timing, float unit = 1.0f);

}  // namespace content::ui
