#pragma once
// Playing the game through the pointer, as the self-running sessions (the demo, the tour of the
// traps) do: presses where the screen shows a thing, advertisements closed as a player closes
// them, and the loading panels waited out.

#include "platform/core/math.hpp"
#include "platform/core/sequence.hpp"

#include <vector>

namespace city {
class BuildingControl;
}  // namespace city

namespace platform {
class Behaviour;
class World;
}  // namespace platform

namespace traps {
class TrapFrame;
}  // namespace traps

namespace content {

/// Whether the loading panels still cover the game.
[[nodiscard]] bool LoadingPanelsUp();
/// Presses and releases the pointer at screen pixel `pixel`.
void PressAt(platform::World& world, platform::Vec2 pixel);
/// Presses the close control of the advertisement on screen.
void PressAdClose(platform::World& world);
/// Closes an interstitial or app-open advertisement on screen; nothing when there is none.
platform::Sequence CloseAdvertisement(platform::World& world);
/// Arms `trap` as a player does: its family's tab, then its button, each pressed once any
/// advertisement is closed and followed by `look` seconds; `owner` runs the waits.
platform::Sequence ArmTrap(platform::Behaviour& owner, const traps::TrapFrame& trap, double look);
/// Makes every trap of `traps` the player's for a self-running session (its own data folder
/// keeps the grants) and refreshes the bar; the first trap that could not be granted, or null.
[[nodiscard]] const traps::TrapFrame* UnlockForSession(const std::vector<traps::TrapFrame*>& traps);
/// Goes from the home screen into the level through its play button, once any advertisement
/// is closed, and waits for the map to settle; nothing when the home screen is not up.
platform::Sequence EnterLevel(platform::Behaviour& owner);
/// The buildings of the map in play.
[[nodiscard]] const std::vector<city::BuildingControl*>& BuildingsInPlay();
/// The index of the building of the map in play that is the `rank`-th nearest to the main camera
/// (0 the nearest: the front of the city, in full view).
[[nodiscard]] int NearBuilding(platform::World& world, int rank);
/// The screen point of building `index` (wrapping) of the map in play, `height` up from its foot.
[[nodiscard]] platform::Vec2 BuildingPoint(platform::World& world, int index, float height);
/// The screen point of the middle of building `index`'s (wrapping) roof, as it stands intact.
[[nodiscard]] platform::Vec2 RoofPoint(platform::World& world, int index);

}  // namespace content
