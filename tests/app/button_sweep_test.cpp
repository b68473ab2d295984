// Every button the player can see, on every screen, clicked through the pointer: the press must
// reach the button (nothing lies over it), must not reach the city, and must change something
// the player can notice, unless the game's rules say that a press there and then does nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "support/screen_tour.hpp"

namespace {

using test_support::GameScreens;
using test_support::Path;
using test_support::Screen;

/// A press that the game's rules make do nothing, and why.
struct NoOp {
  std::string screen;
  std::string button;
  std::string why;
};

const std::vector<NoOp>& NoOps() {
  static const std::vector<NoOp> noOps = [] {
    using test_support::kShopPages;
    std::vector<NoOp> all = {
        {"level", test_support::FamilyTab(0), "the tab of the open family changes nothing"},
        {"level", test_support::FamilyTab(0) + "/Traps/Nuclear", "the armed trap stays armed"},
        {"shop, page Traps", test_support::ShopFamilyTab(0), "the open family stays open"},
        {"shop, page Traps", Path(kShopPages, "Traps/Panels/Bombs/Nuclear"), "an owned trap's card does nothing"},
        {"shop, page Maps", Path(kShopPages, "Maps/Downtown"), "an owned map's card does nothing"},
    };
    for (int page = 0; page < 3; ++page) {
      const std::string& name = test_support::kPageNames[static_cast<std::size_t>(page)];
      all.push_back({"shop, page " + name, test_support::ShopTab(page), "the open page stays open"});
    }
    for (int type = 1; type < 5; ++type) {
      const std::string& name = test_support::kFamilyNames[static_cast<std::size_t>(type)];
      all.push_back({"shop, family " + name, test_support::ShopFamilyTab(type), "the open family stays open"});
    }
    return all;
  }();
  return noOps;
}

/// The path of `object` by names alone, as Scene::Find takes it.
std::string NamePath(const platform::GameObject& object) {
  return object.GetParent() != nullptr ? NamePath(*object.GetParent()) + "/" + object.GetName() : object.GetName();
}

/// The first thing seen differently after than before, or nothing.
std::string Difference(const std::map<std::string, std::string>& before, const std::map<std::string, std::string>& after) {
  for (const auto& [what, state] : after) {
    const auto was = before.find(what);
    if (was == before.end()) return what + " appeared: " + state;
    if (was->second != state) return what + ": " + was->second + " -> " + state;
  }
  return before.size() != after.size() ? "something went away" : "";
}

const NoOp* FindNoOp(const std::string& screen, const std::string& button) {
  const auto found = std::find_if(NoOps().begin(), NoOps().end(),
                                  [&](const NoOp& n) { return n.screen == screen && n.button == button; });
  return found != NoOps().end() ? &*found : nullptr;
}

class ButtonSweepTest : public ::testing::Test {
 protected:
  /// Sweeps the buttons of the screens named, in order, in the one game.
  void Sweep(const std::vector<std::string>& names) {
    const std::vector<Screen> screens = test_support::AllScreens();
    for (const std::string& name : names) {
      const auto screen = std::find_if(screens.begin(), screens.end(), [&](const Screen& s) { return s.name == name; });
      ASSERT_NE(screen, screens.end()) << name;
      SweepScreen(*screen);
    }
  }

  void SweepScreen(const Screen& screen) {
    Visit(screen);
    const std::vector<platform::Button*> buttons = ButtonsOf(screen);
    EXPECT_FALSE(buttons.empty()) << "no button shown on " << screen.name;
    for (const NoOp& noOp : NoOps()) {
      const bool met = std::any_of(buttons.begin(), buttons.end(), [&](const platform::Button* b) {
        return NamePath(b->GetGameObject()) == noOp.button;
      });
      EXPECT_TRUE(noOp.screen != screen.name || met) << noOp.button << " is not on " << screen.name;
    }
    for (platform::Button* button : buttons) {
      const std::string path = NamePath(button->GetGameObject());
      SCOPED_TRACE(screen.name + ": " + path);
      Visit(screen);
      if (!button->IsActiveAndEnabled()) {
        ADD_FAILURE() << "not shown on a second visit";
        continue;
      }
      const auto before = g.Observe();
      const auto screenBefore = g.Observe(screen.roots);
      const std::size_t uses = g.TrapUses();
      if (!g.Click(*button)) continue;
      EXPECT_EQ(g.TrapUses(), uses) << "the click also reached the city and fired a trap";
      if (const NoOp* noOp = FindNoOp(screen.name, path)) {
        // Only the screen itself is looked at: the city behind it lives on.
        EXPECT_EQ(Difference(screenBefore, g.Observe(screen.roots)), "")
            << "expected to do nothing (" << noOp->why << "), yet it did something";
      } else {
        EXPECT_NE(Difference(before, g.Observe()), "") << "a dead button: its click changed nothing";
      }
    }
  }

  void Visit(const Screen& screen) {
    test_support::Restore(g, screen.inLevel);
    screen.open(g);
  }

  /// The buttons shown under the screen's roots.
  std::vector<platform::Button*> ButtonsOf(const Screen& screen) {
    std::vector<platform::Button*> buttons;
    for (platform::Button* button : g.ShownButtons()) {
      const std::string path = NamePath(button->GetGameObject());
      for (const std::string& root : screen.roots) {
        if (path.rfind(root + "/", 0) == 0) buttons.push_back(button);
      }
    }
    return buttons;
  }

  GameScreens g;
};

TEST_F(ButtonSweepTest, HomeAndLevel) {
  Sweep({"home", "level", "level with the bar folded", "level, family Air", "level, family Disasters",
         "level, family Monsters", "level, family Cosmos"});
}

TEST_F(ButtonSweepTest, ResultPanelAndMapList) { Sweep({"result panel", "map list", "map list in a level"}); }

TEST_F(ButtonSweepTest, Shop) {
  Sweep({"shop, page Traps", "shop, page Maps", "shop, page Gold", "shop, family Air", "shop, family Disasters",
         "shop, family Monsters", "shop, family Cosmos"});
}

TEST_F(ButtonSweepTest, PromptsAndRatePrompt) { Sweep({"purchase prompt", "shortfall prompt", "rate prompt"}); }

TEST_F(ButtonSweepTest, MissionsAchievementsAndSettings) {
  Sweep({"missions", "missions, all reached", "achievements", "settings", "settings in a level"});
}

TEST_F(ButtonSweepTest, AdPanels) { Sweep({"rewarded video", "privacy form", "app-open advertisement", "interstitial"}); }

}  // namespace
