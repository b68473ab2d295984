/*
 * Runs the launcher in a small world, in quarter-second frames, and checks when the splash gives
 * way to the loading scene. The fixture starts the services bridge before it loads the splash,
 * whose builder creates a launcher on each load. The tests then move the world to points on its
 * clock and read the active scene's name, the bridge's ad flag and the launcher's static instance.
 */
#include "shell/game_loader_start.hpp"

#include <gtest/gtest.h>

#include "base/pref_keys.hpp"
#include "platform/core/world.hpp"
#include "platform/files/storage.hpp"
#include "platform/services/ad_service.hpp"
#include "services/tavro_bridge.hpp"
#include "support/temp_folder.hpp"

namespace shell {
namespace {

constexpr float kFrame = 0.25f;

// A splash scene holding the launcher, a loading scene, and the services bridge with its ads.
class GameLoaderStartTest : public ::testing::Test {
 protected:
  GameLoaderStartTest() {
    world.AddSystem<platform::Storage>(platform::Preferences::Open(temp / "prefs.db"), platform::DataFolder(temp.Path()));
    ads = &world.AddSystem<platform::AdService>(world.GetClock());
    // A returning player: the very first launch shows no app-open advertisement.
    world.GetSystem<platform::Storage>()->GetPreferences().SetInt(base::keys::kLoginCount, 1);
    world.RegisterScene("Splash", {{[](platform::Scene& scene) {
                          scene.CreateObject("Game Loader").AddComponent<GameLoaderStart>();
                        }}});
    world.RegisterScene(GameLoaderStart::kLoadingScene, {});
    world.GetActiveScene().CreateObject("Services").AddComponent<services::TavroBridge>();
    world.Step(kFrame);  // the bridge starts, and stays across loads
    world.LoadScene("Splash");
  }
  // Takes a time on the world's clock, not a duration, and stops on the first frame at or past it;
  // a time already reached runs no frame.
  void StepTo(double seconds) {
    while (world.GetClock().GetTime() < seconds) world.Step(kFrame);
  }
  [[nodiscard]] std::string SceneName() { return world.GetActiveScene().GetName(); }

  test_support::TempFolder temp;
  platform::World world;
  platform::AdService* ads = nullptr;
};

TEST_F(GameLoaderStartTest, TheSplashShowsEightSecondsThenTheLoadingSceneAndTheStartUpAd) {
  // One frame has run before the splash is asked for, so at 8.0 it has been up for less than eight
  // seconds; 9.5 then leaves six frames for the switch.
  const struct {
    double seconds;
    const char* scene;
    bool adShown;
  } steps[] = {{1.0, "Splash", false}, {8.0, "Splash", false}, {9.5, GameLoaderStart::kLoadingScene, true}};
  for (const auto& step : steps) {
    StepTo(step.seconds);
    EXPECT_EQ(SceneName(), step.scene) << step.seconds;
    EXPECT_EQ(services::TavroBridge::instance->isAppOpenAdsShowOnStartUp, step.adShown) << step.seconds;
  }
  ASSERT_NE(GameLoaderStart::instance, nullptr) << "the launcher outlives the splash";
}

TEST_F(GameLoaderStartTest, ASplashLoadedAgainDoesNotStartASecondLaunch) {
  StepTo(9.5);
  GameLoaderStart* first = GameLoaderStart::instance;
  world.LoadScene("Splash");
  StepTo(12.0);
  EXPECT_EQ(GameLoaderStart::instance, first);
  EXPECT_EQ(world.GetActiveScene().FindRoot("Game Loader"), nullptr) << "the second launcher removed its object";
  // More than twenty seconds after the reload, over twice the splash's wait, a second launch would
  // have had time to leave.
  StepTo(30.0);
  EXPECT_EQ(SceneName(), "Splash") << "no second trip to the loading scene";
}

}  // namespace
}  // namespace shell
