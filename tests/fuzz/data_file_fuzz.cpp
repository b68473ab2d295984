// Any text as the designer data file DESTROY_FUZZ_FILE, read by the loader the game reads it
// with: the reading ends in the data or in one DataError line, never in anything else.

#include <cfloat>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "content/audio/sound_table.hpp"
#include "content/map_settings.hpp"
#include "content/scenes/game_data.hpp"
#include "content/shop_settings.hpp"
#include "content/sky_table.hpp"
#include "content/trap_tuning.hpp"
#include "content/ui/panel_data.hpp"
#include "refusal_check.hpp"
#include "traps/trap_names.hpp"

namespace {

using content::FieldReader;

// Each reading of a value that may refuse it, the refusal checked and passed over.
template <class Read>
void Try(Read read) {
  try {
    read();
  } catch (const content::DataError& error) {
    fuzz::CheckOneLine(DESTROY_FUZZ_FILE, error.what());
  }
}

// Every reader on every value of the file: the traps' fields are walked by the traps
// themselves in the game, so here each value is read as each kind a trap may ask for.
void Walk(const FieldReader& value) {
  Try([&] { (void)value.Int(INT_MIN, INT_MAX); });
  Try([&] { (void)value.Float(-FLT_MAX, FLT_MAX); });
  Try([&] { (void)value.Bool(); });
  Try([&] { (void)value.String(); });
  Try([&] { (void)value.Color(); });
  Try([&] {
    for (const FieldReader& item : value.Items(0, SIZE_MAX)) Walk(item);
  });
  Try([&] {
    for (const std::string& key : value.Keys()) Walk(value.Field(key));
  });
}

/// The sounds of the shipped sound table, which trap records name by number.
constexpr int kSoundCount = 52;

void ReadTraps(const FieldReader& root) {
  const content::TrapTuningFile file(root, kSoundCount);
  file.CheckNames();
  for (const std::string_view name : traps::kTrapNames) (void)file.For(name);
  Walk(root);
}

struct Loader {
  std::string_view file;
  void (*read)(const FieldReader& root);
};

constexpr Loader kLoaders[] = {
    {"data.json", [](const FieldReader& root) { (void)content::ReadGameData(root); }},
    {"maps.json", [](const FieldReader& root) { (void)content::ReadMaps(root); }},
    {"panels.json", [](const FieldReader& root) { (void)content::ui::ReadPanelData(root); }},
    {"shop.json", [](const FieldReader& root) { (void)content::ReadShopSettings(root); }},
    {"skies.json", [](const FieldReader& root) { (void)content::ReadSkyTable(root); }},
    {"sounds.json", [](const FieldReader& root) { (void)content::ReadSoundTable(root); }},
    {"traps.json", ReadTraps},
};

const Loader& Chosen() {
  for (const Loader& loader : kLoaders) {
    if (loader.file == DESTROY_FUZZ_FILE) return loader;
  }
  std::abort();  // a target built for a file that has no loader here
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const Loader& loader = (fuzz::WatchLog(), Chosen());
  Try([&] { loader.read(content::ParseDataFile(fuzz::Text(data, size), DESTROY_FUZZ_FILE)); });
  return 0;
}
