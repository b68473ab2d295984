#pragma once
// The trap bar's record of one trap family: its tab and panel, and per trap (by id) the armed
// flag, the cooldown and its overlay, the reset event and the marks on the trap's button.

#include <vector>

#include "platform/core/event.hpp"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace traps {

struct SelectUI {
  /// The family's tab button.
  platform::GameObject* type = nullptr;
  /// Highlight of the tab; shown while the family is open.
  platform::GameObject* selectType = nullptr;
  /// The family's panel of trap buttons; shown while the family is open.
  platform::GameObject* trapsType = nullptr;
  /// The trap buttons in id order; its length is the family's trap count.
  std::vector<platform::GameObject*> traps;
  /// Armed flag per trap: a trap reacts to taps on the city only while its flag is true.
  std::vector<bool> active;
  /// Lock mark per trap button.
  std::vector<platform::GameObject*> locked;
  /// Selection highlight per trap button.
  std::vector<platform::GameObject*> selectTrap;
  /// Cooldown overlay per trap button; its fill is the part of the cooldown still to run.
  std::vector<platform::Image*> cooldownImage;
  /// Cooldown per trap, seconds (designer-set; the trap's own re-arm wait uses it too).
  std::vector<float> cooldown;
  /// Game time at which the running cooldown began, seconds.
  std::vector<float> cooldownStart;
  /// Invoking entry id resets that trap (designer-sized; each trap stores its own entry).
  std::vector<platform::Event<>> resetEvent;
  /// Remaining trial uses per trap button.
  std::vector<platform::Text*> trialText;
};

}  // namespace traps
