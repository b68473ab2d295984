/*
 * Turns slow motion and pause on and off, by call or by the T and P keys, and keeps both captions
 * in step. The state lives in the world's clock, as a time scale and a separate hold, so pausing
 * leaves the chosen speed as it was.
 */
#include "shell/time_control.hpp"

#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/text.hpp"
#include "settings/language.hpp"

namespace shell {

void TimeControl::SwitchSlowMotion() {
  platform::Clock& clock = GetWorld().GetClock();
  // A bad designer value falls back to full speed rather than stopping the game.
  if (!clock.SetTimeScale(IsSlow() ? 1.0f : _SlowScale)) clock.SetTimeScale(1.0f);
  ShowState();
}

void TimeControl::SwitchPause() {
  platform::Clock& clock = GetWorld().GetClock();
  clock.HoldTime(!clock.IsTimeHeld());
  ShowState();
}

// Any scale but exactly 1 counts as slow, so the next switch returns to full speed.
bool TimeControl::IsSlow() const { return GetWorld().GetClock().GetTimeScale() != 1.0f; }

bool TimeControl::IsPaused() const { return GetWorld().GetClock().IsTimeHeld(); }

void TimeControl::OnStart() { ShowState(); }

void TimeControl::OnUpdate() {
  const auto* input = GetWorld().GetSystem<platform::Input>();
  if (input == nullptr) return;
  if (input->GetKeyDown(platform::Key::kT)) SwitchSlowMotion();
  if (input->GetKeyDown(platform::Key::kP)) SwitchPause();
  // A map load lets held time run again: the captions follow.
  if (m_shownPaused != IsPaused()) ShowState();
}

void TimeControl::OnHidden() {
  platform::Clock& clock = GetWorld().GetClock();
  // The clock belongs to the world, so a speed or hold left on would last after these controls are
  // hidden.
  clock.SetTimeScale(1.0f);
  clock.HoldTime(false);
  ShowState();
}

void TimeControl::ShowState() {
  // The captions name what the next press does, not the present state: during slow motion the
  // normal-speed text shows.
  if (_SlowText != nullptr) settings::SayOn(*_SlowText, IsSlow() ? "level.speed_normal" : "level.speed_slow");
  m_shownPaused = IsPaused();
  if (_PauseText != nullptr) settings::SayOn(*_PauseText, m_shownPaused ? "level.resume" : "level.pause");
}

}  // namespace shell
