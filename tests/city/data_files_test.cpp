// The game's own data files, each read by the loader the game reads it with: a designer's slip in
// any of them stops the start-up, so each must load as shipped.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/assets.hpp"
#include "content/audio/sound_table.hpp"
#include "content/data_file.hpp"
#include "content/map_settings.hpp"
#include "content/scenes/game_data.hpp"
#include "content/shop_settings.hpp"
#include "content/sky_table.hpp"
#include "content/trap_tuning.hpp"
#include "content/ui/panel_data.hpp"

namespace content {
namespace {

TEST(DataFilesTest, EveryShippedDataFileLoads) {
  const struct {
    const char* file;
    std::function<void()> load;
  } files[] = {
      {"maps.json", [] { EXPECT_GE(ReadMaps(LoadDataFile(AssetPath("maps.json"))).size(), 6u); }},
      {"data.json", [] { (void)LoadGameData(); }},
      {"skies.json", [] { (void)LoadSkyTable(); }},
      {"panels.json", [] { (void)ui::LoadPanelData(); }},
      {"shop.json", [] { EXPECT_EQ(LoadShopSettings().families.size(), 5u); }},
      {"sounds.json", [] { EXPECT_FALSE(ReadSoundTable(LoadDataFile(AssetPath("sounds.json"))).sounds.empty()); }},
      {"traps.json", [] { (void)LoadTrapTuning(); }},
  };
  for (const auto& f : files) {
    SCOPED_TRACE(f.file);
    try {
      f.load();
    } catch (const DataError& error) {
      ADD_FAILURE() << error.what();
    }
  }
}

}  // namespace
}  // namespace content
