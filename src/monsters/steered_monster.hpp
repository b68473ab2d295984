#pragma once
// A monster the player steers from the control panel: a launch swaps the trap bar for the panel
// (which resets every steered trap first), the joystick turns it, and the panel's two skill
// buttons, or the keys D and F, fire its skills. While it is out, a tap on the city is not for it.

#include <functional>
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
  /// The panel's skill buttons: Skill0 or Skill1.
  void Skill(int skill) final;
  void RemapReferences(const platform::CopyMap& map) override;

 protected:
  using MonsterFrame::MonsterFrame;

  /// What one skill does step by step.
  struct SkillSteps {
    /// Seconds the skill keeps blasting.
    float time = 0.0f;
    /// The blast of each step.
    std::function<void()> blast{};
    /// Run at every step as it begins (what the skill shows); may be empty.
    std::function<void()> start{};
    /// Run when the skill is over (what it hides); may be empty.
    std::function<void()> end{};
  };

  /// Takes the control panel's joystick, when none is set, before the frame's start.
  void OnStart() override;
  /// Only while the monster is not out.
  [[nodiscard]] bool TakesTaps() const override { return !IsOut(); }
  /// Swaps the trap bar for the control panel; every steered trap is reset by it.
  static void TakeControl();
  /// The keys: D (or the controller's bottom face button) down fires Skill0, F (or its right
  /// one) Skill1.
  void ReadSkillKeys();
  /// Where the player steers: the joystick, or the keys and a controller's stick.
  [[nodiscard]] platform::Vec2 StickDirection() const;
  /// A skill's step, started with `count` 0: _UsingSkill set and `start` run, then after
  /// _RateCheck, while `count` is below the skill's time, the blast, a tick sound at check point 0
  /// and the next step; otherwise _UsingSkill cleared and `end` run.
  platform::Sequence SkillStep(float count, SkillSteps steps);
  /// The steering rule: turns the model toward the joystick's heading by at most _RotateSpeed ×
  /// frame time degrees; false, without turning, while the stick is released.
  bool Steer();
};

}  // namespace monsters
