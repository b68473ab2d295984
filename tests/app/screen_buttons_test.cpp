// Each screen's buttons, clicked through the pointer in the real game, and what each must do:
// the panel it opens or closes, the trap it arms, the page it turns to, the gold, ownership or
// setting it changes, the advertisement it asks for.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>

#include "city/camera_control.hpp"
#include "platform/services/consent_step.hpp"
#include "settings/language.hpp"
#include "support/screen_tour.hpp"

namespace {

using namespace test_support;  // the game, its screens' paths and the ways there

// The same close control serves the rewarded video, the interstitial, the app-open advertisement
// and the privacy form; which one is up is told by g.ads.GetScreen().
constexpr const char* kAdClose = "Ad Screen/Full Screen/Card/Close";
constexpr const char* kAdArt = "Ad Screen/Full Screen/Card/Art";

// GoogleTest builds a new fixture for each test, so each starts with its own game in `g`. Within a
// test the game is shared, and AtHome or InLevel brings it back to a known screen between steps.
class ScreenButtonsTest : public ::testing::Test {
 protected:
  void AtHome() { Restore(g, false); }
  void InLevel() { Restore(g, true); }
  [[nodiscard]] bool Shown(const std::string& path) { return g.Shown(path); }
  // Reads the selection state itself rather than the look of the button. Both indices are
  // unchecked, so they must name an existing family and a trap within it.
  [[nodiscard]] static bool Armed(int type, int id) {
    return traps::SelectTrap::ins->_UI[static_cast<std::size_t>(type)].active[static_cast<std::size_t>(id)];
  }
  // The tests rely on this order of the prompt's texts: 0 is the headline (too little cash, or the
  // price to buy), 1 the price and 2 the trial offer.
  [[nodiscard]] std::string PromptText(int index) { return progress::Popup::ins->_Content[static_cast<std::size_t>(index)]->GetText(); }
  [[nodiscard]] std::string PromptCaption() { return g.TextAt(Path(kPrompt, "Panel/Box/Buy/Caption")); }
  /// Plays the rewarded video on screen to its end and collects the reward from its close control.
  void WatchVideo() {
    // The video must already be up, as this helper does not open it.
    ASSERT_EQ(g.ads.GetScreen(), platform::AdScreenKind::kRewarded);
    // The close control reads "Skip" until the video has played out and "Collect" afterwards.
    // Clicking before the change would close it without a reward.
    EXPECT_TRUE(g.StepUntil([this] { return g.TextAt(Path(kAdClose, "Label")) == "Collect"; }));
    g.Click(kAdClose);
    // The reward travels as coins, so the gold is worth comparing only after they have landed.
    EXPECT_TRUE(g.LetCoinsLand());
  }
  [[nodiscard]] static int MapPlaying() { return city::MapControl::ins->_MapPlaying; }
  /// Price and trial uses of trap (0, `id`), as the shop offers it.
  [[nodiscard]] static int Price(int id) { return progress::ShopControl::ins->_Traps[0].price[static_cast<std::size_t>(id)]; }
  // Returned as text because it is compared with labels and pieced into prompt sentences.
  [[nodiscard]] static std::string Uses(int id) {
    return std::to_string(progress::ShopControl::ins->_Infor[0].trialNumber[static_cast<std::size_t>(id)]);
  }

  /// The prompts' texts are checked as the game's own Chinese ones.
  static void SpeakChinese() { settings::Language::ins->SetLanguage("zh"); }

  GameScreens g;
};

TEST_F(ScreenButtonsTest, HomeAndLevelButtonsOpenTheirScreens) {
  const struct {
    bool inLevel;
    std::string button;
    std::string opens;
  } cases[] = {
      {false, Path(kHome, "Play"), kLevel},
      {false, Path(kHome, "Maps"), Path(kMapList, "Panel")},
      {false, Path(kHome, "Shop"), Path(kShop, "Window")},
      {false, Path(kHome, "Missions"), Path(kMissions, "Panel")},
      {false, Path(kHome, "Achievements"), Path(kAchievements, "Panel")},
      {false, Path(kHome, "Settings"), Path(kSettings, "Panel")},
      {true, Path(kLevel, "Settings"), Path(kSettings, "Panel")},
      {true, Path(kLevel, "Maps"), Path(kMapList, "Panel")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // Each case starts over, so a panel opened by the case before cannot stand in front of the
    // next button or count as opened by it.
    Restore(g, c.inLevel);
    EXPECT_FALSE(Shown(c.opens));
    g.Click(c.button);
    EXPECT_TRUE(Shown(c.opens));
  }
  AtHome();
  g.Click(Path(kHome, "Play"));
  EXPECT_TRUE(shell::MainUI::ins->IsIngame());
  EXPECT_FALSE(Shown(kHome));
  EXPECT_TRUE(Shown(FamilyTab(0) + "/Traps")) << "the level opens on the first family";
  EXPECT_TRUE(Armed(0, 0)) << "with the first trap armed";
  g.Click(Path(kLevel, "Settings"));
  // The same settings panel has two forms: in a level it offers Home and hides Privacy, and at
  // home it is the other way round. Both directions are checked.
  EXPECT_TRUE(Shown(Path(kSettings, "Panel/Card/Home"))) << "the settings' level form";
  EXPECT_FALSE(Shown(Path(kSettings, "Panel/Card/Privacy")));
  AtHome();
  g.Click(Path(kHome, "Settings"));
  EXPECT_FALSE(Shown(Path(kSettings, "Panel/Card/Home"))) << "no way home from home";
  EXPECT_TRUE(Shown(Path(kSettings, "Panel/Card/Privacy")));
}

TEST_F(ScreenButtonsTest, FamilyTabsOpenTheirFamilyAndExpandFoldsTheBar) {
  // Starts at 1 because family 0 is the one already open when a level begins; clicking its tab
  // would show no change.
  for (int type = 1; type < 5; ++type) {
    SCOPED_TRACE(type);
    InLevel();
    g.Click(FamilyTab(type));
    EXPECT_TRUE(Shown(FamilyTab(type) + "/Highlight"));
    EXPECT_TRUE(Shown(FamilyTab(type) + "/Traps"));
    EXPECT_FALSE(Shown(FamilyTab(0) + "/Traps"));
    EXPECT_TRUE(Armed(0, 0)) << "a family with no usable trap arms none of its own";
    g.Click(FamilyTab(0));
    EXPECT_TRUE(Shown(FamilyTab(0) + "/Traps"));
    EXPECT_FALSE(Shown(FamilyTab(type) + "/Traps"));
  }
  InLevel();
  g.Click(Path(kBar, "Expand"));
  EXPECT_FALSE(Shown(kFamilies));
  // Folding has to hide the open family's trap panel as well as the row of tabs, so each family's
  // own object is checked and not just the row.
  for (const traps::SelectUI& family : traps::SelectTrap::ins->_UI) EXPECT_FALSE(family.type->IsActiveSelf());
  // The Expand control must outlast the fold, as the next click uses it to bring the bar back.
  EXPECT_TRUE(Shown(Path(kBar, "Expand")));
  g.Click(Path(kBar, "Expand"));
  EXPECT_TRUE(Shown(kFamilies));
  EXPECT_TRUE(Shown(FamilyTab(4)));
}

TEST_F(ScreenButtonsTest, TrapButtonsArmUsableTrapsAndOfferTheOthers) {
  SpeakChinese();
  InLevel();
  const std::string sticky = FamilyTab(0) + "/Traps/Sticky";
  const std::string cluster = FamilyTab(0) + "/Traps/Cluster";
  // The prompt takes one of two forms depending on gold. With 0 it says the cash is short and its
  // main button leads to more gold; with enough, as further down, the same button buys.
  g.SetGold(0);
  // The numbers used below are trap ids within family 0: Sticky is 1, Cluster 2 and Fire 3, while
  // the Nuclear button stands for id 0.
  g.Click(sticky);
  EXPECT_TRUE(progress::Popup::ins->IsShown());
  EXPECT_EQ(PromptText(0), "现金不够");
  EXPECT_EQ(PromptText(1), std::to_string(Price(1)));
  EXPECT_EQ(PromptText(2), "试用 " + Uses(1) + " 次？");
  EXPECT_EQ(PromptCaption(), "获取现金");
  EXPECT_FALSE(Armed(0, 1));
  // Choosing the trial closes the prompt and starts a video; the trap becomes usable once
  // WatchVideo has collected the reward.
  g.Click(Path(kPrompt, "Panel/Box/Trial"));
  EXPECT_FALSE(progress::Popup::ins->IsShown());
  WatchVideo();
  EXPECT_EQ(progress::ShopControl::ins->TrapCanUse(0, 1), progress::Usability::kOnTrial);
  EXPECT_TRUE(Armed(0, 1)) << "the trap just tried is armed";
  EXPECT_FALSE(Armed(0, 0));
  EXPECT_EQ(g.TextAt(sticky + "/Trial"), Uses(1));
  EXPECT_TRUE(g.Logged("trial_type_01_trap_02"));
  // Arming moves from one trap to the other, so both sides are checked: id 0 on and id 1 off
  // again.
  g.Click(FamilyTab(0) + "/Traps/Nuclear");
  EXPECT_TRUE(Armed(0, 0));
  EXPECT_FALSE(Armed(0, 1));

  // Far above the price, so the buying form of the prompt comes up and the remainder can be
  // checked exactly as 100000 - Price(2).
  g.SetGold(100000);
  g.Click(cluster);
  EXPECT_EQ(PromptText(0), "购买价格");
  EXPECT_EQ(PromptText(1), std::to_string(Price(2)));
  EXPECT_EQ(PromptText(2), "或试用 " + Uses(2) + " 次？");
  EXPECT_EQ(PromptCaption(), "购买");
  g.Click(Path(kPrompt, "Panel/Box/Buy"));
  EXPECT_FALSE(progress::Popup::ins->IsShown());
  EXPECT_EQ(g.Gold(), 100000 - Price(2));
  EXPECT_EQ(progress::ShopControl::ins->TrapCanUse(0, 2), progress::Usability::kOwned);
  EXPECT_TRUE(Armed(0, 2)) << "the trap just bought is armed";
  EXPECT_FALSE(Shown(cluster + "/Lock"));
  EXPECT_TRUE(Shown(Path(kRate, "Panel"))) << "the first trap bought on a day asks for a rating";
  // Puts the rating panel away, so that the next click goes to the trap bar and not to a panel in
  // front of it.
  g.Click(Path(kRate, "Panel/Card/Later"));

  g.Click(FamilyTab(0) + "/Traps/Fire");
  g.Click(Path(kPrompt, "Panel/Box/Close"));
  EXPECT_FALSE(progress::Popup::ins->IsShown());
  EXPECT_EQ(progress::ShopControl::ins->TrapCanUse(0, 3), progress::Usability::kLocked) << "closing buys nothing";
  EXPECT_EQ(g.Gold(), 100000 - Price(2));

  // The Buy control is clicked with too little gold: it must open the shop's gold page and leave
  // the trap locked, instead of selling it or doing nothing.
  g.SetGold(0);
  g.Click(FamilyTab(0) + "/Traps/Fire");
  g.Click(Path(kPrompt, "Panel/Box/Buy"));
  EXPECT_FALSE(progress::Popup::ins->IsShown());
  EXPECT_TRUE(Shown(Path(kShopPages, "Gold"))) << "the way to more gold";
  EXPECT_FALSE(Shown(Path(kShopPages, "Traps")));
  EXPECT_EQ(progress::ShopControl::ins->TrapCanUse(0, 3), progress::Usability::kLocked);
}

TEST_F(ScreenButtonsTest, ATapOnTheCityFiresTheArmedTrapButNotThroughTheBannerAndCollectPaysTheReward) {
  InLevel();
  ASSERT_TRUE(g.ads.IsBannerShown());
  // The level's framing keeps the city under the counters' strip of sky; half way in to the
  // city, it fills the picture behind the banner too.
  const city::CameraView& view = city::CameraControl::ins->_Views.front();
  // Moves the camera's parent half way along the line from the view's position to its target; the
  // 0.5 is the share of that way.
  city::CameraControl::ins->GetGameObject().GetParent()->SetPosition(glm::mix(view.position, view.target, 0.5f));
  // Along the banner's middle line, the first point with the city behind it.
  const platform::Rect banner = g.At(kAdBanner).GetComponent<platform::UiRect>()->GetCanvasRect();
  // Canvas rectangles are in canvas units, while the pointer works in window pixels, so the points
  // found below are multiplied by this scale.
  const float scale = g.At(kAdBanner).GetComponentInParent<platform::Canvas>()->GetScale();
  std::optional<platform::Vec2> onBanner;
  // Walks from 4 units inside the left edge in steps of 8 and stops at the first point with city
  // behind it. Without such a point the test would pass even if the banner let taps through.
  for (float x = banner.min.x + 4.0f; x < banner.max.x && !onBanner.has_value(); x += 8.0f) {
    if (g.CityAt(platform::Vec2(x, banner.Center().y) * scale)) onBanner = platform::Vec2(x, banner.Center().y) * scale;
  }
  ASSERT_TRUE(onBanner.has_value()) << "the banner lies over the sky alone";
  const std::size_t uses = g.TrapUses();
  g.ClickAt(*onBanner);
  EXPECT_EQ(g.TrapUses(), uses) << "the tap went through the banner and fired the armed trap";
  const std::vector<std::string>& records = g.ads.GetRecords();
  EXPECT_TRUE(std::any_of(records.begin(), records.end(), [](const std::string& r) { return r.starts_with("banner clicked: "); }))
      << "the banner's click names the house advertisement on it";
  // Shows that the trap was armed and ready all along, so the unchanged count before it was the
  // banner's doing.
  TapCity(g);
  EXPECT_EQ(g.TrapUses(), uses + 1);
  g.Click(Path(kLevel, "Settings"));
  // After a shot, Home does not leave the level at once: the result panel comes first, and the
  // level ends when its reward is collected.
  g.Click(Path(kSettings, "Panel/Card/Home"));
  ASSERT_TRUE(Shown(Path(kResult, "Result Panel")));
  EXPECT_TRUE(shell::MainUI::ins->IsIngame()) << "home comes once the reward is collected";
  // Left before the bomb lands: the trap's use is paid for, no floor yet.
  EXPECT_EQ(city::Summary::ins->_FinalReward[0], 0.0f);
  int reward = 0;
  // Each kind is cut to a whole number before adding, not the sum afterwards. Kinds of 2.6 and 3.7
  // would give 5, while cutting their sum would give 6.
  for (const float kind : city::Summary::ins->_FinalReward) reward += static_cast<int>(kind);
  EXPECT_GT(reward, 0);
  const int gold = g.Gold();
  g.Click(Path(kResult, "Result Panel/Card/Collect"));
  // The Collect control goes away with the press, before the coins land, so the same reward cannot
  // be pressed for twice.
  EXPECT_FALSE(Shown(Path(kResult, "Result Panel/Card/Collect")));
  EXPECT_TRUE(g.LetCoinsLand());
  EXPECT_EQ(g.Gold(), gold + reward);
  g.Step(GameScreens::kSettleFrames);
  EXPECT_FALSE(shell::MainUI::ins->IsIngame());
  EXPECT_TRUE(Shown(kHome));
  EXPECT_FALSE(Shown(Path(kResult, "Result Panel")));
}

// Collects the result panel up now, a frame at a time until `arrived` holds and every coin has
// landed, noting the gold counter at each frame; the counter's values.
std::vector<int> CollectWatchingEveryFrame(GameScreens& g, const std::function<bool()>& arrived) {
  std::vector<int> counter;
  // The 0 asks for no settling frames after the click, so the loop below sees the counter from its
  // first change on.
  EXPECT_TRUE(g.Click(g.ButtonAt(Path(kResult, "Result Panel/Card/Collect")), 0));
  // The limit keeps a screen that does not arrive from hanging the run; the caller then checks
  // `arrived` again to tell the two endings apart.
  for (int frame = 0; frame < 900; ++frame) {
    g.Step();
    // Needs the label to begin with plain digits: std::stoi throws when there is no number and
    // stops at the first other character, so "1,200" would read as 1.
    counter.push_back(std::stoi(progress::MoneyFX::ins->goldText->GetText()));
    const bool coinsOut = std::any_of(progress::MoneyFX::ins->goldImage.begin(), progress::MoneyFX::ins->goldImage.end(),
                                      [](const progress::MoneyFX::GoldImage& slot) { return slot.step != progress::CoinStep::kFree; });
    // Both conditions are needed, since the next screen can be there while coins are still in the
    // air. The value is noted before this check, so the last entry is the counter as it stood at
    // the end.
    if (arrived() && !coinsOut) break;
  }
  return counter;
}

TEST_F(ScreenButtonsTest, TheResultPanelPutsTheBarAwayAndItsCollectClimbsTheCounter) {
  // The two ways out of a level that bring up the result panel. They differ in where the player
  // ends up, and so in whether the trap bar must come back.
  const struct {
    const char* what;
    std::function<void()> leave;
    std::function<bool()> arrived;
    bool barAfter;
  } cases[] = {
      {"going home", [this] {
         g.Click(Path(kLevel, "Settings"));
         g.Click(Path(kSettings, "Panel/Card/Home"));
       }, [this] { return Shown(kHome); }, false},
      {"switching maps", [] { shell::MainUI::ins->PlayMap(0); }, [] { return shell::MainUI::ins->IsIngame(); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    InLevel();
    ASSERT_TRUE(Shown(kBar));
    city::Summary& summary = *city::Summary::ins;
    // Puts known figures into the summary instead of playing for them, so there is a reward large
    // enough for the counter to climb in several steps.
    summary.Plus(progress::SummaryKind::kFloorsDestroyed, 12.0f);
    summary.Plus(progress::SummaryKind::kBuildingsDestroyed, 3.0f);
    summary.Plus(progress::SummaryKind::kTrapUsePoints, 40.0f);
    c.leave();
    g.Step();
    ASSERT_TRUE(Shown(Path(kResult, "Result Panel")));
    EXPECT_FALSE(Shown(kBar)) << "the trap bar shows through the result panel";
    int reward = 0;
    for (const float kind : summary._FinalReward) reward += static_cast<int>(kind);
    const int gold = g.Gold();
    const std::vector<int> counter = CollectWatchingEveryFrame(g, c.arrived);
    ASSERT_TRUE(c.arrived());
    g.Step(GameScreens::kSettleFrames);
    EXPECT_EQ(Shown(kBar), c.barAfter) << "the bar is back in a level, and only there";
    ASSERT_FALSE(counter.empty());
    EXPECT_GE(counter.front(), gold);
    EXPECT_EQ(counter.back(), gold + reward);
    // is_sorted lets neighbours be equal, so frames on which the counter stands still are fine.
    // That alone would also pass for a single jump to the total, hence the next check for more
    // than five different values.
    EXPECT_TRUE(std::is_sorted(counter.begin(), counter.end())) << "the counter only climbs";
    EXPECT_GT(std::set<int>(counter.begin(), counter.end()).size(), 5U) << "it climbs, not jumps";
  }
}

TEST_F(ScreenButtonsTest, TheBannerAdvertisesTheGameAndKeepsClearOfEveryControlOfTheScreensItShowsOn) {
  // Brings rectangles from different canvases to one measure, window pixels, by multiplying each
  // with its own canvas's scale. Comparing raw canvas rectangles would mix units.
  const auto pixels = [](const platform::GameObject& object) {
    const float scale = object.GetComponentInParent<platform::Canvas>()->GetScale();
    const platform::Rect rect = object.GetComponent<platform::UiRect>()->GetCanvasRect();
    return platform::Rect{rect.min * scale, rect.max * scale};
  };
  const auto overlap = [](const platform::Rect& a, const platform::Rect& b) {
    // Strict comparisons, so rectangles that merely touch do not overlap: one ending at x = 10 and
    // one starting there fail the test 10 < 10.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  };
  // Every screen the banner shows on, in each of the shapes its controls take.
  const struct {
    const char* screen;
    std::function<void(GameScreens&)> reach;
  } cases[] = {
      {"home, back from the shop",
       [](GameScreens& s) {
         Restore(s, false);
         s.Click(Path(kHome, "Shop"));
         s.Click(Path(kShop, "Window/Close"));
       }},
      {"level, first family open", [](GameScreens& s) { Restore(s, true); }},
      {"level, last family open",
       [](GameScreens& s) {
         Restore(s, true);
         s.Click(FamilyTab(static_cast<int>(kFamilyNames.size()) - 1));
       }},
      {"level, bar folded",
       [](GameScreens& s) {
         Restore(s, true);
         FoldBar(s, true);
       }},
      {"level, steering a trap",
       [](GameScreens& s) {
         Restore(s, true);
         // Works as a switch: the end of the loop body calls it again when the steering controls
         // are still up, so the steering does not stay on for what follows.
         traps::SelectTrap::ins->ActiveControlTrap();
         s.Step(GameScreens::kSettleFrames);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    c.reach(g);
    ASSERT_TRUE(Shown(kAdBanner));
    EXPECT_FALSE(g.TextAt(Path(kAdBanner, "Title")).empty()) << "a house advertisement, not a placeholder";
    const platform::Rect banner = pixels(g.At(kAdBanner));
    for (const platform::Button* button : g.ShownButtons()) {
      // The banner is itself a button and would always overlap its own rectangle.
      if (&button->GetGameObject() == &g.At(kAdBanner)) continue;
      EXPECT_FALSE(overlap(banner, pixels(button->GetGameObject()))) << GameScreens::PathOf(button->GetGameObject());
    }
    // The destruction counter is no button, so the loop above does not meet it; it is looked up by
    // path, and just in a level.
    if (shell::MainUI::ins->IsIngame()) {
      EXPECT_FALSE(overlap(banner, pixels(g.At(Path(kLevel, "Destroy Percent")))));
    }
    const platform::Vec2 screen = g.At(kAdBanner).GetComponentInParent<platform::Canvas>()->GetScreenSize();
    // The box from 30% to 70% of the screen both ways; at 1280 by 720 it spans x 384 to 896 and y
    // 216 to 504.
    EXPECT_FALSE(overlap(banner, platform::Rect{0.3f * screen, 0.7f * screen})) << "the middle of the city";
    if (traps::SelectTrap::ins->_ControlTrapUI->IsActiveSelf()) traps::SelectTrap::ins->ActiveControlTrap();
  }
  // A panel over the whole screen is drawn over the banner, never under it, and a full-screen
  // advertisement is alone on the screen.
  InLevel();
  g.Click(Path(kLevel, "Settings"));
  EXPECT_LT(g.At(kAdBanner).GetComponentInParent<platform::Canvas>()->GetSortOrder(),
            g.At(kSettings).GetComponentInParent<platform::Canvas>()->GetSortOrder());
  InLevel();
  ASSERT_TRUE(g.ads.ShowRewarded({}, {}));
  g.Step(2);
  EXPECT_FALSE(Shown(kAdBanner)) << "the rewarded video covers the whole screen alone";
  EXPECT_FALSE(g.TextAt(Path(kAdScreen, "Full Screen/Card/Title")).empty()) << "the video advertises something of the game";
  g.ads.Close();
  g.Step(2);
  EXPECT_TRUE(Shown(kAdBanner));
}

TEST_F(ScreenButtonsTest, APromptOpenedWhileRewardCoinsFlyLetsThemLandOverIt) {
  // A slot that is not free holds a coin still on its way, so the coins have landed when all slots
  // are free again.
  const auto flying = [] {
    const std::vector<progress::MoneyFX::GoldImage>& slots = progress::MoneyFX::ins->goldImage;
    return std::any_of(slots.begin(), slots.end(), [](const progress::MoneyFX::GoldImage& slot) { return slot.step != progress::CoinStep::kFree; });
  };
  AtHome();
  g.SetGold(0);
  g.Click(Path(kHome, "Shop"));
  g.Click(ShopTab(2));
  g.Click(Path(kShopPages, "Gold/Video offer/Watch"));
  ASSERT_TRUE(g.StepUntil([this] { return g.TextAt(Path(kAdClose, "Label")) == "Collect"; }));
  // The player closes the video and goes straight on to a locked trap, the coins still out.
  g.Click(kAdClose, 1);
  // One frame after each click instead of the usual settling time: with full waits the coins could
  // land before the prompt opens, and the situation under test would not arise.
  g.Click(ShopTab(0), 1);
  const auto [type, id] = LockedTrap();
  g.Click(ShopFamilyTab(type), 1);
  // Which trap is locked is found at run time, so the button is taken from the shop's own table
  // instead of a written path.
  g.Click(*progress::ShopControl::ins->_Traps[static_cast<std::size_t>(type)].button[static_cast<std::size_t>(id)], 1);
  ASSERT_TRUE(progress::Popup::ins->IsShown());
  // Guards the test itself: once the coins have landed, the checks below would pass without
  // showing anything about coins over an open prompt.
  ASSERT_TRUE(flying()) << "the coins landed before the prompt opened: the case is not reached";
  // The coins and the counter they fly to draw over the prompt, and they land with it open.
  const platform::GameObject& coins = progress::MoneyFX::ins->GetGameObject();
  EXPECT_GT(coins.GetComponentInParent<platform::Canvas>()->GetSortOrder(), g.At(kPrompt).GetComponentInParent<platform::Canvas>()->GetSortOrder());
  EXPECT_TRUE(g.LetCoinsLand());
  EXPECT_TRUE(progress::Popup::ins->IsShown());
  // The counter may still be climbing when the last coin lands, so it gets six settling spans to
  // reach 500, the whole reward on top of 0 gold.
  g.Step(GameScreens::kSettleFrames * 6);
  EXPECT_EQ(progress::MoneyFX::ins->goldText->GetText(), "500") << "the counter reaches the reward";
}

TEST_F(ScreenButtonsTest, ShopTabsTurnPagesAndFamiliesAndCardsOfferTheirItem) {
  SpeakChinese();
  AtHome();
  g.Click(Path(kHome, "Shop"));
  // Ends on page 0, the traps page, because the family tabs clicked in the next loop are on it.
  for (int page : {2, 1, 0}) {
    SCOPED_TRACE(page);
    g.Click(ShopTab(page));
    for (int k = 0; k < 3; ++k) {
      // All three pages are checked after each click, so a page left open beside the new one is
      // noticed as well as one that fails to open.
      EXPECT_EQ(Shown(Path(kShopPages, kPageNames[static_cast<std::size_t>(k)])), k == page);
      EXPECT_EQ(Shown(ShopTab(k) + "/Highlight"), k == page);
    }
  }
  // Skips back and forth rather than going in order, and ends on family 0, whose Sticky card is
  // clicked next.
  for (int type : {3, 1, 4, 2, 0}) {
    SCOPED_TRACE(type);
    g.Click(ShopFamilyTab(type));
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(Shown(Path(kShopPages, "Traps/Panels/" + kFamilyNames[static_cast<std::size_t>(k)])), k == type);
      EXPECT_EQ(Shown(ShopFamilyTab(k) + "/Highlight"), k == type);
    }
  }
  g.SetGold(100000);
  g.Click(Path(kShopPages, "Traps/Panels/Bombs/Sticky"));
  EXPECT_EQ(PromptText(0), "购买价格");
  EXPECT_EQ(PromptText(1), std::to_string(Price(1)));
  g.Click(Path(kPrompt, "Panel/Box/Buy"));
  EXPECT_EQ(progress::ShopControl::ins->TrapCanUse(0, 1), progress::Usability::kOwned);
  EXPECT_FALSE(Shown(Path(kShopPages, "Traps/Panels/Bombs/Sticky/Lock")));
  EXPECT_FALSE(Shown(Path(kShopPages, "Traps/Panels/Bombs/Sticky/Price")));
  EXPECT_TRUE(Shown(Path(kRate, "Panel"))) << "the first trap bought on a day asks for a rating";
  g.Click(Path(kRate, "Panel/Card/Later"));

  g.SetGold(0);
  g.Click(ShopTab(1));
  g.Click(Path(kShopPages, "Maps/Harbour"));
  EXPECT_EQ(PromptText(0), "现金不够");
  // A map is tried for a day, whereas a trap is tried for a number of uses, so the trial text
  // differs from the trap prompts.
  EXPECT_EQ(PromptText(2), "试用1天？");
  g.Click(Path(kPrompt, "Panel/Box/Trial"));
  WatchVideo();
  EXPECT_EQ(progress::ShopControl::ins->MapOwned(1), progress::Usability::kOnTrial);
  EXPECT_TRUE(Shown(Path(kShopPages, "Maps/Harbour/Trial")));
  EXPECT_TRUE(g.Logged("trial_map_02"));

  g.Click(Path(kShop, "Window/Close"));
  EXPECT_FALSE(Shown(Path(kShop, "Window")));
}

TEST_F(ScreenButtonsTest, GoldOfferPaysOnlyAVideoWatchedToTheEnd) {
  AtHome();
  g.SetGold(0);
  g.Click(Path(kHome, "Shop"));
  g.Click(ShopTab(2));
  const std::string watch = Path(kShopPages, "Gold/Video offer/Watch");
  g.Click(watch);
  EXPECT_TRUE(g.Logged("watch_ad_to_get_500_gold"));
  ASSERT_EQ(g.ads.GetScreen(), platform::AdScreenKind::kRewarded);
  EXPECT_EQ(g.TextAt(Path(kAdClose, "Label")), "Skip");
  // Closes while the label still reads "Skip", the case that must not pay; compare WatchVideo,
  // which waits for "Collect".
  g.Click(kAdClose);
  EXPECT_EQ(g.ads.GetScreen(), platform::AdScreenKind::kNone);
  EXPECT_TRUE(g.LetCoinsLand());
  EXPECT_EQ(g.Gold(), 0) << "a skipped video pays nothing";
  // The offer must still work after a skipped video, and the total of 500 shows that the first
  // attempt left nothing behind to be paid later.
  g.Click(watch);
  WatchVideo();
  EXPECT_EQ(g.Gold(), 500);
}

TEST_F(ScreenButtonsTest, MapListStartsPlayableMapsAndOffersTheOthers) {
  SpeakChinese();
  InLevel();
  g.Click(Path(kLevel, "Maps"));
  // Downtown is map 0 and playable from the start, so its card starts it without a prompt.
  g.Click(Path(kMapList, "Panel/Cards/Downtown"));
  EXPECT_FALSE(Shown(Path(kMapList, "Panel")));
  EXPECT_TRUE(g.Logged("play_level_01"));
  EXPECT_EQ(MapPlaying(), 0);

  g.SetGold(0);
  g.Click(Path(kLevel, "Maps"));
  g.Click(Path(kMapList, "Panel/Cards/Harbour"));
  EXPECT_EQ(PromptText(0), "现金不够");
  EXPECT_EQ(PromptText(2), "试用1天？");
  g.Click(Path(kPrompt, "Panel/Box/Trial"));
  WatchVideo();
  // Starting the map follows the reward, so the game gets a few more frames before the map in play
  // is read.
  g.Step(GameScreens::kSettleFrames);
  EXPECT_EQ(MapPlaying(), 1) << "the map tried is played at once";
  // Asks for the object's own switch rather than whether it is shown: the list around it has
  // closed by now, so the badge is on but not on screen.
  EXPECT_TRUE(g.At(Path(kMapList, "Panel/Cards/Harbour/Trial")).IsActiveSelf());
  EXPECT_TRUE(g.Logged("trial_map_02"));

  g.SetGold(100000);
  g.Click(Path(kLevel, "Maps"));
  g.Click(Path(kMapList, "Panel/Cards/Suburb"));
  EXPECT_EQ(PromptText(0), "购买价格");
  EXPECT_EQ(PromptText(2), "或试用一天？");
  g.Click(Path(kPrompt, "Panel/Box/Buy"));
  g.Step(GameScreens::kSettleFrames);
  EXPECT_EQ(progress::ShopControl::ins->MapOwned(2), progress::Usability::kOwned);
  EXPECT_EQ(g.Gold(), 100000 - progress::ShopControl::ins->_Maps[2].price);
  EXPECT_EQ(MapPlaying(), 2) << "the map bought is played at once";
  EXPECT_FALSE(Shown(Path(kMapList, "Panel")));

  g.Click(Path(kLevel, "Maps"));
  g.Click(Path(kMapList, "Panel/Close"));
  EXPECT_FALSE(Shown(Path(kMapList, "Panel")));
}

TEST_F(ScreenButtonsTest, AMapCardTappedWithinOneFrameStartsItsMapAndFiresNoTrap) {
  InLevel();
  g.Click(Path(kLevel, "Maps"));
  // A point of the card with the city behind it, so that a tap through the card would fire.
  const platform::GameObject& card = g.At(Path(kMapList, "Panel/Cards/Downtown"));
  const platform::Rect rect = card.GetComponent<platform::UiRect>()->GetCanvasRect();
  const float scale = card.GetComponentInParent<platform::Canvas>()->GetScale();
  std::optional<platform::Vec2> onCard;
  // Scans the card on a grid, 4 units in from its edges and 8 apart, and stops both loops at the
  // first point with city behind it.
  for (float y = rect.min.y + 4.0f; y < rect.max.y && !onCard.has_value(); y += 8.0f) {
    for (float x = rect.min.x + 4.0f; x < rect.max.x && !onCard.has_value(); x += 8.0f) {
      if (g.CityAt(platform::Vec2(x, y) * scale)) onCard = platform::Vec2(x, y) * scale;
    }
  }
  ASSERT_TRUE(onCard.has_value()) << "the card lies over the sky alone";
  const std::size_t uses = g.TrapUses();
  // Press and release fall into one frame, so the panel can close on the very tap that opened the
  // map. The armed trap must not take that same press as a tap on the city.
  g.TapInOneFrame(*onCard);
  EXPECT_FALSE(Shown(Path(kMapList, "Panel")));
  EXPECT_TRUE(g.Logged("play_level_01"));
  EXPECT_EQ(g.TrapUses(), uses) << "the press on the card fired the armed trap";
}

TEST_F(ScreenButtonsTest, AMapPickedOnTheHomeScreenIsTheOnePlayed) {
  AtHome();
  g.SetGold(100000);
  g.Click(Path(kHome, "Maps"));
  g.Click(Path(kMapList, "Panel/Cards/Suburb"));
  g.Click(Path(kPrompt, "Panel/Box/Buy"));
  // Buying from the home screen has to lead into the level by itself; there is no click on Play in
  // this test.
  g.Step(GameScreens::kSettleFrames);
  EXPECT_TRUE(shell::MainUI::ins->IsIngame());
  EXPECT_EQ(MapPlaying(), 2);
}

TEST_F(ScreenButtonsTest, MissionAndAchievementButtonsPayTheirRewards) {
  progress::DailyMission& missions = *progress::DailyMission::ins;
  AtHome();
  // Reports each mission's full target amount, which makes its reward ready to collect without
  // playing for it.
  for (std::size_t k = 0; k < missions._Amount.size(); ++k) missions.UpdateMission(static_cast<int>(k), missions._Amount[k].amount);
  g.Click(Path(kHome, "Missions"));
  const std::string rows = Path(kMissions, "Panel/Rows");
  int gold = g.Gold();
  for (std::size_t k = 0; k < missions._Amount.size(); ++k) {
    SCOPED_TRACE(k);
    const std::string collect = rows + "/Mission " + std::to_string(k) + "/Progress/Collect";
    g.Click(collect);
    EXPECT_TRUE(missions._Infor[k].claimed);
    EXPECT_FALSE(Shown(collect));
    EXPECT_TRUE(g.LetCoinsLand());
    // The expected total grows inside the check itself. EXPECT_EQ evaluates its arguments once, so
    // each reward is added a single time and `gold` carries over to the next comparison.
    EXPECT_EQ(g.Gold(), gold += missions._Amount[k].money);
  }
  g.Click(rows + "/Big Reward/Claim Area/Claim");
  // The claim is also kept in the saved preferences, not just in the look of the panel.
  EXPECT_EQ(g.storage.GetPreferences().GetInt(base::keys::kMissionsBigReward), 1);
  EXPECT_FALSE(Shown(rows + "/Big Reward/Claim Area"));
  EXPECT_TRUE(g.LetCoinsLand());
  EXPECT_EQ(g.Gold(), gold += missions._BigRewardAmount);
  g.Click(rows + "/Close");
  EXPECT_FALSE(Shown(Path(kMissions, "Panel")));

  // The first achievement (three items owned at the start) and the eighteenth (one map owned)
  // wait from the first run; the second sits far down the list, reached by dragging it.
  progress::Achievement& achievements = *progress::Achievement::ins;
  g.Click(Path(kHome, "Achievements"));
  // Indices count from zero, so 0 and 17 are the first and the eighteenth achievement.
  for (const std::size_t k : {std::size_t{0}, std::size_t{17}}) {
    SCOPED_TRACE(k);
    g.Click(*achievements._Achie[k].complete->GetComponent<platform::Button>());
    EXPECT_TRUE(achievements._Infor[k].claimed[0]);
    EXPECT_TRUE(g.LetCoinsLand());
    EXPECT_EQ(g.Gold(), gold += achievements._Amount[k].money[0]);
  }
  g.Click(Path(kAchievements, "Panel/Card/Close"));
  EXPECT_FALSE(Shown(Path(kAchievements, "Panel")));
}

TEST_F(ScreenButtonsTest, SettingsButtonsStepAndSwitchTheirSetting) {
  settings::Setting& setting = *settings::Setting::ins;
  const std::array<std::string, 2> onOff = setting._MusicNames;
  // The names are copied into vectors so that the table below can refer to lists of different
  // lengths through one type. The table keeps references, so these vectors must outlive it.
  const std::vector<std::string> graphics(setting._GraphicsNames.begin(), setting._GraphicsNames.end());
  const std::vector<std::string> skies(setting._SkyNames.begin(), setting._SkyNames.end());
  const std::vector<std::string> switches(onOff.begin(), onOff.end());
  const struct {
    const char* row;
    const char* button;
    const char* key;
    // The change the button makes to the saved index: "First" steps down and "Second" steps up.
    int step;
    const std::vector<std::string>& names;
  } cases[] = {
      {"Graphics", "Second", base::keys::kGraphics, 1, graphics}, {"Graphics", "First", base::keys::kGraphics, -1, graphics},
      {"Graphics", "First", base::keys::kGraphics, -1, graphics}, {"Sky", "First", base::keys::kSky, -1, skies},
      {"Sky", "Second", base::keys::kSky, 1, skies},              {"Sky", "Second", base::keys::kSky, 1, skies},
      {"Music", "First", base::keys::kMusic, -1, switches},       {"Music", "Second", base::keys::kMusic, 1, switches},
      {"Sound", "First", base::keys::kSound, -1, switches},       {"Sound", "Second", base::keys::kSound, 1, switches},
      {"Vibrate", "First", base::keys::kVibrate, -1, switches},   {"Vibrate", "Second", base::keys::kVibrate, 1, switches},
  };
  AtHome();
  g.Click(Path(kHome, "Settings"));
  platform::Preferences& prefs = g.storage.GetPreferences();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.row) + " " + c.button);
    const int last = static_cast<int>(c.names.size()) - 1;
    // Steps stop at the ends instead of wrapping round: with two names, stepping up from 1 stays
    // at 1. It is worked out before the click, which changes the stored value, and the rows run on
    // from each other without a fresh start.
    const int expected = std::clamp(prefs.GetInt(c.key) + c.step, 0, last);
    g.Click(Path(kSettings, std::string("Panel/Card/") + c.row + "/" + c.button));
    EXPECT_EQ(prefs.GetInt(c.key), expected);
    // The lists hold untranslated names, so the expected label goes through settings::Say to match
    // the language in use.
    EXPECT_EQ(g.TextAt(Path(kSettings, std::string("Panel/Card/") + c.row + "/Value")), settings::Say(c.names[static_cast<std::size_t>(expected)]));
  }
  // The loop left sound and vibration at their upper value, so one step down must turn each off,
  // as asked through the settings object itself.
  g.Click(Path(kSettings, "Panel/Card/Sound/First"));
  EXPECT_FALSE(setting.SoundON());
  g.Click(Path(kSettings, "Panel/Card/Vibrate/First"));
  EXPECT_FALSE(setting.VibrateON());
  // The graphics choice must reach the device as well as the saved preferences.
  EXPECT_EQ(g.presentation->GetDevice().GetQualityLevel(), prefs.GetInt(base::keys::kGraphics));

  g.Click(Path(kSettings, "Panel/Card/Privacy"));
  EXPECT_EQ(g.ads.GetScreen(), platform::AdScreenKind::kPrivacyForm);
  g.Click(kAdClose);
  EXPECT_EQ(g.ads.GetScreen(), platform::AdScreenKind::kNone);
  g.Click(Path(kSettings, "Panel/Card/Close"));
  EXPECT_FALSE(Shown(Path(kSettings, "Panel")));

  // No trap is fired in this level, so Home leads back without the result panel that comes up
  // after a shot.
  InLevel();
  g.Click(Path(kLevel, "Settings"));
  g.Click(Path(kSettings, "Panel/Card/Home"));
  EXPECT_FALSE(shell::MainUI::ins->IsIngame());
  EXPECT_TRUE(Shown(kHome));
  EXPECT_FALSE(Shown(Path(kSettings, "Panel")));
}

// Without the need of privacy options, the settings never offer them.
TEST(PrivacyOptionsTest, HiddenWhenTheConsentStepNeedsNone) {
  // Builds its own game rather than using the fixture, because the consent file has to be handed
  // over when the game is constructed.
  GameScreens g({std::pair<std::string, std::string>(platform::ConsentStep::kFileName, R"({"privacyOptionsRequired": false})")});
  g.Click(Path(kHome, "Settings"));
  EXPECT_TRUE(g.Shown(Path(kSettings, "Panel")));
  EXPECT_FALSE(g.Shown(Path(kSettings, "Panel/Card/Privacy")));
}

TEST_F(ScreenButtonsTest, RatePromptStarsLaterAndRate) {
  AtHome();
  BuyOnARatingDay(g);
  ASSERT_TRUE(Shown(Path(kRate, "Panel")));
  g.Click(Path(kRate, "Panel/Card/Star 2"));
  // Picking star 2 fills stars 1 and 2 and leaves 3 to 5 empty.
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(Shown(Path(kRate, "Panel/Card/Star " + std::to_string(k) + "/Filled")), k <= 2) << k;
  }
  g.Click(Path(kRate, "Panel/Card/Later"));
  EXPECT_FALSE(Shown(Path(kRate, "Panel")));
  // Putting the prompt off leaves the saved mark at 0; pressing Rate in the second round sets it
  // to 1.
  EXPECT_EQ(g.storage.GetPreferences().GetInt(base::keys::kRateDone), 0);

  AtHome();
  BuyOnARatingDay(g);
  ASSERT_TRUE(Shown(Path(kRate, "Panel")));
  g.Click(Path(kRate, "Panel/Card/Star 5"));
  g.Click(Path(kRate, "Panel/Card/Rate"));
  EXPECT_FALSE(Shown(Path(kRate, "Panel")));
  EXPECT_EQ(g.storage.GetPreferences().GetInt(base::keys::kRateDone), 1);
  // Compares the whole list, so exactly one link may have been opened, and it must be the bridge's
  // own.
  EXPECT_EQ(g.links, std::vector<std::string>{services::TavroBridge::instance->url});
}

TEST_F(ScreenButtonsTest, AdPanelsCarryAHouseAdAloneOnTheScreenTakeTheirPressAndClose) {
  const auto interstitial = [] { services::MediationBridge::instance->ShowInterAdsMediation({}); };
  const auto rewarded = [] { services::MediationBridge::instance->ShowRewarAdsMediation({}, {}); };
  const struct {
    const char* what;
    bool inLevel;
    std::function<void()> show;
    platform::AdScreenKind kind;
    // The texts the advertisement service is expected to record. Rewarded cases end with "closed
    // early" because the test closes them before the video has played out.
    const char* clicked;
    const char* closed;
  } cases[] = {
      {"interstitial at home", false, interstitial, platform::AdScreenKind::kInterstitial, "interstitial clicked", "interstitial closed"},
      {"app-open", false, [] { services::TavroBridge::instance->ShowAdIfReady(); }, platform::AdScreenKind::kAppOpen,
       "app-open clicked", "app-open closed"},
      {"rewarded at home", false, rewarded, platform::AdScreenKind::kRewarded, "rewarded clicked", "rewarded closed early"},
      {"interstitial in a level", true, interstitial, platform::AdScreenKind::kInterstitial, "interstitial clicked", "interstitial closed"},
      {"rewarded in a level", true, rewarded, platform::AdScreenKind::kRewarded, "rewarded clicked", "rewarded closed early"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.inLevel) InLevel();
    else AtHome();
    // Remembered before the advertisement opens, since whether the banner shows differs between
    // home and a level; the end of the case compares with this instead of a fixed value.
    const bool banner = Shown(kAdBanner);
    // Gives each case the same saved time to start from, whatever the case before left there.
    g.storage.GetPreferences().SetFloat(base::keys::kMediationTimeShowAds, 0.0f);
    c.show();
    g.Step(GameScreens::kSettleFrames);
    ASSERT_EQ(g.ads.GetScreen(), c.kind);
    // One of the game's own maps or traps, with its title and its button, and no banner beside it.
    const platform::HouseAd* ad = g.ads.GetScreenAd();
    // Must stop the test here, as the following lines read through this pointer.
    ASSERT_NE(ad, nullptr) << "the game's house advertisements are on hand";
    EXPECT_EQ(g.TextAt(Path(kAdScreen, "Full Screen/Card/Title")), ad->title);
    EXPECT_EQ(g.TextAt(Path(kAdScreen, "Full Screen/Card/Action/Label")), ad->action);
    EXPECT_FALSE(ad->action.empty());
    EXPECT_TRUE(static_cast<bool>(ad->picture)) << "a house advertisement with its picture";
    EXPECT_FALSE(Shown(kAdBanner));
    // Pressing the picture is recorded but does not close the screen; that takes the close
    // control, clicked next.
    g.Click(kAdArt);
    EXPECT_TRUE(g.AdRecorded(c.clicked));
    g.Click(kAdClose);
    EXPECT_EQ(g.ads.GetScreen(), platform::AdScreenKind::kNone);
    EXPECT_TRUE(g.AdRecorded(c.closed));
    EXPECT_EQ(Shown(kAdBanner), banner) << "back as it was once the screen is the game's again";
  }
  // The privacy form uses the same screen and close control as the advertisements, so it is
  // checked for showing none of their artwork.
  AtHome();
  g.Click(Path(kHome, "Settings"));
  g.Click(Path(kSettings, "Panel/Card/Privacy"));
  ASSERT_EQ(g.ads.GetScreen(), platform::AdScreenKind::kPrivacyForm);
  EXPECT_FALSE(Shown(kAdArt)) << "the form is no advertisement";
  g.Click(kAdClose);
  EXPECT_TRUE(g.AdRecorded("privacy options form dismissed"));
}

}  // namespace
