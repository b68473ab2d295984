#pragma once
// The player's hands on the control panel of a steerable trap in the trap game: keys held, let go
// and pressed through the input script (the arrow keys push the stick, D and F are the skills),
// and the panel's buttons pressed.

#include "platform/input/input_event.hpp"
#include "platform/ui/button.hpp"
#include "support/trap_fixture.hpp"
#include "traps/select_trap.hpp"

namespace test_support {

class SteerScript {
 public:
  explicit SteerScript(TrapGame& game) : m_game(game) {}

  /// Holds `key` down from the next frame.
  void Hold(platform::Key key) { At(1, platform::InputEvent::Kind::kKeyDown, key); }
  /// Lets `key` go in the next frame.
  void Release(platform::Key key) { At(1, platform::InputEvent::Kind::kKeyUp, key); }
  /// Presses `key` in the next frame and lets it go in the one after.
  void Press(platform::Key key) {
    Hold(key);
    At(2, platform::InputEvent::Kind::kKeyUp, key);
  }
  /// Presses the control panel's control at place `control` of the bar's _ControlTrap.
  void PressPanel(std::size_t control) {
    m_game.game.bar._ControlTrap[control]->GetComponent<platform::Button>()->onClick.Invoke();
  }

 private:
  void At(std::uint64_t ahead, platform::InputEvent::Kind kind, platform::Key key) {
    m_game.script.At(m_game.input.GetFrame() + ahead, {kind, platform::Vec2(0.0f), key});
  }

  TrapGame& m_game;
};

}  // namespace test_support
