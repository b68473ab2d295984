#pragma once
// A monster the player steers from the control panel: a launch swaps the trap bar for the panel
// (which resets every steered trap first), the joystick turns it, and the panel's two skill
// buttons, or the keys D and F, fire its skills. While it is out, a tap on the city is not for it.

#include <optional>

#include "monsters/monster_frame.hpp"

namespace platform {
class Joystick;
}

namespace monsters {

/// The heading the joystick direction `d` (x right, y up) asks for: degrees of yaw about world Y,
/// up along world +Z, right along +X; nothing when the stick is released.
std::optional<float> HeadingOf(platform::Vec2 d);

class SteeredMonster : public MonsterFrame {
 public:
  /// The control panel's joystick.
  platform::Joystick* _Joystick = nullptr;
  /// Turning speed, degrees per second.
  float _RotateSpeed = 0.0f;
  /// A skill is running.
  bool _UsingSkill = false;

  /// The panel's first skill button.
  virtual void Skill0() = 0;
  /// The panel's second skill button.
  virtual void Skill1() = 0;
  void RemapReferences(const platform::CopyMap& map) override;

 protected:
  using MonsterFrame::MonsterFrame;

  /// Only while the monster is not out.
  [[nodiscard]] bool TakesTaps() const override { return !IsOut(); }
  /// Swaps the trap bar for the control panel; every steered trap is reset by it.
  static void TakeControl();
  /// The keys: D down fires Skill0, F down Skill1.
  void ReadSkillKeys();
  /// The steering rule: turns the model toward the joystick's heading by at most _RotateSpeed ×
  /// frame time degrees; false, without turning, while the stick is released.
  bool Steer();
};

}  // namespace monsters
