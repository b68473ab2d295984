/*
 * Gathers the language files of the strings folder into one StringTable and forms the keys under
 * which names are looked up. AddLanguage starts the chain: LoadStringTables lists and orders the
 * files, and ReadStringTable turns each one into a map.
 */
#include "content/string_tables.hpp"

#include <algorithm>
#include <filesystem>

#include "content/assets.hpp"
#include "content/data_file.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene.hpp"
#include "platform/log/log.hpp"
#include "settings/language.hpp"

namespace content {
std::map<std::string, std::string> ReadStringTable(const FieldReader& root) {
  std::map<std::string, std::string> texts;
  for (const std::string& key : root.Keys()) texts.emplace(key, root.Field(key).String());
  if (!texts.contains(settings::StringTable::kNameKey)) {
    root.Field(settings::StringTable::kNameKey).Fail("the language's name in its own words");
  }
  return texts;
}

settings::StringTable LoadStringTables() {
  const std::filesystem::path folder = std::filesystem::path(AssetsFolder()) / "strings";
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty loop instead of an
  // exception; the search for the English file then reports the problem.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // Directory order is unspecified, so sorting gives the languages the same order on every
  // machine.
  std::sort(files.begin(), files.end());
  const std::filesystem::path english = folder / (std::string(settings::StringTable::kEnglish) + ".json");
  if (std::find(files.begin(), files.end(), english) == files.end()) {
    throw DataError(english.string() + ": missing, expected the English texts");
  }
  // Brings English to the front and keeps the rest sorted: de, en, zh becomes en, de, zh.
  std::stable_partition(files.begin(), files.end(), [&](const auto& path) { return path == english; });
  settings::StringTable table;
  for (const std::filesystem::path& path : files) {
    try {
      // The file's stem is the language code, so zh.json is added as "zh".
      table.Add(path.stem().string(), ReadStringTable(LoadDataFile(path.string())));
    } catch (const DataError& bad) {
      if (path == english) throw;
      platform::Log::Error(std::string(bad.what()) + "; that language falls back to English");
    }
  }
  return table;
}

settings::Language& AddLanguage(platform::Scene& scene) {
  return scene.CreateObject("Language").AddComponent<settings::Language>(LoadStringTables());
}

// The prefixes keep the kinds of names apart in one table: controller "UFO" gives "trap.UFO" and
// map 0 gives "map.0".
std::string TrapNameKey(std::string_view controller) { return "trap." + std::string(controller); }
std::string FamilyNameKey(std::string_view name) { return "family." + std::string(name); }
std::string MapNameKey(int index) { return "map." + std::to_string(index); }
std::string SkyNameKey(std::string_view name) { return "sky." + std::string(name); }

}  // namespace content
