/*
 * Checks the settings panel from the stored preference to what the player sees. Two plain tests
 * cover the choice of a graphics level from memory and renderer name; the others build the whole
 * panel, press its buttons and compare the store, the labels, the button colours and the device.
 * Values a test wants the panel to start from go into the store before Start, because that call
 * builds the panel and runs its first frame. The last tests cover the controls that depend on the
 * screen and the privacy form.
 */
#include <gtest/gtest.h>

#include "platform/device/quality_level.hpp"

#include "base/data.hpp"
#include "base/pref_keys.hpp"
#include "content/sky_table.hpp"
#include "content/string_tables.hpp"
#include "content/ui/panel_data.hpp"
#include "content/ui/panel_kit.hpp"
#include "content/ui/settings_panel.hpp"
#include "platform/core/world.hpp"
#include "platform/device/device.hpp"
#include "platform/files/storage.hpp"
#include "platform/services/ad_service.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "services/tavro_bridge.hpp"
#include "settings/language.hpp"
#include "settings/setting.hpp"
#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace settings {
namespace {

constexpr float kDt = 1.0f / 60.0f;

class SettingTest : public ::testing::Test {
 protected:
  // Only the store exists at this point, which lets a test write preferences before Start builds
  // everything that reads them.
  SettingTest() {
    world.AddSystem<platform::Storage>(platform::Preferences::Open(temp / "prefs.db"), platform::DataFolder(temp.Path()));
  }
  void Start() {
    device = &world.AddSystem<platform::Device>();
    // With no preferred language and none stored, the language falls back to English, so the texts
    // expected below do not depend on the machine. This has to come before the language is added.
    device->SetPreferredLanguages({});
    content::AddLanguage(world.GetActiveScene());
    ads = &world.AddSystem<platform::AdService>(world.GetClock());
    world.GetActiveScene().CreateObject("Data").AddComponent<base::Data>();
    platform::GameObject& canvas = world.GetActiveScene().CreateObject("Canvas");
    canvas.AddComponent<platform::Canvas>(content::ui::kReference);
    content::ui::PanelData data;
    data.graphicsNames = {"G0", "G1", "G2", "G3", "G4", "G5"};
    // One ratio for each graphics level, falling by ten: level n gets 60 - 10 * n, the formula
    // used by the arrow test.
    data.fragmentsRatio = {60, 50, 40, 30, 20, 10};
    data.skies = content::LoadSkyTable();
    data.musicNames = data.soundNames = data.vibrateNames = {"Off", "On"};
    setting = &content::ui::BuildSettingsPanel(canvas, data, nullptr);
    world.Step(kDt);
  }
  platform::Preferences& Prefs() { return world.GetSystem<platform::Storage>()->GetPreferences(); }

  test_support::TempFolder temp;
  platform::World world;
  platform::Device* device = nullptr;
  platform::AdService* ads = nullptr;
  // Null until Start has run, as are device and ads, so a test must call Start before using them.
  Setting* setting = nullptr;
};

TEST(SettingBandsTest, GraphicsFollowTheMemoryBands) {
  // The cases sit on both sides of each border: 2999 gives 1 and 3000 gives 2, 3999 gives 2 and
  // 4000 gives 4, 5999 gives 4 and 6000 gives 5. The lower border belongs to the higher band, and
  // the step at 4000 passes over level 3.
  const struct {
    int megabytes;
    int level;
  } cases[] = {{2048, 1}, {2999, 1}, {3000, 2}, {3500, 2}, {3999, 2}, {4000, 4}, {4500, 4}, {5999, 4}, {6000, 5}, {16000, 5}};
  for (const auto& c : cases) EXPECT_EQ(Setting::GraphicsForMemory(c.megabytes), c.level) << c.megabytes << " MB";
}

TEST(SettingBandsTest, TheRendererCapsTheMemoryBand) {
  // The cap is an upper limit and not a level of its own: 8000 MB alone would give 5 and a small
  // chip holds it down, while 2048 MB gives 1 with or without the cap. The Radeon name contains
  // "LLVM" and still gets 5, so that word alone must not be taken for a software renderer.
  const struct {
    const char* renderer;
    int megabytes;
    int level;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", 64000, platform::QualityLevel::kSoftwareMax},  // much memory, no graphics chip
      {"softpipe", 8000, platform::QualityLevel::kSoftwareMax},
      {"Mesa X11 SWRAST", 8000, platform::QualityLevel::kSoftwareMax},
      {"Google SwiftShader", 8000, platform::QualityLevel::kSoftwareMax},
      {"Mali-T830", 8000, platform::QualityLevel::kSmallChipMax},
      {"Adreno (TM) 306", 6000, platform::QualityLevel::kSmallChipMax},
      {"Intel(R) HD Graphics 4000", 16000, platform::QualityLevel::kSmallChipMax},
      {"Mali-T830", 2048, 1},  // a band below the cap stays
      {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", 16000, 5},
      {"Adreno (TM) 650", 4500, 4},
      {"", 3500, 2},  // no renderer known: the memory alone
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Setting::GraphicsFor(c.megabytes, c.renderer), c.level) << c.renderer << ", " << c.megabytes << " MB";
  }
}

TEST_F(SettingTest, ArrowsStepWithinTheirRanges) {
  Start();
  // A step past either end stays there: graphics run from 0 to 5 and skies from 0 to 2.
  const struct {
    const char* key;
    int start;
    int step;
    int expected;
  } cases[] = {{base::keys::kGraphics, 5, 1, 5}, {base::keys::kGraphics, 2, 1, 3}, {base::keys::kGraphics, 0, -1, 0},
               {base::keys::kSky, 0, -1, 0},      {base::keys::kSky, 2, 1, 2},      {base::keys::kSky, 1, -1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " from " + std::to_string(c.start));
    // Written after the panel has started, so the press has to step from the stored value and not
    // from one remembered by the panel. The second case shows it: the panel was left at 5, the
    // store says 2, and the result is 3.
    Prefs().SetInt(c.key, c.start);
    // Made a std::string because comparing two const char pointers would compare addresses and not
    // the text.
    const bool graphics = std::string(c.key) == base::keys::kGraphics;
    (graphics ? setting->_GraphicsButtons : setting->_SkyButtons)[c.step > 0 ? 1 : 0]->onClick.Invoke();
    EXPECT_EQ(Prefs().GetInt(c.key), c.expected);
    if (graphics) {
      EXPECT_EQ(setting->_GraphicsText->GetText(), "G" + std::to_string(c.expected));
      EXPECT_EQ(device->GetQualityLevel(), c.expected);
      // Level 3, for example, gives 60 - 30 = 30, the fourth entry of fragmentsRatio.
      EXPECT_EQ(base::Data::ins->FragmentInactiveRatio, 60.0f - 10.0f * static_cast<float>(c.expected));
    } else {
      // The sky names are keys of the string table, so the label is compared with the spoken text
      // and not with the name itself.
      EXPECT_EQ(setting->_SkyText->GetText(), Say(setting->_SkyNames[static_cast<std::size_t>(c.expected)]));
    }
  }
}

TEST_F(SettingTest, SwitchesActOnlyFromTheOtherState) {
  Prefs().SetInt(base::keys::kVibrate, 1);
  Start();
  EXPECT_TRUE(setting->VibrateON());
  // Pressing On while it is on must leave it on; a button that merely toggled would switch it off
  // here.
  setting->_VibrateButtons[1]->onClick.Invoke();
  EXPECT_TRUE(setting->VibrateON());
  setting->_VibrateButtons[0]->onClick.Invoke();
  EXPECT_FALSE(setting->VibrateON());
  EXPECT_EQ(Prefs().GetInt(base::keys::kVibrate), 0);
  EXPECT_EQ(setting->_VibrateText->GetText(), "Off");
  setting->_SoundButtons[1]->onClick.Invoke();
  EXPECT_TRUE(setting->SoundON());
  EXPECT_EQ(Prefs().GetInt(base::keys::kSound), 1);
}

TEST_F(SettingTest, AnOnOffRowMarksTheChosenButton) {
  // The stored values differ between the rows, so a row that ignored its own preference would show
  // the wrong mark.
  Prefs().SetInt(base::keys::kMusic, 0);
  Prefs().SetInt(base::keys::kSound, 1);
  Prefs().SetInt(base::keys::kVibrate, 1);
  Start();
  const struct {
    const char* row;
    const std::array<platform::Button*, 2>& buttons;
    bool storedOn;
  } cases[] = {{"music", setting->_MusicButtons, false}, {"sound", setting->_SoundButtons, true},
               {"vibrate", setting->_VibrateButtons, true}};
  // A button counts as marked when its image has the second choice colour.
  const auto marked = [this](const platform::Button* button) {
    return button->GetGameObject().GetComponent<platform::Image>()->GetColor() == setting->_ChoiceColors[1];
  };
  // With equal colours both buttons would count as marked, and the checks below would fail without
  // saying why.
  ASSERT_NE(setting->_ChoiceColors[0], setting->_ChoiceColors[1]) << "the chosen button must look different";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    // The first pass checks the marks as the panel came up, with nothing pressed; the second
    // presses the other button and expects the mark to move.
    for (const bool on : {c.storedOn, !c.storedOn}) {
      if (on != c.storedOn) c.buttons[on ? 1 : 0]->onClick.Invoke();
      EXPECT_EQ(marked(c.buttons[1]), on);
      EXPECT_EQ(marked(c.buttons[0]), !on);
    }
  }
}

TEST_F(SettingTest, NoRowSaysItsValueTwice) {
  Start();
  const auto caption = [](const platform::Button* button) {
    return button->GetGameObject().GetComponentInChildren<platform::Text>(true)->GetText();
  };
  const struct {
    const char* row;
    const std::array<platform::Button*, 2>& buttons;
    const platform::Text* value;
    std::array<std::string, 2> names;
  } cases[] = {{"music", setting->_MusicButtons, setting->_MusicText, setting->_MusicNames},
               {"sound", setting->_SoundButtons, setting->_SoundText, setting->_SoundNames},
               {"vibrate", setting->_VibrateButtons, setting->_VibrateText, setting->_VibrateNames}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    // Both states are tried, because a caption might repeat the value in just one of them.
    for (const bool on : {false, true}) {
      c.buttons[on ? 1 : 0]->onClick.Invoke();
      ASSERT_EQ(c.value->GetText(), c.names[on ? 1 : 0]);
      for (const platform::Button* button : c.buttons) {
        // Each caption is held against both names, not only the one now shown, so it cannot become
        // a repeat after the next press.
        for (const std::string& name : c.names) EXPECT_NE(caption(button), name) << "a button beside the value repeats a name";
      }
    }
  }
}

TEST_F(SettingTest, AStoredValueOutOfRangeIsHeldToIt) {
  // Graphics 9 is held to the last level, 5, and sky -3 to the first, 0. Without this the numbers
  // would index past the ends of the name lists.
  Prefs().SetInt(base::keys::kGraphics, 9);
  Prefs().SetInt(base::keys::kSky, -3);
  Start();
  EXPECT_EQ(setting->_GraphicsText->GetText(), "G5");
  EXPECT_EQ(setting->_SkyText->GetText(), "Morning");
}

TEST_F(SettingTest, AutoGraphicsOnlyOnTheFirstDay) {
  Start();
  Prefs().SetInt(base::keys::kGraphics, 3);
  // A login count of 1 means the first day is over, so the player's level 3 must survive the call.
  Prefs().SetInt(base::keys::kLoginCount, 1);
  setting->AutoChangeGraphics();
  EXPECT_EQ(Prefs().GetInt(base::keys::kGraphics), 3);
  Prefs().SetInt(base::keys::kLoginCount, 0);
  setting->AutoChangeGraphics();
  // The expected level is worked out from the same device, so the test holds whatever memory and
  // renderer the machine reports.
  EXPECT_EQ(Prefs().GetInt(base::keys::kGraphics), Setting::GraphicsFor(device->GetMemoryMb(), device->GetRendererName()));
}

TEST_F(SettingTest, HomeAndPrivacyControlsFollowTheScreen) {
  Start();
  // The panel is opened first; otherwise the last check, that GoHome closes it, would prove
  // nothing.
  setting->GetGameObject().GetChild(0)->SetActive(true);
  setting->GoIngame();
  EXPECT_TRUE(setting->_HomeButton->GetGameObject().IsActiveSelf());
  EXPECT_FALSE(setting->_GDPR->IsActiveSelf());
  setting->GoHome();  // no consent step ran: no privacy control
  EXPECT_FALSE(setting->_HomeButton->GetGameObject().IsActiveSelf());
  EXPECT_FALSE(setting->_GDPR->IsActiveSelf());
  EXPECT_FALSE(setting->GetGameObject().GetChild(0)->IsActiveSelf());
}

TEST_F(SettingTest, ThePrivacyFormIsShownAndItsFailureLogged) {
  Start();
  test_support::LogCapture log;
  setting->ShowPrivacyOptionsForm();
  EXPECT_EQ(ads->GetScreen(), platform::AdScreenKind::kPrivacyForm);
  setting->ShowPrivacyOptionsForm();  // the screen is taken
  // An assertion, not an expectation, since the next line reads the first entry.
  ASSERT_EQ(log.Errors().size(), 1u);
  // rfind with position 0 finds the text only at the very start, so this is a prefix check that
  // leaves the reason after it free.
  EXPECT_EQ(log.Errors()[0].rfind("Error showing privacy options form with error: ", 0), 0u);
  EXPECT_EQ(log.Infos()[0], "Showing privacy options form.");
}

}  // namespace
}  // namespace settings
