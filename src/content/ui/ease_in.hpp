#pragma once
// A label that comes into view rather than being there: after a pause it fades in and grows to
// its full size, quickly at first and settling gently.

#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"

namespace content::ui {

/// When and how a label comes into view.
struct EaseInTiming {
  /// Seconds before it starts to show.
  double delay = 0.0;
  /// Seconds it takes to show fully.
  double seconds = 1.0;
  /// Its size at first, as a share of its full size.
  float fromScale = 0.85f;
};

/// Fades its object's label in and grows it to its full size.
class EaseIn final : public platform::Copyable<EaseIn, platform::Behaviour> {
 public:
  /// Eases in as `timing` says.
  explicit EaseIn(EaseInTiming timing = {}) : m_timing(timing) {}
  /// How far it has come, 0 (not shown) to 1 (fully shown).
  [[nodiscard]] float GetShown() const { return m_shown; }

 protected:
  /// Notes the start and the label's full colour and size, and hides it.
  void OnStart() override;
  /// Shows the label as far as the time gone by says.
  void OnUpdate() override;

 private:
  EaseInTiming m_timing;
  double m_start = 0.0;
  platform::Vec4 m_color{1.0f};
  float m_fontSize = 0.0f;
  float m_shown = 0.0f;
};

}  // namespace content::ui
