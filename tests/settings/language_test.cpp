// The string table's look-ups and their English fallback, the filling of numbers into a text,
// the language read from the store or the system, and a change of language re-labelling labels.

#include "settings/language.hpp"

#include <gtest/gtest.h>

#include "base/pref_keys.hpp"
#include "platform/core/world.hpp"
#include "platform/device/device.hpp"
#include "platform/files/storage.hpp"
#include "platform/ui/text.hpp"
#include "settings/setting_values.hpp"
#include "settings/string_table.hpp"
#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace settings {
namespace {

// English with two texts, Chinese with one of them, and French with none: every look-up the
// fallback has to answer.
StringTable SmallTable() {
  StringTable table;
  table.Add("en", {{"language.name", "English"}, {"play", "PLAY"}, {"trial", "Try {0} times?"}});
  table.Add("zh", {{"language.name", "中文"}, {"play", "开始"}});
  table.Add("fr", {});
  return table;
}

TEST(StringTableTest, AMissingTextIsTheEnglishOneWithOneLoggedLine) {
  const StringTable table = SmallTable();
  test_support::LogCapture log;
  const struct {
    const char* code;
    const char* key;
    const char* text;
    std::size_t errors;  // lines logged so far
  } cases[] = {
      {"zh", "play", "开始", 0},       // present
      {"zh", "trial", "Try {0} times?", 1},  // missing in Chinese: English, once said
      {"zh", "trial", "Try {0} times?", 1},  // asked again: not said again
      {"fr", "play", "PLAY", 2},       // a table without it says so for its own language
      {"de", "play", "PLAY", 3},       // a language with no table at all
      {"en", "nowhere", "nowhere", 4},  // not even English has it: the key itself
  };
  for (const auto& c : cases) {
    EXPECT_EQ(table.Lookup(c.code, c.key), c.text) << c.code << " " << c.key;
    EXPECT_EQ(log.Errors().size(), c.errors) << c.code << " " << c.key;
  }
  EXPECT_NE(log.Errors()[0].find("'trial'"), std::string::npos);
  EXPECT_NE(log.Errors()[0].find("'zh'"), std::string::npos);
}

TEST(StringTableTest, NumbersAreFilledIntoTheirPlaces) {
  const struct {
    const char* text;
    std::vector<std::string> args;
    const char* filled;
  } cases[] = {
      {"或试用 {0} 次？", {"3"}, "或试用 3 次？"},
      {"{1} of {0}", {"8", "5"}, "5 of 8"},
      {"{0}{0}", {"x"}, "xx"},
      {"{2} stays", {"a"}, "{2} stays"},          // no such argument
      {"{} and {x} stay", {"a"}, "{} and {x} stay"},  // not a place
      {"{99999999999999999999}", {"a"}, "{99999999999999999999}"},  // no number that large
      {"open {0", {"a"}, "open {0"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatText(c.text, c.args), c.filled) << c.text;
}

TEST(ReadLanguageTest, TheStoredChoiceThenTheSystemsThenEnglish) {
  test_support::TempFolder temp;
  const StringTable table = SmallTable();
  const struct {
    const char* stored;  // null: never written
    std::vector<std::string> preferred;
    const char* read;
    bool logged;
  } cases[] = {
      {"zh", {"en-GB"}, "zh", false},           // the player's choice wins
      {nullptr, {"zh-CN", "en"}, "zh", false},  // the first start follows the system
      {nullptr, {"de_DE", "zh_TW"}, "zh", false},  // the first language with a table
      {nullptr, {"de"}, "en", false},
      {nullptr, {}, "en", false},
      {"klingon", {"zh"}, "zh", true},          // a bad stored code: the system's, said once
      {"", {"fr-CA"}, "fr", false},
      {"ZH", {}, "en", true},
  };
  for (const auto& c : cases) {
    auto prefs = platform::Preferences::Open(temp / "prefs.db");
    prefs->DeleteAll();
    if (c.stored != nullptr) prefs->SetString(base::keys::kLanguage, c.stored);
    test_support::LogCapture log;
    EXPECT_EQ(ReadLanguage(*prefs, table, c.preferred), c.read) << (c.stored ? c.stored : "(none)");
    EXPECT_EQ(log.Errors().size(), c.logged ? 1u : 0u) << (c.stored ? c.stored : "(none)");
  }
}

class LanguageTest : public ::testing::Test {
 protected:
  LanguageTest() {
    world.AddSystem<platform::Storage>(platform::Preferences::Open(temp / "prefs.db"), platform::DataFolder(temp.Path()));
    world.AddSystem<platform::Device>().SetPreferredLanguages({"zh-CN"});
  }
  platform::Preferences& Prefs() { return world.GetSystem<platform::Storage>()->GetPreferences(); }
  Language& Start() { return world.GetActiveScene().CreateObject("Language").AddComponent<Language>(SmallTable()); }
  // A label on an object that is hidden before it is labelled, as panels are built.
  platform::Text& HiddenLabel() {
    platform::GameObject& panel = world.GetActiveScene().CreateObject("Panel");
    panel.SetActive(false);
    return panel.CreateChild("Label").AddComponent<platform::Text>();
  }

  test_support::TempFolder temp;
  platform::World world;
};

TEST_F(LanguageTest, TheFirstStartSpeaksTheSystemsLanguageAndKeepsIt) {
  const Language& language = Start();
  EXPECT_EQ(language.GetCode(), "zh");
  EXPECT_EQ(Prefs().GetString(base::keys::kLanguage), "zh");
}

TEST_F(LanguageTest, AStoredCodeOfNoTableIsReadAsTheSystemsButLeftForItsTable) {
  Prefs().SetString(base::keys::kLanguage, "de");
  const Language& language = Start();
  EXPECT_EQ(language.GetCode(), "zh");
  EXPECT_EQ(Prefs().GetString(base::keys::kLanguage), "de");
}

TEST_F(LanguageTest, AChangeRelabelsHiddenLabelsAndIsStored) {
  Language& language = Start();
  platform::Text& play = HiddenLabel();
  platform::Text& trial = HiddenLabel();
  SayOn(play, "play");
  SayOn(trial, "trial", {"3"});
  EXPECT_EQ(play.GetText(), "开始");
  EXPECT_EQ(trial.GetText(), "Try 3 times?");
  int changes = 0;
  language.onChanged.AddListener([&changes] { ++changes; });
  language.SetLanguage("en");
  EXPECT_EQ(play.GetText(), "PLAY");
  EXPECT_EQ(Prefs().GetString(base::keys::kLanguage), "en");
  EXPECT_EQ(changes, 1);
  SayOn(play, "trial", {"2"});  // a label given another text keeps only the new one
  language.SetLanguage("zh");
  EXPECT_EQ(play.GetText(), "Try 2 times?");
}

TEST_F(LanguageTest, StepsGoRoundAndUnknownCodesChangeNothing) {
  Language& language = Start();
  const struct {
    int step;
    const char* code;
  } steps[] = {{1, "fr"}, {1, "en"}, {-1, "fr"}, {-1, "zh"}, {-1, "en"}};
  for (const auto& s : steps) {
    language.ChangeLanguage(s.step);
    EXPECT_EQ(language.GetCode(), s.code);
  }
  test_support::LogCapture log;
  language.SetLanguage("de");
  EXPECT_EQ(language.GetCode(), "en");
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(SayTest, WithoutALanguageTheKeyIsShownAsItIs) {
  ASSERT_EQ(Language::ins, nullptr);
  EXPECT_EQ(Say("Morning"), "Morning");
  EXPECT_EQ(Say("{0} left", {"2"}), "2 left");
}

}  // namespace
}  // namespace settings
