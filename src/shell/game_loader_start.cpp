/*
 * Runs the launch as a chain of sequences: OnStart claims `instance`, ToMenuSceneGame waits out
 * the splash, and SplashToLoading loads the next scene before asking for the advertisement. The
 * LoadScene methods only start LoadAsync and return without waiting for it.
 */
#include "shell/game_loader_start.hpp"

#include <string>

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "services/tavro_bridge.hpp"

namespace shell {

void GameLoaderStart::OnStart() {
  if (instance != nullptr && instance != this) {
    GetWorld().Destroy(GetGameObject());
    return;
  }
  instance = this;
  platform::GameObject* root = &GetGameObject();
  while (root->GetParent() != nullptr) root = root->GetParent();
  // The launch goes on after the splash scene is replaced, so the object running it has to outlive
  // that scene, root and all.
  GetWorld().KeepAcrossLoads(*root);
  StartSequence(ToMenuSceneGame());
}

void GameLoaderStart::OnDestroy() {
  // A second launcher being destroyed must leave the first one's pointer alone.
  if (instance == this) instance = nullptr;
}

platform::Sequence GameLoaderStart::ToMenuSceneGame() {
  co_await platform::Wait(kSplashSeconds);
  co_await StartSequence(SplashToLoading());
}

platform::Sequence GameLoaderStart::SplashToLoading() {
  co_await StartSequence(LoadAsync(kLoadingScene));
  if (services::TavroBridge::instance != nullptr) services::TavroBridge::instance->ShowAdsOnStartUp();
}

platform::Sequence GameLoaderStart::LoadingToMenu() { co_await StartSequence(LoadAsync(kGamePlayScene)); }

void GameLoaderStart::LoadScene(std::string_view sceneName) { StartSequence(LoadAsync(std::string(sceneName))); }

void GameLoaderStart::LoadSceneLoading() { LoadScene(kLoadingScene); }

void GameLoaderStart::LoadSceneMenu() { LoadScene(kMenuScene); }

// The name is taken by value because a sequence can outlive its caller's string. A null load ends
// it at once.
platform::Sequence GameLoaderStart::LoadAsync(std::string sceneName) {
  const std::shared_ptr<const platform::SceneLoad> load = GetWorld().LoadSceneAsync(sceneName);
  while (load != nullptr && !load->IsDone()) co_await platform::NextFrame();
}

}  // namespace shell
