/*
 * Turns stored preferences into values the game can use: numbers are clamped to the range listed
 * for their key, and a language code is accepted only if the string table has it. Neither function
 * writes to the store, so an unusable value stays there until a caller replaces it.
 */
#include "settings/setting_values.hpp"

#include <algorithm>
#include <string_view>

#include "base/pref_keys.hpp"
#include "platform/log/log.hpp"
#include "platform/prefs/preferences.hpp"
#include "settings/string_table.hpp"

namespace settings {
namespace {

struct Range {
  std::string_view key;
  int low;
  int high;
};

// Graphics levels and skies as the settings panel names them; the rest are switches.
constexpr Range kRanges[] = {
    {base::keys::kGraphics, 0, 5}, {base::keys::kSky, 0, 2},     {base::keys::kMusic, 0, 1},
    {base::keys::kSound, 0, 1},    {base::keys::kVibrate, 0, 1},
};

}  // namespace

int ReadSetting(platform::Preferences& prefs, const char* key) {
  const int value = prefs.GetInt(key);
  for (const Range& range : kRanges) {
    // Comparing with a string_view matches the characters, so a key held at another address still
    // finds its range.
    if (range.key == key) return std::clamp(value, range.low, range.high);
  }
  return value;
}

std::string ReadLanguage(platform::Preferences& prefs, const StringTable& table, const std::vector<std::string>& preferred) {
  const std::string stored = prefs.GetString(base::keys::kLanguage);
  if (table.Has(stored)) return stored;
  std::string chosen = StringTable::kEnglish;
  for (const std::string& locale : preferred) {
    // Both "pt-BR" and "pt_BR" become "pt"; a locale without a separator is kept whole.
    const std::string code = locale.substr(0, locale.find_first_of("-_"));
    if (table.Has(code)) {
      chosen = code;
      break;
    }
  }
  if (!stored.empty()) platform::Log::Error("stored language '" + stored + "' has no texts; speaking '" + chosen + "'");
  return chosen;
}

}  // namespace settings
