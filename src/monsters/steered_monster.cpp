/*
 * Turns the player's stick and skill keys into a monster's heading and attacks. StickDirection
 * gives a 2D direction, HeadingOf makes it a yaw, and Steer turns the model toward that yaw a
 * little each frame. A timed skill runs as a chain of SkillStep sequences, each starting the next,
 * with _UsingSkill set from the first step until the last one ends.
 */
#include "monsters/steered_monster.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/copy_map.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/joystick.hpp"
#include "traps/select_trap.hpp"
#include "traps/steer_controls.hpp"

namespace monsters {

// The angle is measured from stick-up and takes its sign from x: (1, 0) gives 90, (-1, 0) gives
// -90 and (0, -1) gives 180. The clamp keeps a rounding error from taking acos outside its domain,
// which would yield NaN.
std::optional<float> HeadingOf(platform::Vec2 d) {
  const float squared = d.x * d.x + d.y * d.y;
  if (squared < 9.9999994e-11f) return std::nullopt;
  const float length = std::sqrt(squared);
  const float angle = length < 1e-15f ? 0.0f : std::acos(std::clamp(d.y / length, -1.0f, 1.0f)) * 57.29578f;
  return d.x < 0.0f ? -angle : angle;
}

void SteeredMonster::RemapReferences(const platform::CopyMap& map) {
  MonsterFrame::RemapReferences(map);
  map.Remap(_Joystick);
}

// Any number other than 0 fires Skill1.
void SteeredMonster::Skill(int skill) {
  if (skill == 0) Skill0();
  else Skill1();
}

void SteeredMonster::OnStart() {
  if (_Joystick == nullptr) {
    const std::vector<platform::GameObject*>& panel = traps::SelectTrap::ins->_ControlTrap;
    if (panel.size() > traps::kControlStick) _Joystick = panel[traps::kControlStick]->GetComponent<platform::Joystick>();
  }
  MonsterFrame::OnStart();
}

void SteeredMonster::TakeControl() { traps::SelectTrap::ins->ActiveControlTrap(); }

void SteeredMonster::ReadSkillKeys() {
  const auto* input = GetWorld().GetSystem<platform::Input>();
  if (input == nullptr) return;
  if (traps::SkillDown(*input, 0)) Skill0();
  if (traps::SkillDown(*input, 1)) Skill1();
}

platform::Vec2 SteeredMonster::StickDirection() const {
  const auto* input = GetWorld().GetSystem<platform::Input>();
  // With no input system the joystick alone steers, and with no joystick either the zero vector
  // reads as a released stick.
  if (input == nullptr) return _Joystick != nullptr ? _Joystick->GetDirection() : platform::Vec2(0.0f);
  return traps::SteerDirection(_Joystick, *input);
}

// The wait comes before the test, so the skill outlasts its time by one period. With a time of 1
// and a period of 0.5, blasts land at 0.5 s and 1 s, and the step with count 1 ends the skill at
// 1.5 s without a blast.
platform::Sequence SteeredMonster::SkillStep(float count, SkillSteps steps) {
  _UsingSkill = true;
  if (steps.start) steps.start();
  co_await platform::Wait(_RateCheck);
  if (count < steps.time) {
    steps.blast();
    TickSound(CheckPoint(0));
    // The steps move on to the next sequence, so nothing after this may use them here.
    StartSequence(SkillStep(count + _RateCheck, std::move(steps)));
    co_return;
  }
  _UsingSkill = false;
  if (steps.end) steps.end();
}

bool SteeredMonster::Steer() {
  const std::optional<float> heading = HeadingOf(StickDirection());
  if (!heading) return false;
  const float step = _RotateSpeed * GetWorld().GetClock().GetDeltaTime();
  _Model->SetRotation(platform::RotateTowards(_Model->GetRotation(), platform::FromEuler({0.0f, *heading, 0.0f}), step));
  return true;
}

}  // namespace monsters
