#pragma once
// "Shop": the trap bar, the purchase prompt, the shop window and the map list over a plain
// backdrop, with a timed tour that shows each in turn (for looking at them, and for screenshots):
// the bar at 0 s, the prompt of a locked trap at 0.5 s, the shop's three pages at 1, 1.5 and 2 s,
// the map list at 2.5 s.

namespace platform {
class World;
}

namespace content::ui {

/// Name the scene is registered under.
inline constexpr const char* kShopSceneName = "Shop";

/// Registers the scene.
void RegisterShopScene(platform::World& world);

}  // namespace content::ui
