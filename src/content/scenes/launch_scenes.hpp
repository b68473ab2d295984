#pragma once
// The scenes before the game: the splash, with the game's title over a dusk sky and a city
// skyline, and "Loading", with a tip, the disclaimer panel and the loading panel and its bar.

namespace platform {
class World;
}  // namespace platform

namespace content {

/// Name the splash is registered under; the game starts there.
inline constexpr const char* kSplashSceneName = "Splash";
/// Name of the loading scene.
inline constexpr const char* kLoadingSceneName = "Loading";
/// Seconds the disclaimer panel stays.
inline constexpr float kDisclaimerSeconds = 2.0f;
/// Seconds the loading panel stays.
inline constexpr float kLoadingSeconds = 3.0f;

/// Registers the splash and the loading scene.
void RegisterLaunchScenes(platform::World& world);

}  // namespace content
