#pragma once
// The primary pointer's press as the game world should take it. A mouse press goes through at
// once; a finger's press is held back for a short window, so that a second finger landing within
// it turns the touch into a two-finger gesture (the press is dropped until every finger lifts).
// The held press goes through when the window ends, when the finger moves beyond a few pixels or
// when it lifts, at the finger's position then. A press that lands on the UI never goes through.

#include <cstdint>

#include "platform/core/math.hpp"

namespace platform {

class Input;

/// How long a finger's press is held back, and how far it may move meanwhile.
struct PressGateSettings {
  /// Seconds of the player's time a finger's press waits for a second finger.
  float holdSeconds = 0.1f;
  /// Pixels the finger may move before its press goes through at once.
  float holdPixels = 8.0f;
};

class PressGate {
 public:
  /// Gates presses as `settings` say.
  explicit PressGate(const PressGateSettings& settings = {}) : m_settings(settings) {}

  /// Reads this frame's pointer from `input` at `now` (seconds of the player's time);
  /// `pressOnUi` says the pointer that went down this frame went down on the UI.
  void Update(const Input& input, double now, bool pressOnUi);

  /// The press went through this frame.
  [[nodiscard]] bool GetDown() const { return m_down; }
  /// A press that went through is held.
  [[nodiscard]] bool GetHeld() const { return m_state == State::kThrough; }
  /// A press that went through ended this frame.
  [[nodiscard]] bool GetUp() const { return m_up; }

 private:
  enum class State : std::uint8_t { kIdle, kHolding, kThrough, kDropped };

  PressGateSettings m_settings;
  State m_state = State::kIdle;
  bool m_down = false;
  bool m_up = false;
  double m_since = 0.0;
  Vec2 m_origin{0.0f};
};

}  // namespace platform
