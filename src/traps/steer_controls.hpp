#pragma once
// How the player steers a steerable trap and fires its two skills: the control panel's on-screen
// stick and skill buttons, or on the desktop the keys and a game controller. The arrow keys and W,
// A and S push the stick (D is the first skill's key, so right is the arrow key alone), and so
// does a controller's left stick; D and the bottom face button are the first skill, F and the
// right face button the second.

#include <array>

#include "platform/core/math.hpp"
#include "platform/input/key.hpp"

namespace platform {
class Input;
class Joystick;
}  // namespace platform

namespace traps {

/// A controller's stick nearer its rest than this counts as released: sticks seldom rest at zero.
inline constexpr float kStickDeadZone = 0.2f;

/// The key and the controller button that fire one skill.
struct SkillKeys {
  /// The keyboard key.
  platform::Key key;
  /// The controller's face button.
  platform::Key button;
};

/// Skills 0 and 1, in order.
inline constexpr std::array<SkillKeys, 2> kSkillKeys = {{
    {platform::Key::kD, platform::Key::kPadSouth},
    {platform::Key::kF, platform::Key::kPadEast},
}};

/// Where the player steers: the on-screen stick while it is pushed, otherwise the keys and the
/// controller's stick together; x right, y up, length at most 1, zero when nothing pushes.
platform::Vec2 SteerDirection(const platform::Joystick* stick, const platform::Input& input);
/// Skill `skill`'s key or button went down this frame.
bool SkillDown(const platform::Input& input, int skill);
/// Skill `skill`'s key or button went up this frame.
bool SkillUp(const platform::Input& input, int skill);

}  // namespace traps
