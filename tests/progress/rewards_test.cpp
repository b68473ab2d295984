/*
 * Builds the daily missions and achievements panels with the money counter on a temporary folder,
 * reports progress to them and checks what is shown, paid and saved. Progress goes in through
 * UpdateMission and UpdateAchie, and rewards come out by invoking the claim buttons, which add to
 * the gold preference. Start sets everything up in the needed order, so tests that need an earlier
 * save write it to the folder first. Expected amounts follow from the small made-up design data,
 * not from the designer's file.
 */
#include <gtest/gtest.h>

#include "base/pref_keys.hpp"
#include "content/ui/achievement_icons.hpp"
#include "content/ui/achievements_panel.hpp"
#include "content/ui/missions_panel.hpp"
#include "content/ui/money_counter.hpp"
#include "content/ui/panel_data.hpp"
#include "content/ui/panel_kit.hpp"
#include "platform/core/world.hpp"
#include "platform/files/storage.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "progress/achievement.hpp"
#include "progress/daily_mission.hpp"
#include "progress/json_helper.hpp"
#include "progress/money_fx.hpp"
#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace progress {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// Sums are easy to tell apart: tier rewards of 1 to 5 add up to 15, so a tier paid twice or
// skipped would show in the gold.
content::ui::PanelData Design() {
  content::ui::PanelData data;
  data.moneySlots = 4;
  data.coinsPerSlot = 15;
  data.missions = {{"Destroy floors", 10, 100}, {"Use traps", 5, 50}, {"Half a city", 1, 70}, {"Watch videos", 2, 60}};
  data.bigReward = 1000;
  for (int k = 0; k < 20; ++k) {
    data.achievements.push_back({"icon", "do " + std::to_string(k), {10, 50, 100, 200, 400}, {1, 2, 3, 4, 5}});
  }
  // The first card starts with a count of 3, so a first threshold of 3 is reached before anything
  // is played.
  data.achievements[0].tiers = {3, 8, 15, 25, 40};
  return data;
}

// The missions and achievements panels with the wallet, as the game builds them, on a temp folder.
class RewardsTest : public ::testing::Test {
 protected:
  // Storage goes in before the panels are built, and NewMission comes last, after one step of the
  // world. A test that plants a file must do so before calling this.
  void Start() {
    world.AddSystem<platform::Storage>(platform::Preferences::Open(temp / "prefs.db"), platform::DataFolder(temp.Path()));
    content::ui::AddAchievementIcons(world.GetResources(), {"icon"});
    platform::GameObject& canvas = world.GetActiveScene().CreateObject("Canvas");
    canvas.AddComponent<platform::Canvas>(content::ui::kReference);
    missionBadge = &canvas.CreateChild("Missions badge");
    achievementBadge = &canvas.CreateChild("Achievements badge");
    missions = &content::ui::BuildMissionsPanel(canvas, data, missionBadge);
    achievements = &content::ui::BuildAchievementsPanel(canvas, data, achievementBadge);
    money = &content::ui::BuildMoneyCounter(canvas, data);
    world.Step(kDt);
    missions->NewMission(newDay);
  }
  platform::Preferences& Prefs() { return world.GetSystem<platform::Storage>()->GetPreferences(); }
  std::string File(const std::string& name) {
    // Flushes first, so that saves still waiting are on disk when the file is read. A missing file
    // reads as an empty string.
    world.GetSystem<platform::Storage>()->Flush();
    return test_support::ReadBytes(temp / name).value_or("");
  }

  // Declared before the world, so it is destroyed after it and the folder outlasts the storage
  // that uses it.
  test_support::TempFolder temp;
  content::ui::PanelData data = Design();
  // Handed to NewMission by Start. While it is false, counts loaded from a file are kept.
  bool newDay = false;
  platform::World world;
  platform::GameObject* missionBadge = nullptr;
  platform::GameObject* achievementBadge = nullptr;
  DailyMission* missions = nullptr;
  Achievement* achievements = nullptr;
  MoneyFX* money = nullptr;
};

TEST_F(RewardsTest, AFirstRunWritesTheStartingRecordsByteForByte) {
  Start();
  std::string mission = R"({"Items":[)";
  for (int k = 0; k < 4; ++k) mission += std::string(k ? "," : "") + R"({"amount":0.0,"claimed":false})";
  EXPECT_EQ(File("Daily Mission.json"), mission + "]}");
  std::string achievement = R"({"Items":[)";
  for (int k = 0; k < 20; ++k) {
    // Two records don't start at zero: record 0 holds 3.0 and record 17 holds 1.0. Whole numbers
    // keep their ".0" in the file.
    const char* amount = k == 0 ? "3.0" : k == 17 ? "1.0" : "0.0";
    achievement += std::string(k ? "," : "") + R"({"amount":)" + amount + R"(,"claimed":[false,false,false,false,false]})";
  }
  EXPECT_EQ(File("Achievement.json"), achievement + "]}");
  // With a first threshold of 3, the bought-items reward waits at once.
  EXPECT_TRUE(achievements->_Achie[0].complete->IsActiveSelf());
  EXPECT_TRUE(achievementBadge->IsActiveSelf());
}

TEST_F(RewardsTest, AMissionReachesItsTargetPaysOnceAndHidesItsButton) {
  Start();
  // Ten reports of 1 reach the target of 10 exactly, so the comparison with the target has to
  // include equality.
  for (int i = 0; i < 10; ++i) missions->UpdateMission(0, 1.0f);
  const DailyMission::Mission& row = missions->_Mission[0];
  EXPECT_EQ(row.progressText->GetText(), "10/10");
  EXPECT_TRUE(row.done->GetGameObject().IsActiveSelf());
  EXPECT_TRUE(missionBadge->IsActiveSelf());
  EXPECT_EQ(missions->_Progress->GetText(), "1/4");

  row.done->onClick.Invoke();
  row.done->onClick.Invoke();  // a second press pays nothing more
  EXPECT_EQ(Prefs().GetInt(base::keys::kGold), 100);
  // Matches the design's 15 coins per slot, so the payment also set up the coin effect.
  EXPECT_EQ(money->goldImage[0].limit, 15);
  EXPECT_FALSE(row.done->GetGameObject().IsActiveSelf());
  EXPECT_FALSE(row.progress->IsActiveSelf());
  EXPECT_FALSE(missionBadge->IsActiveSelf());
  // A fractional count is shown with its fraction, while a whole one is shown without a decimal
  // point.
  missions->UpdateMission(1, 2.5f);
  EXPECT_EQ(missions->_Mission[1].progressText->GetText(), "2.5/5");
}

TEST_F(RewardsTest, AllFourReachedOfferTheBigRewardOncePerInstallation) {
  Start();
  // 20 is above each of the first three targets (10, 5 and 1), so three missions are done and the
  // fourth still holds the big reward back.
  for (int k = 0; k < 3; ++k) missions->UpdateMission(k, 20.0f);
  EXPECT_EQ(missions->_Progress->GetText(), "3/4");
  EXPECT_FALSE(missions->_ClaimBigReward->GetGameObject().IsActiveSelf());
  missions->UpdateMission(3, 20.0f);
  EXPECT_TRUE(missions->_ClaimBigReward->GetGameObject().IsActiveSelf());
  EXPECT_EQ(missions->_Progress->GetText(), "3/4");  // keeps its last text

  missions->_ClaimBigReward->onClick.Invoke();
  EXPECT_EQ(Prefs().GetInt(base::keys::kMissionsBigReward), 1);
  EXPECT_EQ(Prefs().GetInt(base::keys::kGold), 1000);
  EXPECT_TRUE(missions->_BigRewward->IsActiveSelf());
  // The preference set by the first press has to block this one, or the gold would read 2000.
  missions->_ClaimBigReward->onClick.Invoke();
  EXPECT_EQ(Prefs().GetInt(base::keys::kGold), 1000);

  // Next day: progress starts again, the big reward stays gone.
  missions->NewMission(true);
  EXPECT_EQ(missions->_Infor[0].amount, 0.0f);
  // The button's parent is hidden, not just the button, so a new day that completes all four
  // missions again has nothing to press.
  EXPECT_FALSE(missions->_ClaimBigReward->GetGameObject().GetParent()->IsActiveSelf());
  EXPECT_FALSE(missions->_Box->IsActiveSelf());
}

TEST_F(RewardsTest, TheSameDayKeepsItsCountsAndANewDayStartsOver) {
  Start();
  missions->UpdateMission(0, 4.0f);
  missions->_CheckLoopUseTrap[7] = true;
  missions->NewMission(false);
  EXPECT_EQ(missions->_Infor[0].amount, 4.0f);
  // The record of traps already used is cleared even when the day is the same, unlike the counts.
  EXPECT_FALSE(missions->_CheckLoopUseTrap[7]);
  missions->NewMission(true);
  EXPECT_EQ(missions->_Infor[0].amount, 0.0f);
}

// Start is left out on purpose: neither a step of the world nor NewMission has run when the count
// arrives. UpdateMission must load the saved 6 itself before adding 1, otherwise the result would
// be 1 and the day's progress lost.
TEST_F(RewardsTest, ACountReportedBeforeTheSetUpLandsOnTheSavedDay) {
  test_support::WriteBytes(temp / "Daily Mission.json",
                           R"({"Items":[{"amount":6.0,"claimed":false},{"amount":0.0,"claimed":false},{"amount":0.0,"claimed":false},{"amount":0.0,"claimed":false}]})");
  world.AddSystem<platform::Storage>(platform::Preferences::Open(temp / "prefs.db"), platform::DataFolder(temp.Path()));
  platform::GameObject& canvas = world.GetActiveScene().CreateObject("Canvas");
  canvas.AddComponent<platform::Canvas>(content::ui::kReference);
  DailyMission& early = content::ui::BuildMissionsPanel(canvas, data, nullptr);
  early.UpdateMission(0, 1.0f);
  EXPECT_EQ(early._Infor[0].amount, 7.0f);
}

TEST_F(RewardsTest, TiersAreCollectedInOrderAndTheLastShowsAllDone) {
  Start();
  // 12 is past the first threshold of 10 but short of the second at 50, so one tier waits.
  achievements->UpdateAchie(1, 12.0f);
  const Achievement::Achie& card = achievements->_Achie[1];
  EXPECT_TRUE(card.complete->IsActiveSelf());
  EXPECT_TRUE(card.notice->IsActiveSelf());
  // The bar stays at 1 although 12 is more than 10, so the fill is capped.
  EXPECT_EQ(card.progress->GetFillAmount(), 1.0f);
  card.complete->GetComponent<platform::Button>()->onClick.Invoke();
  EXPECT_EQ(Prefs().GetInt(base::keys::kGold), 1);
  EXPECT_EQ(card.progressText->GetText(), "12/50");
  // After the claim the card measures against the next tier: 12 / 50 = 0.24.
  EXPECT_FLOAT_EQ(card.progress->GetFillAmount(), 0.24f);
  EXPECT_EQ(card.moneyText->GetText(), "2");
  EXPECT_FALSE(card.complete->IsActiveSelf());

  // Past several thresholds at once: each press collects the lowest waiting tier.
  achievements->UpdateAchie(1, 500.0f);
  // Four tiers are still waiting at a count of 512, so the last two of the six presses must pay
  // nothing.
  for (int press = 0; press < 6; ++press) card.complete->GetComponent<platform::Button>()->onClick.Invoke();
  EXPECT_EQ(Prefs().GetInt(base::keys::kGold), 1 + 2 + 3 + 4 + 5);
  EXPECT_TRUE(card.allDone->IsActiveSelf());
  EXPECT_FALSE(card.money->IsActiveSelf());
  EXPECT_EQ(card.progressText->GetText(), "512/400");
  EXPECT_EQ(card.progress->GetFillAmount(), 1.0f);
}

TEST_F(RewardsTest, CardsAreCopiesOfTheFirstWithTheirOwnIconAndText) {
  Start();
  ASSERT_EQ(achievements->_Achie.size(), 20u);
  EXPECT_EQ(achievements->_Content->GetChildCount(), 20u);
  EXPECT_EQ(achievements->_Achie[19].requestText->GetText(), "do 19");
  // Guards against twenty entries that all point at one card.
  EXPECT_NE(achievements->_Achie[19].card, achievements->_Achie[0].card);
}

TEST_F(RewardsTest, AnOlderAchievementsFileFillsOnlyItsRecords) {
  test_support::WriteBytes(temp / "Achievement.json",
                           R"({"Items":[{"amount":9.0,"claimed":[true,false,false,false,false]}]})");
  Start();
  EXPECT_EQ(achievements->_Infor[0].amount, 9.0f);
  EXPECT_TRUE(achievements->_Infor[0].claimed[0]);
  // Record 17 starts at 1.0 on a first run, so 0 here tells a padded old file from a new one.
  EXPECT_EQ(achievements->_Infor[17].amount, 0.0f);  // no first-run seeding: the file existed
}

TEST_F(RewardsTest, ACorruptFileIsKeptAsideAndReplaced) {
  test_support::WriteBytes(temp / "Achievement.json", "{\"Items\":[{\"amount\":");
  test_support::LogCapture log;
  Start();
  // One error for the unreadable file, and none from the missions, whose file simply doesn't exist
  // yet.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_EQ(test_support::ReadBytes(temp / "Achievement.json.bad-1"), "{\"Items\":[{\"amount\":");
  EXPECT_EQ(achievements->_Infor.size(), 20u);
  // The replacement starts record 0 at 0.0, not at the 3.0 of a first run, so a damaged file
  // doesn't count as a fresh installation.
  EXPECT_NE(File("Achievement.json").find(R"({"Items":[{"amount":0.0,)"), std::string::npos);
}

}  // namespace
}  // namespace progress
