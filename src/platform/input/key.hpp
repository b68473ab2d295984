#pragma once
// Keyboard keys and a game controller's two face buttons the game can ask about, and their names
// as scripts and settings write them.

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

enum class Key : std::uint8_t {
  kA, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL, kM, kN, kO, kP, kQ, kR, kS, kT, kU, kV, kW, kX, kY, kZ,
  k0, k1, k2, k3, k4, k5, k6, k7, k8, k9,
  kSpace, kEnter, kEscape, kTab, kBackspace, kLeft, kRight, kUp, kDown, kShift, kControl, kAlt, kHome,
  kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12,
  // A game controller's bottom and right face buttons.
  kPadSouth, kPadEast,
  kCount
};

/// The key called `name` ("D", "space", "F11"; case does not matter), or nothing.
std::optional<Key> KeyFromName(std::string_view name);
/// The name of a key ("D", "Space", "F11").
std::string_view KeyName(Key key);

}  // namespace platform
