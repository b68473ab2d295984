#include "monsters/steered_monster.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/copy_map.hpp"
#include "platform/core/world.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/joystick.hpp"
#include "traps/select_trap.hpp"

namespace monsters {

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

void SteeredMonster::TakeControl() { traps::SelectTrap::ins->ActiveControlTrap(); }

void SteeredMonster::ReadSkillKeys() {
  const auto* input = GetWorld().GetSystem<platform::Input>();
  if (input == nullptr) return;
  if (input->GetKeyDown(platform::Key::kD)) Skill0();
  if (input->GetKeyDown(platform::Key::kF)) Skill1();
}

bool SteeredMonster::Steer() {
  const std::optional<float> heading = HeadingOf(_Joystick != nullptr ? _Joystick->GetDirection() : platform::Vec2(0.0f));
  if (!heading) return false;
  const float step = _RotateSpeed * GetWorld().GetClock().GetDeltaTime();
  _Model->SetRotation(platform::RotateTowards(_Model->GetRotation(), platform::FromEuler({0.0f, *heading, 0.0f}), step));
  return true;
}

}  // namespace monsters
