#pragma once
// "Game": the city of every map with the home screen over map 0, and the one canvas of the game:
// the home buttons, the level's percentage and buttons, the trap bar, the result panel, the gold
// counter, the shop, the purchase prompt, the map list and the settings, missions, achievements
// and rate panels, with every controller of the game wired to them, and the traps of the builder
// table, each on the slot the shop's data gives its name.

namespace platform {
class World;
}  // namespace platform

namespace content {

/// Name the scene is registered under (the loading scene loads it by this name).
inline constexpr const char* kGameSceneName = "Game";

/// Registers the scene, built from the game's data files.
void RegisterGameScene(platform::World& world);

}  // namespace content
