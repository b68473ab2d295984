/*
 * Turns the current input into a steering vector and two skill triggers, keeping no state between
 * calls. A pushed on-screen stick wins outright; otherwise held keys and the controller's stick
 * are added and the sum is capped.
 */
#include "traps/steer_controls.hpp"

#include "platform/input/input.hpp"
#include "platform/ui/joystick.hpp"

namespace traps {
namespace {

using platform::Key;
using platform::Vec2;

struct KeyPush {
  Key key;
  Vec2 push;
};

constexpr std::array<KeyPush, 7> kKeyPushes = {{
    {Key::kUp, {0.0f, 1.0f}},
    {Key::kW, {0.0f, 1.0f}},
    {Key::kDown, {0.0f, -1.0f}},
    {Key::kS, {0.0f, -1.0f}},
    {Key::kLeft, {-1.0f, 0.0f}},
    {Key::kA, {-1.0f, 0.0f}},
    {Key::kRight, {1.0f, 0.0f}},
}};

}  // namespace

Vec2 SteerDirection(const platform::Joystick* stick, const platform::Input& input) {
  if (stick != nullptr && stick->GetDirection() != Vec2(0.0f)) return stick->GetDirection();
  // Each way counts once however many of its keys are held, and opposite ways cancel.
  Vec2 toward(0.0f);
  Vec2 away(0.0f);
  for (const KeyPush& entry : kKeyPushes) {
    if (!input.GetKey(entry.key)) continue;
    toward = glm::max(toward, entry.push);
    away = glm::max(away, -entry.push);
  }
  Vec2 direction = toward - away;
  // The dead zone tests the stick's whole length, not each axis: a tilt of (0.15, 0.15) has length
  // 0.21 and counts.
  if (glm::length(input.GetStick()) >= kStickDeadZone) direction += input.GetStick();
  const float length = glm::length(direction);
  // Up and right together give (1, 1), length 1.41, scaled to about (0.71, 0.71). Shorter vectors
  // keep their length, and zero is never divided.
  return length > 1.0f ? direction / length : direction;
}

bool SkillDown(const platform::Input& input, int skill) {
  // at() throws for any skill other than 0 or 1; a negative one becomes a huge index.
  const SkillKeys& keys = kSkillKeys.at(static_cast<std::size_t>(skill));
  return input.GetKeyDown(keys.key) || input.GetKeyDown(keys.button);
}

bool SkillUp(const platform::Input& input, int skill) {
  const SkillKeys& keys = kSkillKeys.at(static_cast<std::size_t>(skill));
  return input.GetKeyUp(keys.key) || input.GetKeyUp(keys.button);
}

}  // namespace traps
