// The shipped string tables: complete in every language, covering every name the data files
// show, the purchase prompts' Chinese as the game quotes it, and bad tables refused or left out.

#include "content/string_tables.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/assets.hpp"
#include "content/data_file.hpp"
#include "content/map_settings.hpp"
#include "content/shop_settings.hpp"
#include "content/ui/panel_data.hpp"
#include "settings/string_table.hpp"
#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace content {
namespace {

using settings::StringTable;

// The key sets are compared in both directions, so a key a translation lacks and a key left behind
// in one after English dropped it both fail. The checks in the loops do not stop the test, so one
// run names every gap in every language.
TEST(StringTablesTest, EveryKeyHasATextInEveryLanguage) {
  const StringTable table = LoadStringTables();
  // Asserted, because front() on an empty list of codes would be undefined. English must come
  // first in the list.
  ASSERT_GE(table.GetCodes().size(), 2u);
  EXPECT_EQ(table.GetCodes().front(), StringTable::kEnglish);
  ASSERT_TRUE(table.Has("zh"));
  const auto& english = table.TextsOf(StringTable::kEnglish);
  for (const std::string& code : table.GetCodes()) {
    const auto& texts = table.TextsOf(code);
    for (const auto& [key, text] : english) EXPECT_TRUE(texts.contains(key)) << code << " lacks " << key;
    for (const auto& [key, text] : texts) EXPECT_TRUE(english.contains(key)) << code << " has " << key << ", which English lacks";
  }
}

// Gathers the keys the way each data file gives them, then looks them all up in English alone. The
// other languages need no lookup here, since the test above holds their key sets equal to the
// English one.
TEST(StringTablesTest, EveryNameTheDataFilesShowHasAKey) {
  const StringTable table = LoadStringTables();
  const auto& english = table.TextsOf(StringTable::kEnglish);
  std::vector<std::string> keys;
  for (const FamilySettings& family : LoadShopSettings().families) {
    keys.push_back(FamilyNameKey(family.name));
    for (const TrapSettings& trap : family.traps) keys.push_back(TrapNameKey(trap.controller));
  }
  const std::vector<MapSettings> maps = ReadMaps(LoadDataFile(AssetPath("maps.json")));
  // A map's key comes from its position in maps.json, not from a name, so reordering or adding
  // maps changes which keys are needed.
  for (std::size_t k = 0; k < maps.size(); ++k) keys.push_back(MapNameKey(static_cast<int>(k)));
  const ui::PanelData panels = ui::LoadPanelData();
  // Missions, achievements and the option names below already hold keys and go in as they are,
  // while families, traps, maps and skies pass through a key function first.
  for (const ui::MissionDesign& mission : panels.missions) keys.push_back(mission.text);
  for (const ui::AchievementDesign& achievement : panels.achievements) keys.push_back(achievement.request);
  for (const auto* names : {&panels.musicNames, &panels.soundNames, &panels.vibrateNames}) keys.insert(keys.end(), names->begin(), names->end());
  keys.insert(keys.end(), panels.graphicsNames.begin(), panels.graphicsNames.end());
  for (const TimeOfDay& time : panels.skies) keys.push_back(SkyNameKey(time.name));
  for (const std::string& key : keys) EXPECT_TRUE(english.contains(key)) << key;
}

// The prompt's Chinese, code point for code point, spaces and full-width question marks included.
TEST(StringTablesTest, ThePromptsChineseIsTheGamesOwnQuote) {
  const StringTable table = LoadStringTables();
  const struct {
    const char* key;
    std::vector<std::string> args;
    const char* text;
  } cases[] = {
      {"popup.buy.title", {}, "\u8d2d\u4e70\u4ef7\u683c"},
      {"popup.buy.trial_uses", {"1"}, "\u6216\u8bd5\u7528 1 \u6b21\uff1f"},
      {"popup.buy.trial_uses", {"12"}, "\u6216\u8bd5\u7528 12 \u6b21\uff1f"},
      {"popup.buy.trial_day", {}, "\u6216\u8bd5\u7528\u4e00\u5929\uff1f"},
      {"popup.buy.caption", {}, "\u8d2d\u4e70"},
      {"popup.short.title", {}, "\u73b0\u91d1\u4e0d\u591f"},
      {"popup.short.trial_uses", {"3"}, "\u8bd5\u7528 3 \u6b21\uff1f"},
      {"popup.short.trial_day", {}, "\u8bd5\u75281\u5929\uff1f"},
      {"popup.short.caption", {}, "\u83b7\u53d6\u73b0\u91d1"},
  };
  for (const auto& c : cases) EXPECT_EQ(settings::FormatText(table.Lookup("zh", c.key), c.args), c.text) << c.key;
}

// In order: a list instead of an object, a number as text, an empty text, a table without its own
// language name, and JSON that breaks off. The last can only be blamed on the file, so its message
// must hold the file name.
TEST(StringTablesTest, ABadTableIsRefusedNamingWhatIsWrong) {
  const struct {
    const char* text;
    // A fragment the message must contain, which leaves the rest of the wording free to change.
    const char* said;
  } cases[] = {
      {R"(["a", "b"])", "an object"},
      {R"({"language.name": "X", "play": 3})", "play"},
      {R"({"language.name": "X", "play": ""})", "play"},
      {R"({"play": "PLAY"})", "language.name"},
      {R"({"language.name": "X", )", "zz.json"},
  };
  for (const auto& c : cases) {
    try {
      (void)ReadStringTable(ParseDataFile(c.text, "zz.json"));
      // Reached only when nothing was thrown. It records the failure and lets the remaining cases
      // run.
      ADD_FAILURE() << c.text << " was taken";
    } catch (const DataError& error) {
      EXPECT_NE(std::string(error.what()).find(c.said), std::string::npos) << error.what();
    }
  }
}

// A folder of tables in which Chinese is malformed: one line says so, and English carries on.
class StringFolderTest : public ::testing::Test {
 protected:
  StringFolderTest() {
    std::filesystem::create_directories(temp / "strings");
    SetAssetsFolder(temp.Path());
  }
  // The assets folder is shared by the whole process, so it is put back for the tests that follow.
  // This body runs before the members are destroyed, so the setting is changed back before the
  // temporary folder goes.
  ~StringFolderTest() override { SetAssetsFolder(kShipped); }
  // The stream is a temporary that closes at the end of the statement, so the text is on disk
  // before the tables are loaded. Writing the same name again replaces the file.
  void Write(const std::string& name, const std::string& text) const { std::ofstream(temp / ("strings/" + name)) << text; }

  // Initialized before the constructor's body changes the assets folder. Read any later, it would
  // hold the temporary path and the destructor would restore the wrong one.
  const std::string kShipped = AssetsFolder();
  test_support::TempFolder temp;
};

TEST_F(StringFolderTest, AMalformedLanguageIsLeftOutWithOneLine) {
  Write("en.json", R"({"language.name": "English", "play": "PLAY"})");
  Write("zh.json", R"({"language.name": "中文", "play": 1})");
  // Must exist before the load, or the error line would not be captured.
  test_support::LogCapture log;
  const StringTable table = LoadStringTables();
  EXPECT_EQ(table.GetCodes(), std::vector<std::string>{"en"});
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("zh.json"), std::string::npos);
  // Asking for the language that was left out gives the English text.
  EXPECT_EQ(table.Lookup("zh", "play"), "PLAY");
}

// Tried first with no en.json at all, then with one whose text is a boolean. A well-formed Chinese
// table does not make up for either.
TEST_F(StringFolderTest, WithoutGoodEnglishTheStartStops) {
  Write("zh.json", R"({"language.name": "中文", "play": "开始"})");
  EXPECT_THROW(LoadStringTables(), DataError);
  Write("en.json", R"({"language.name": "English", "play": false})");
  EXPECT_THROW(LoadStringTables(), DataError);
}

}  // namespace
}  // namespace content
