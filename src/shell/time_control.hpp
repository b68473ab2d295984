#pragma once
// The level's clock controls: slow motion (the button or T switches game time between full speed
// and the slow scale) and pause (its button or P holds game time still). Physics, timed
// sequences, particles, animation and the sound's pitch follow game time; the screens and the
// trap cooldowns run in the player's time. Leaving the level puts time back to full speed.

#include "base/controller.hpp"

namespace platform {
class Text;
}  // namespace platform

namespace shell {

class TimeControl final : public base::Controller<TimeControl> {
 public:
  /// The time scale of slow motion.
  float _SlowScale = 0.25f;
  /// The slow-motion button's caption: it names the speed the button switches to.
  platform::Text* _SlowText = nullptr;
  /// The pause button's caption: it names what the button does next.
  platform::Text* _PauseText = nullptr;

  /// Switches between full speed and slow motion.
  void SwitchSlowMotion();
  /// Holds game time still, or lets it run again.
  void SwitchPause();
  /// Whether slow motion is on.
  [[nodiscard]] bool IsSlow() const;
  /// Whether game time is held.
  [[nodiscard]] bool IsPaused() const;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnHidden() override;

 private:
  /// Shows on the captions what the buttons do next.
  void ShowState();

  bool m_shownPaused = false;
};

}  // namespace shell
