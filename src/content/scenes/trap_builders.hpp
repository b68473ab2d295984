#pragma once
// The traps of the game scene, one line each in the builder table. Each trap is built from its
// record in the trap tuning data, has its designer values filled, and takes the slot that the
// shop's data gives its name. A trap without a slot, two traps on one slot or a bad value stop the
// start-up with one line naming the file, the trap and the field.

#include <span>
#include <string_view>

#include "content/trap_tuning.hpp"

namespace platform {
class Scene;
}  // namespace platform

namespace traps {
class TrapFrame;
}  // namespace traps

namespace content {

struct ShopSettings;

/// Builds one trap's objects and controller into a scene, reading what only it needs from its record.
using TrapBuilder = traps::TrapFrame& (*)(platform::Scene& scene, TrapTuning& tuning);

/// One line of the builder table: the trap's controller name and its builder.
struct TrapBuild {
  /// The controller's class name, as the shop and the tuning data name it.
  std::string_view name;
  /// Makes the trap.
  TrapBuilder build;
};

/// Every trap the game has so far.
std::span<const TrapBuild> TrapBuilds();

// The builders, each in its trap's own file (nuclear_bomb_builder.cpp, ...).

/// The nuclear bomb: the bomb that falls from above the tapped point, its mass and blast effect
/// from its record.
traps::TrapFrame& BuildNuclearBomb(platform::Scene& scene, TrapTuning& tuning);
/// The plane crash: its pool of planes flown from just before the camera into the tapped
/// building, and its home-screen crashes; its record gives the pool, the plane model, the flight
/// speed, the home target and the planes' own values.
traps::TrapFrame& BuildPlaneCrash(platform::Scene& scene, TrapTuning& tuning);
/// The meteor: the large meteor sized by its carried blast, its strike effect, and its hit
/// layers from its record.
traps::TrapFrame& BuildMeteorsControl(platform::Scene& scene, TrapTuning& tuning);
/// The meteor rain: its parent meteor, its strike effect and the size of its pool of children
/// from its record.
traps::TrapFrame& BuildMeteorsRain(platform::Scene& scene, TrapTuning& tuning);
/// The lightning: its bolt and the flash over the view.
traps::TrapFrame& BuildLightningControl(platform::Scene& scene, TrapTuning& tuning);
/// The earthquake: its effect over the box its blasts go off in.
traps::TrapFrame& BuildEarthQuake(platform::Scene& scene, TrapTuning& tuning);

/// Builds the traps of `builds` into `scene`, each tuned from `tuning` and placed on its slot in
/// `shop`; the bar must be in the scene already (a trap registers with it when created).
void BuildTraps(platform::Scene& scene, const ShopSettings& shop, const TrapTuningFile& tuning,
                std::span<const TrapBuild> builds = TrapBuilds());

}  // namespace content
