#pragma once
// The player's settings as every reader takes them. A stored value beyond its setting's range
// (edited by hand, or by an older build) is clamped here, once, so the settings panel and the
// game agree on it: music stored as -1 reads as off for the panel and for the sound player alike.

#include <string>
#include <vector>

namespace platform {
class Preferences;
}  // namespace platform

namespace settings {

/// The setting under `key` clamped to its range: graphics 0 to 5, sky 0 to 2, the music, sound
/// and vibration switches 0 or 1; any other key as it is stored (0 when never written).
[[nodiscard]] int ReadSetting(platform::Preferences& prefs, const char* key);

class StringTable;

/// The stored language when `table` has its texts; otherwise (never chosen, or a code of no
/// table) the first of the system's `preferred` languages ("zh-CN" matches "zh") that it has,
/// and English when none.
[[nodiscard]] std::string ReadLanguage(platform::Preferences& prefs, const StringTable& table,
                                       const std::vector<std::string>& preferred);

}  // namespace settings
