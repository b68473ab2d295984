#pragma once
// The launch: the splash scene shows for a while, then the loading scene takes over and the
// start-up advertisement is asked for. Runs once per process, whatever reloads the splash.

#include <string_view>

#include "platform/core/behaviour.hpp"
#include "platform/core/sequence.hpp"

namespace shell {

class GameLoaderStart final : public platform::Copyable<GameLoaderStart, platform::Behaviour> {
 public:
  /// Seconds the splash shows before the loading scene is loaded.
  static constexpr double kSplashSeconds = 8.0;
  /// The scene that follows the splash.
  static constexpr const char* kLoadingScene = "Loading";
  /// The scene LoadSceneMenu loads.
  static constexpr const char* kMenuScene = "Menu";
  /// The scene LoadingToMenu loads.
  static constexpr const char* kGamePlayScene = "GamePlay";

  /// The live launcher; null before the first one starts and after it is freed.
  static inline GameLoaderStart* instance = nullptr;

  /// Waits out the splash, then runs SplashToLoading to its end.
  platform::Sequence ToMenuSceneGame();
  /// Loads the loading scene in the background, then asks for the start-up advertisement.
  platform::Sequence SplashToLoading();
  /// Loads the "GamePlay" scene in the background.
  platform::Sequence LoadingToMenu();
  /// Starts loading `sceneName` in the background.
  void LoadScene(std::string_view sceneName);
  /// Starts loading the loading scene in the background.
  void LoadSceneLoading();
  /// Starts loading the "Menu" scene in the background.
  void LoadSceneMenu();
  /// Nothing: kept for UI bindings.
  void MenuScene() {}

 protected:
  /// A second launcher removes its object; the first keeps its object and starts the launch.
  void OnStart() override;
  /// Clears `instance` when it points here.
  void OnDestroy() override;

 private:
  /// Loads `sceneName` in the background and ends when the new scene is in.
  platform::Sequence LoadAsync(std::string sceneName);
};

}  // namespace shell
