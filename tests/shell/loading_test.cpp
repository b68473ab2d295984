/*
 * Checks how the loading object shows its disclaimer, then its loading panel, while the game scene
 * comes in underneath, and how a stored flag follows it. Each test builds the object with Make,
 * then moves a wall clock by hand, since frames alone do not advance it. A phase ends only when a
 * frame or CheckStartLoading compares that clock with the phase's own start.
 */
#include "shell/loading.hpp"

#include <gtest/gtest.h>

#include "base/pref_keys.hpp"
#include "platform/core/world.hpp"
#include "platform/files/storage.hpp"
#include "platform/ui/text.hpp"
#include "support/temp_folder.hpp"

namespace shell {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The loading scene over an empty game scene, on a wall clock the test moves: disclaimer 2 s,
// loading panel 3 s.
class LoadingTest : public ::testing::Test {
 protected:
  LoadingTest() {
    world.AddSystem<platform::Storage>(platform::Preferences::Open(temp / "prefs.db"), platform::DataFolder(temp.Path()));
    world.RegisterScene(Loading::kGameScene, {});
    world.GetClock().SetWallClockSource([this] { return now; });
  }
  // The loading scene's root, made with the tips `tips`.
  Loading& Make(std::vector<std::string> tips = {"one tip"}) {
    platform::GameObject& root = world.GetActiveScene().CreateObject("Loading");
    disclaimer = &root.CreateChild("Disclaimer");
    panel = &root.CreateChild("Loading Panel");
    panel->SetActive(false);
    tip = &root.CreateChild("Tip").AddComponent<platform::Text>();
    // The flag already reads 1 when Make returns, with no frame run, so it is set while the
    // component is being added, before the fields below are filled in. Anything that must affect
    // that step has to be in the store before Make.
    Loading& loading = root.AddComponent<Loading>();
    loading._DisclaimerBG = disclaimer;
    loading._LoadingBG = panel;
    loading._DisclaimerLifeTime = 2.0f;
    loading._LoadingLifeTime = 3.0f;
    loading._Tips = std::move(tips);
    loading._TipText = tip;
    return loading;
  }
  // Moves the wall clock to `seconds` after the start and runs a frame.
  void At(double seconds) {
    // Counted from `start`, not from the previous call, so At(0.0) runs a frame without moving the
    // time.
    now = start + std::chrono::duration_cast<platform::Clock::WallTime::duration>(std::chrono::duration<double>(seconds));
    world.Step(kFrame);
  }
  int Flag() { return world.GetSystem<platform::Storage>()->GetPreferences().GetInt(base::keys::kCreateLoading); }

  test_support::TempFolder temp;
  platform::World world;
  platform::Clock::WallTime start = platform::Clock::WallTime(std::chrono::hours(500000));
  // Copies `start`, so it must stay declared after it.
  platform::Clock::WallTime now = start;
  platform::GameObject* disclaimer = nullptr;
  platform::GameObject* panel = nullptr;
  platform::Text* tip = nullptr;
};

TEST_F(LoadingTest, PanelsFollowTheWallClockOverTheGameScene) {
  Make();
  EXPECT_EQ(Flag(), 1);
  At(0.0);  // the game scene comes in at the next frame
  // The panel's 3 s run from the frame that shows it, not from the disclaimer's nominal end: it
  // appears at 2.1, so it is still up at 5.0 and gone at 5.2. The flag falls to 0 together with
  // the panel.
  const struct {
    double seconds;
    bool disclaimer;
    bool loading;
    int flag;
  } steps[] = {{0.5, true, false, 1},  {1.9, true, false, 1},  {2.1, false, true, 1},
               {5.0, false, true, 1},  {5.2, false, false, 0}, {60.0, false, false, 0}};
  for (const auto& step : steps) {
    At(step.seconds);
    SCOPED_TRACE(step.seconds);
    EXPECT_EQ(world.GetActiveScene().GetName(), Loading::kGameScene);
    ASSERT_NE(Loading::ins, nullptr) << "kept across the load of the game scene";
    EXPECT_EQ(disclaimer->IsActiveSelf(), step.disclaimer);
    EXPECT_EQ(panel->IsActiveSelf(), step.loading);
    EXPECT_EQ(Flag(), step.flag);
  }
}

TEST_F(LoadingTest, AResumeLongAfterwardsAdvancesOnePhasePerFrame) {
  Make();
  At(0.0);
  // The jump covers both lifetimes, 2 s and 3 s, yet ends only the disclaimer; the panel then
  // counts from 100, which puts its end at 103.
  At(100.0);
  EXPECT_FALSE(disclaimer->IsActiveSelf());
  EXPECT_TRUE(panel->IsActiveSelf()) << "the loading panel's time starts when it shows";
  At(103.5);
  EXPECT_FALSE(panel->IsActiveSelf());
}

TEST_F(LoadingTest, TheMapSetUpMovesOnlyTheDisclaimerOn) {
  Loading& loading = Make();
  At(0.0);
  // The time is set without running a frame, so only the direct call can change the panels.
  now = start + std::chrono::seconds(3);
  loading.CheckStartLoading();
  EXPECT_FALSE(disclaimer->IsActiveSelf());
  EXPECT_TRUE(panel->IsActiveSelf());
  // Shown at 3 s, the panel is past its 3 s lifetime by now, but this call leaves closing it to a
  // frame.
  now = start + std::chrono::seconds(10);
  loading.CheckStartLoading();
  EXPECT_TRUE(panel->IsActiveSelf());
}

// Within a run the flag says a loading object is already kept (a launch clears what an earlier
// run left in the store).
TEST_F(LoadingTest, AFlagSetEarlierInTheRunLetsTheGameSceneReplaceIt) {
  world.GetSystem<platform::Storage>()->GetPreferences().SetInt(base::keys::kCreateLoading, 1);
  Make();
  At(0.0);
  At(0.1);
  EXPECT_EQ(world.GetActiveScene().GetName(), Loading::kGameScene);
  EXPECT_EQ(Loading::ins, nullptr);
}

TEST_F(LoadingTest, QuittingClearsTheFlag) {
  Make();
  At(0.0);
  world.Quit();
  EXPECT_EQ(Flag(), 0);
}

TEST_F(LoadingTest, ATipOfTheListIsShown) {
  const std::vector<std::vector<std::string>> lists = {{"only"}, {"a", "b", "c"}};
  for (const auto& tips : lists) {
    Make(tips);
    At(0.0);
    EXPECT_NE(std::find(tips.begin(), tips.end(), tip->GetText()), tips.end()) << tip->GetText();
    // The object outlives scene loads, so it is destroyed here, and a frame run, before the next
    // list makes its own.
    world.Destroy(Loading::ins->GetGameObject());
    world.Step(kFrame);
  }
}

}  // namespace
}  // namespace shell
