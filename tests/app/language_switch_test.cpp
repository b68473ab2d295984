// The language row of the settings panel, pressed in the real game: every screen speaks the new
// language at once, the choice is stored, and the switches whose label is their state still work.

#include <gtest/gtest.h>

#include "base/pref_keys.hpp"
#include "settings/setting.hpp"
#include "support/screen_tour.hpp"

namespace {

using namespace test_support;  // the game, its screens' paths and the ways there

class LanguageSwitchTest : public ::testing::Test {
 protected:
  // Labels on the home screen, the settings panel, the trap bar and the result panel.
  struct Seen {
    std::string play, settingsTitle, soundRow, soundValue, resultTitle, trap;
  };
  Seen Look() {
    return {g.TextAt(Path(kHome, "Play/Caption")),
            g.TextAt(Path(kSettings, "Panel/Card/Title")),
            g.TextAt(Path(kSettings, "Panel/Card/Sound/Name")),
            g.TextAt(Path(kSettings, "Panel/Card/Sound/Value")),
            g.TextAt(Path(kResult, "Result Panel/Card/Title")),
            g.TextAt(Path(kFamilies, "Bombs/Traps/Nuclear/Face/Name Strip/Name"))};
  }
  void Expect(const Seen& seen, const Seen& want) {
    EXPECT_EQ(seen.play, want.play);
    EXPECT_EQ(seen.settingsTitle, want.settingsTitle);
    EXPECT_EQ(seen.soundRow, want.soundRow);
    EXPECT_EQ(seen.soundValue, want.soundValue);
    EXPECT_EQ(seen.resultTitle, want.resultTitle);
    EXPECT_EQ(seen.trap, want.trap);
  }
  [[nodiscard]] std::string Stored() { return g.storage.GetPreferences().GetString(base::keys::kLanguage); }

  GameScreens g;  // the system prefers no language: English
};

TEST_F(LanguageSwitchTest, TheLanguageRowRelabelsEveryScreenAtOnce) {
  const Seen english{"PLAY", "Settings", "Sound", "On", "RESULT", "Nuclear"};
  const Seen chinese{"开始", "设置", "音效", "开", "结果", "核弹"};
  Expect(Look(), english);
  EXPECT_EQ(Stored(), "en");
  g.Click(Path(kHome, "Settings"));
  g.Click(Path(kSettings, "Panel/Card/Language/Second"));
  Expect(Look(), chinese);
  EXPECT_EQ(g.TextAt(Path(kSettings, "Panel/Card/Language/Value")), "中文");
  EXPECT_EQ(Stored(), "zh");
  g.Click(Path(kSettings, "Panel/Card/Language/Second"));  // past the last language: the first
  Expect(Look(), english);
  EXPECT_EQ(Stored(), "en");
  g.Click(Path(kSettings, "Panel/Card/Language/First"));  // before the first: the last
  Expect(Look(), chinese);
  EXPECT_EQ(Stored(), "zh");
}

TEST_F(LanguageSwitchTest, ASwitchWhoseLabelIsItsStateStillWorksInTheNewLanguage) {
  g.Click(Path(kHome, "Settings"));
  g.Click(Path(kSettings, "Panel/Card/Language/Second"));
  EXPECT_TRUE(settings::Setting::ins->SoundON());
  g.Click(Path(kSettings, "Panel/Card/Sound/First"));
  EXPECT_FALSE(settings::Setting::ins->SoundON());
  EXPECT_EQ(g.TextAt(Path(kSettings, "Panel/Card/Sound/Value")), "关");
  EXPECT_EQ(g.storage.GetPreferences().GetInt(base::keys::kSound), 0);
  g.Click(Path(kSettings, "Panel/Card/Language/First"));
  EXPECT_FALSE(settings::Setting::ins->SoundON());
  EXPECT_EQ(g.TextAt(Path(kSettings, "Panel/Card/Sound/Value")), "Off");
  g.Click(Path(kSettings, "Panel/Card/Sound/Second"));
  EXPECT_TRUE(settings::Setting::ins->SoundON());
}

}  // namespace
