/*
 * Turns script names into keys and keys back into names through one table, in which a name's
 * position is the key's number. Finding a key walks the table, ignoring the case of ASCII letters;
 * finding a name indexes it directly, so the key must be below kCount.
 */
#include "platform/input/key.hpp"

#include <array>
#include <string>

namespace platform {
namespace {

// Same order as Key: entry 0 is kA, entry 26 is k0. A key added to one list goes at the same place
// in the other.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::kCount)> kNames = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
    "T", "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "Space", "Enter", "Escape", "Tab", "Backspace", "Left", "Right", "Up", "Down", "Shift", "Control", "Alt", "Home",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "PadSouth", "PadEast"};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (SameIgnoringCase(kNames[i], name)) return static_cast<Key>(i);
  }
  return std::nullopt;
}

std::string_view KeyName(Key key) { return kNames[static_cast<std::size_t>(key)]; }

}  // namespace platform
