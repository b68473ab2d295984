/*
 * Tests the gold counter: changes to the balance are stored in the preferences at once, while
 * coins and label catch up over later frames. GoldFX takes one of two coin slots, which spreads,
 * waits, flies and becomes free again, and the caller's event runs once the burst is over.
 * Spending and in-level credits run their event without waiting for a frame. World::Step with a
 * fixed frame time drives the animation, so the expected values are counted in frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "base/pref_keys.hpp"
#include "content/ui/money_counter.hpp"
#include "content/ui/panel_data.hpp"
#include "content/ui/panel_kit.hpp"
#include "platform/core/world.hpp"
#include "platform/files/storage.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/text.hpp"
#include "progress/money_fx.hpp"
#include "support/temp_folder.hpp"

namespace progress {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// A wallet of two slots of `coins` coins on a canvas, at a fixed frame time.
class WalletTest : public ::testing::Test {
 protected:
  // The storage and the 100 gold are in place before the counter is built and first stepped, so
  // the label starts from 100.
  explicit WalletTest(int coins = 20) {
    world.AddSystem<platform::Storage>(platform::Preferences::Open(temp / "prefs.db"), platform::DataFolder(temp.Path()));
    Prefs().SetInt(base::keys::kGold, 100);
    canvas.AddComponent<platform::Canvas>(content::ui::kReference);
    content::ui::PanelData data;
    data.moneySlots = 2;
    data.coinsPerSlot = coins;
    money = &content::ui::BuildMoneyCounter(canvas, data);
    world.Step(kDt);
  }
  platform::Preferences& Prefs() { return world.GetSystem<platform::Storage>()->GetPreferences(); }
  int Shown(std::size_t slot) const {
    int shown = 0;
    for (const platform::GameObject* coin : money->goldImage[slot].goldImage) shown += coin->IsActiveSelf() ? 1 : 0;
    return shown;
  }
  platform::Event<> Counting(int& calls) {
    platform::Event<> ev;
    ev.AddListener([&calls] { ++calls; });
    return ev;
  }

  test_support::TempFolder temp;
  platform::World world;
  platform::GameObject& canvas = world.GetActiveScene().CreateObject("Canvas");
  MoneyFX* money = nullptr;
};

TEST_F(WalletTest, ACreditBurstsOutSettlesWaitsAndFliesToTheCounter) {
  int done = 0;
  money->GoldFX({400.0f, 300.0f, 0.0f}, Counting(done), 50, 15);
  EXPECT_EQ(Prefs().GetInt(base::keys::kGold), 150);  // credited at once
  EXPECT_EQ(money->goldImage[0].step, CoinStep::kSpreading);

  // The label covers a fifth of the way each frame; one coin pops per frame (0.01 s < one frame).
  std::vector<int> labels;
  std::vector<int> shown;
  for (int frame = 0; frame < 15; ++frame) {
    world.Step(kDt);
    labels.push_back(std::stoi(money->goldText->GetText()));
    shown.push_back(Shown(0));
  }
  // From 100 towards 150: 50 / 5 gives 110, 40 / 5 gives 118, and 32 / 5 gives 124.4, shown as
  // 124.
  EXPECT_EQ(labels[0], 110);
  EXPECT_EQ(labels[1], 118);
  EXPECT_EQ(labels[2], 124);
  for (int frame = 0; frame < 15; ++frame) EXPECT_EQ(shown[static_cast<std::size_t>(frame)], frame + 1) << frame;

  // Spread, wait delayFly, then fly; the event waits for the fifteenth coin and runs once.
  int frames = 0;
  bool sawWaiting = false;
  // The limit of 600 frames, ten seconds, ends the loop if the slot never becomes free.
  while (money->goldImage[0].step != CoinStep::kFree && frames < 600) {
    EXPECT_EQ(done, 0);
    sawWaiting = sawWaiting || money->goldImage[0].step == CoinStep::kWaiting;
    world.Step(kDt);
    ++frames;
  }
  EXPECT_TRUE(sawWaiting);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Shown(0), 0);
  EXPECT_EQ(money->goldText->GetText(), "150");
}

TEST_F(WalletTest, FlightReleasesOneCoinEveryTwoFrames) {
  money->GoldFX({400.0f, 300.0f, 0.0f}, {}, 50, 15);
  while (money->goldImage[0].step != CoinStep::kFlying) world.Step(kDt);
  // 0.03 s between releases is two frames of 1/60 s.
  std::vector<int> released;
  for (int frame = 0; frame < 6; ++frame) {
    world.Step(kDt);
    released.push_back(money->goldImage[0].count);
  }
  // 0.03 s is 1.8 frames, so a coin can go only on the second frame: the count rises on frames 2,
  // 4 and 6.
  EXPECT_EQ(released, (std::vector<int>{0, 1, 1, 2, 2, 3}));
}

// A spend above the balance changes nothing and does not run its event, while a credit of 0 still
// runs it, so a caller that continues from the event is not left waiting. No frame is stepped
// before the events are counted.
TEST_F(WalletTest, SpendsAndCreditsFollowTheBalance) {
  const struct {
    const char* what;
    std::function<void(MoneyFX&, platform::Event<>)> act;
    int balance;
    int events;
  } cases[] = {
      {"spend within the balance", [](MoneyFX& m, platform::Event<> ev) { m.UseGold(ev, 60); }, 40, 1},
      {"spend beyond the balance", [](MoneyFX& m, platform::Event<> ev) { m.UseGold(ev, 200); }, 100, 0},
      {"credit in the level", [](MoneyFX& m, platform::Event<> ev) { m.IngameGetGold(ev, 25); }, 125, 1},
      {"credit of nothing", [](MoneyFX& m, platform::Event<> ev) { m.GoldFX({}, ev, 0, 15); }, 100, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Prefs().SetInt(base::keys::kGold, 100);
    int events = 0;
    c.act(*money, Counting(events));
    EXPECT_EQ(Prefs().GetInt(base::keys::kGold), c.balance);
    EXPECT_EQ(events, c.events);
    // CheckGold includes the exact balance: with 40 left, 40 is affordable and 41 is not.
    EXPECT_EQ(money->CheckGold(c.balance), true);
    EXPECT_EQ(money->CheckGold(c.balance + 1), false);
  }
}

// 2,147,483,600 + 500 would pass the largest int by 453, and signed overflow is undefined, so the
// balance stops at kMax. A stored -50 counts as 0, so a credit of 20 gives 20 and not -30.
TEST_F(WalletTest, ARewardOnAFullPurseStopsAtTheLargestBalanceAndABalanceBelowNothingIsNone) {
  constexpr int kMax = std::numeric_limits<int>::max();
  const struct {
    const char* what;
    int stored;
    std::function<void(MoneyFX&)> act;
    int balance;
  } cases[] = {
      {"a reward burst", 2'147'483'600, [](MoneyFX& m) { m.GoldFX({}, {}, 500, 15); }, kMax},
      {"a credit in the level", 2'147'483'600, [](MoneyFX& m) { m.IngameGetGold({}, 500); }, kMax},
      {"a credit on the largest balance", kMax, [](MoneyFX& m) { m.IngameGetGold({}, 1); }, kMax},
      {"a credit on a balance below nothing", -50, [](MoneyFX& m) { m.IngameGetGold({}, 20); }, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Prefs().SetInt(base::keys::kGold, c.stored);
    c.act(*money);
    EXPECT_EQ(Prefs().GetInt(base::keys::kGold), c.balance);
    EXPECT_TRUE(money->CheckGold(c.balance));
  }
}

TEST_F(WalletTest, TwoRewardsInOneFrameRunSideBySideAndAThirdStillContinues) {
  int done = 0;
  money->GoldFX({100.0f, 100.0f, 0.0f}, Counting(done), 10, 15);
  money->GoldFX({500.0f, 100.0f, 0.0f}, Counting(done), 10, 15);
  EXPECT_EQ(money->goldImage[0].step, CoinStep::kSpreading);
  EXPECT_EQ(money->goldImage[1].step, CoinStep::kSpreading);
  // No slot is free: the gold is credited without coins and its continuation runs now.
  money->GoldFX({300.0f, 100.0f, 0.0f}, Counting(done), 10, 15);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Prefs().GetInt(base::keys::kGold), 130);
  for (int frame = 0; frame < 600 && done < 3; ++frame) world.Step(kDt);
  EXPECT_EQ(done, 3);
}

// Rounding halves away from zero would give 13 for 12.5; 13.5 gives 14 either way.
TEST_F(WalletTest, TheCounterRoundsHalvesToEven) {
  for (const auto& [shown, text] : {std::pair{12.5f, "12"}, std::pair{13.5f, "14"}}) {
    // With no speed the counter stays on `shown` and only its label is redrawn.
    money->oldGold = shown;
    // The target sits slightly off the shown value, so the counter still has a distance to cover
    // and redraws its label.
    money->newGold = shown + 1e-3f;
    money->plusSpeedCoin = 0.0f;
    world.Step(kDt);
    EXPECT_EQ(money->goldText->GetText(), text);
  }
}

class SmallWalletTest : public WalletTest {
 protected:
  SmallWalletTest() : WalletTest(10) {}
};

// 15 coins are asked for but the slot holds 10, so limit is 10. At one coin per frame, 20 frames
// are more than enough to bring out all 10.
TEST_F(SmallWalletTest, ABurstIsCappedByTheCoinsOfASlot) {
  money->GoldFX({400.0f, 300.0f, 0.0f}, {}, 50, 15);
  EXPECT_EQ(money->goldImage[0].limit, 10);
  for (int frame = 0; frame < 20; ++frame) world.Step(kDt);
  EXPECT_EQ(Shown(0), 10);
}

}  // namespace
}  // namespace progress
