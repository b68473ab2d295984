/*
 * Checks the purchase flow that the trap bar, the shop and the map list share, from picking locked
 * goods to paying for them. The same table of paths runs through most tests, each with a fresh
 * game, so a rule has to hold wherever the player starts. The tests compare four places that must
 * agree: the gold, the shop's answer, the save file and the card's lock. They also cover a refused
 * payment, a failed save and a process killed in the middle of a purchase.
 */
#include "progress/purchase_offer.hpp"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "platform/core/child_index.hpp"
#include "support/log_capture.hpp"
#include "support/shop_fixture.hpp"

namespace progress {
namespace {

using test_support::ShopGame;

// A null object counts as not shown, so a wrong child path fails an expectation instead of
// crashing. Only the object's own flag is read, not its parents'.
bool Shown(const platform::GameObject* object) { return object != nullptr && object->IsActiveSelf(); }

/// The shop's window is up on its gold page.
bool GoldPageShown(const ShopGame& game) {
  // Both the window and the page are checked, because the page's own flag says nothing about
  // whether its window is open.
  const platform::GameObject& shop = game.shop.GetGameObject();
  return Shown(shop.GetChild(0)) && Shown(platform::ChildAt(shop, {0, 0, 2}));
}

/// One way the player picks trap (1, 0) or map 1: the pick, and the price, the shop's answer,
/// the save file and the shop card's lock (which a grant hides) of what it offers.
struct PurchasePath {
  const char* what;
  std::function<void(ShopGame&)> pick;
  std::function<int(ShopGame&)> price;
  std::function<Usability(ShopGame&)> usability;
  std::function<std::string(ShopGame&)> saved;
  std::function<platform::GameObject*(ShopGame&)> shopLock;
};

// The three trap or map getters are shared between paths, since the bar and the shop offer the
// same trap, and the shop and the list the same map. Each one takes the game as an argument, so
// one table serves any number of games.
std::vector<PurchasePath> Paths() {
  const auto trapPrice = [](ShopGame& g) { return g.shop._Traps[1].price[0]; };
  const auto trapUse = [](ShopGame& g) { return g.shop.TrapCanUse(1, 0); };
  const auto trapFile = [](ShopGame& g) { return g.SavedTraps(); };
  const auto trapLock = [](ShopGame& g) { return g.shop._Traps[1].locked[0]; };
  const auto mapPrice = [](ShopGame& g) { return g.shop._Maps[1].price; };
  const auto mapUse = [](ShopGame& g) { return g.shop.MapOwned(1); };
  const auto mapFile = [](ShopGame& g) { return g.SavedMaps(); };
  const auto mapLock = [](ShopGame& g) { return g.shop._Maps[1].locked; };
  return {
      {"bar trap", [](ShopGame& g) { g.bar.Select(1, 0); }, trapPrice, trapUse, trapFile, trapLock},
      {"shop trap", [](ShopGame& g) { g.shop.ChooseTrap(1, 0); }, trapPrice, trapUse, trapFile, trapLock},
      {"shop map", [](ShopGame& g) { g.shop.ChooseMap(1); }, mapPrice, mapUse, mapFile, mapLock},
      {"list map",
       [](ShopGame& g) {
         g.maps.Open();
         g.maps.Select(1);
       },
       mapPrice, mapUse, mapFile, mapLock},
  };
}

TEST(PurchaseOfferTest, APurchaseTheWalletRefusesGrantsNothingOnAnyPath) {
  for (const PurchasePath& path : Paths()) {
    SCOPED_TRACE(path.what);
    ShopGame game;
    const int price = path.price(game);
    // Gold equal to the price is enough to get the buying prompt, which the title check below
    // confirms.
    game.SetGold(price);
    path.pick(game);
    ASSERT_EQ(game.PromptText(0), Popup::BuyTitle());
    const std::string before = path.saved(game);
    // One coin short now, so the payment has to be checked again at the click and not only when
    // the prompt was built.
    game.SetGold(price - 1);  // spent elsewhere while the prompt was up
    ShopGame::Click(game.popup._Buttons[0]);
    EXPECT_EQ(game.Gold(), price - 1);
    EXPECT_EQ(path.usability(game), Usability::kLocked);
    EXPECT_EQ(path.saved(game), before);
    EXPECT_TRUE(Shown(path.shopLock(game)));
    // The trap must not have been put on the bar as a side effect of the refused purchase.
    EXPECT_FALSE(game.bar._UI[1].active[0]);
    EXPECT_FALSE(game.popup.IsShown());
  }
}

TEST(PurchaseOfferTest, EveryPathGrantsAndSavesWhatTheWalletPaysFor) {
  for (const PurchasePath& path : Paths()) {
    SCOPED_TRACE(path.what);
    ShopGame game;
    const int price = path.price(game);
    // The extra 7 shows that exactly the price is taken: the balance must end at 7, not at 0.
    game.SetGold(price + 7);
    path.pick(game);
    const std::string before = path.saved(game);
    ShopGame::Click(game.popup._Buttons[0]);
    EXPECT_EQ(game.Gold(), 7);
    EXPECT_EQ(path.usability(game), Usability::kOwned);
    EXPECT_NE(path.saved(game), before);
    EXPECT_FALSE(Shown(path.shopLock(game)));
  }
}

TEST(PurchaseOfferTest, TheGrantIsSavedBeforeTheCallersActionRuns) {
  const struct {
    const char* what;
    Goods goods;
    std::function<bool(const nlohmann::json&)> granted;
    bool maps;
  } cases[] = {
      {"trap", Goods::Trap(1, 0),
       [](const nlohmann::json& j) { return j["Items"][1]["owned"][0] == true && j["Items"][1]["remaining"][0] == 0; },
       false},
      {"map", Goods::Map(1), [](const nlohmann::json& j) { return j["Items"][1]["owned"] == true; }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ShopGame game;
    game.SetGold(10000);
    int runs = 0;
    bool savedFirst = false;
    // The callback reads the file from inside the purchase, so the flag is true only if the grant
    // was already saved by then. Parsing the file after the click would not show the order.
    OfferPurchase(c.goods, {.bought =
                                [&] {
                                  ++runs;
                                  const std::string file = c.maps ? game.SavedMaps() : game.SavedTraps();
                                  savedFirst = c.granted(nlohmann::json::parse(file));
                                },
                            .trial = [] {}});
    EXPECT_EQ(runs, 0) << "nothing is bought before the prompt's button";
    ShopGame::Click(game.popup._Buttons[0]);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(savedFirst);
  }
}

// Each case plays a purchase in a child process that is killed at a chosen moment, then opens the
// same folder again in the parent. The goods must be there or the gold untouched. Having both is
// accepted, which is what a kill between saving the grant and taking the gold leaves behind.
TEST(PurchaseOfferTest, AKillAtAnyMomentOfAPurchaseLeavesTheGoldOrTheGoods) {
  const struct {
    const char* what;
    const char* stage;  // the file write the kill comes at; none: as soon as the press returns
  } moments[] = {
      {"as the first file after the press is renamed into place", "before-rename"},
      {"just after that file is in place", "after-rename"},
      {"as the first preference after the press (the gold) is committed", "before-commit"},
      {"just after that preference is committed", "after-commit"},
      {"as soon as the press returns", nullptr},
  };
  for (const PurchasePath& path : Paths()) {
    for (const auto& moment : moments) {
      SCOPED_TRACE(std::string(path.what) + ", killed " + moment.what);
      const test_support::TempFolder kept;
      int price = 0;
      {
        // This game lives in its own scope, so it is destroyed before the fork and the child opens
        // the folder afresh.
        ShopGame game(test_support::TinyShop(), kept.Path());
        price = path.price(game);
        game.SetGold(price + 7);
      }
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        // No test macros in here: play, then die without closing anything.
        ShopGame game(test_support::TinyShop(), kept.Path());
        path.pick(game);
        if (moment.stage != nullptr) {
          // Installed after the pick, so only writes caused by the press can trigger the kill. The
          // stage is captured as a string of its own, and SIGKILL can't be caught, so no
          // destructor or pending write gets to tidy up.
          platform::DataFolder::SetFaultHookForTests([stage = std::string(moment.stage)](std::string_view reached) {
            if (reached == stage) kill(getpid(), SIGKILL);
          });
        }
        ShopGame::Click(game.popup._Buttons[0]);
        if (moment.stage == nullptr) kill(getpid(), SIGKILL);
        game.Step();
        // Reached only when the hook never fired. A normal exit is not a signal, so the parent's
        // check on the status then fails.
        _exit(3);
      }
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the kill never came";
      ShopGame after(test_support::TinyShop(), kept.Path());
      const bool owned = path.usability(after) == Usability::kOwned;
      // Owned with the price gone passes, and so does owned with all the gold left. The failing
      // mix is locked goods with less than price + 7.
      EXPECT_TRUE(owned || after.Gold() == price + 7) << "the gold left, the goods never came";
      // Rules out a partly taken price: the balance is either untouched or short by exactly the
      // price.
      EXPECT_TRUE(after.Gold() == price + 7 || after.Gold() == 7) << after.Gold();
    }
  }
}

// The gold covers the price on every path, so the failed save is the only thing that can stop the
// purchase. The grant must then be undone in memory too, as the lock and the shop's answer show.
TEST(PurchaseOfferTest, AGrantThatCannotBeSavedTakesNoGoldAndIsNotBought) {
  for (const PurchasePath& path : Paths()) {
    SCOPED_TRACE(path.what);
    const test_support::LogCapture log;
    ShopGame game;
    const int price = path.price(game);
    game.SetGold(price + 7);
    path.pick(game);
    // A folder where the writes' temporary files go makes every save of the shop fail.
    for (const char* name : {"Shop.json.tmp", "Shop Maps.json.tmp"}) std::filesystem::create_directory(game.temp / name);
    ShopGame::Click(game.popup._Buttons[0]);
    game.Step();
    EXPECT_EQ(game.Gold(), price + 7);
    EXPECT_EQ(path.usability(game), Usability::kLocked);
    EXPECT_TRUE(Shown(path.shopLock(game)));
    EXPECT_FALSE(game.bar._UI[1].active[0]);
    EXPECT_FALSE(log.Errors().empty());
  }
}

TEST(PurchaseOfferTest, TheShortfallOpensTheGoldPageBeforeTheCallersStep) {
  ShopGame game;
  game.SetGold(0);
  bool goldPageFirst = false;
  bool bought = false;
  OfferPurchase(Goods::Map(1), {.bought = [&] { bought = true; },
                                .trial = [] {},
                                .shortfall = [&] { goldPageFirst = GoldPageShown(game); }});
  EXPECT_EQ(game.PromptText(0), Popup::ShortTitle());
  EXPECT_FALSE(GoldPageShown(game));
  ShopGame::Click(game.popup._Buttons[0]);
  EXPECT_TRUE(goldPageFirst);
  EXPECT_FALSE(bought);
  EXPECT_EQ(game.shop.MapOwned(1), Usability::kLocked);
}

}  // namespace
}  // namespace progress
