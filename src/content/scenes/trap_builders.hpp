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
/// The bomb run: its pool of bombers, each laying a stick of bombs around the tapped point; its
/// record gives the plane pool, the flight speed, the planes' own values, the bomb pool and the
/// release distances.
traps::TrapFrame& BuildDropBombs(platform::Scene& scene, TrapTuning& tuning);
/// The cluster bomber: its pool of bombers, each releasing a parent bomb above the tapped point
/// that splits into child bombs; its record gives the plane pool, the flight speed, the planes'
/// own values and the parent and child bomb pools.
traps::TrapFrame& BuildDropClusterBomb(platform::Scene& scene, TrapTuning& tuning);
/// The rockets: the pool of rockets fired from near the camera; its record gives the pool's size.
traps::TrapFrame& BuildRocketControl(platform::Scene& scene, TrapTuning& tuning);
/// The attached bomb: its pool of bombs to stick onto the city (its size from the record) and
/// its detonate button, on a canvas of its own.
traps::TrapFrame& BuildAttachedBomb(platform::Scene& scene, TrapTuning& tuning);
/// The attached cluster bomb: the parent bomb dropped onto the tapped point and its number of
/// child bombs from the record.
traps::TrapFrame& BuildAttachedClusterBomb(platform::Scene& scene, TrapTuning& tuning);
/// The fire bomb: the parent bomb thrown from near the camera, waiting out of the way, and its
/// number of child bombs from the record; the trap stands at the city centre.
traps::TrapFrame& BuildFireBomb(platform::Scene& scene, TrapTuning& tuning);
/// The laser: its beam, standing at the record's beam height over the city centre.
traps::TrapFrame& BuildLazeControl(platform::Scene& scene, TrapTuning& tuning);
/// The thunderstorm: its clouds over its box at the record's cloud height, and its pool of bolts.
traps::TrapFrame& BuildStormControl(platform::Scene& scene, TrapTuning& tuning);
/// The hailstorm: its clouds over its box at the record's cloud height, and its pool of ice balls.
traps::TrapFrame& BuildSnowStorm(platform::Scene& scene, TrapTuning& tuning);

/// Builds one trap with `build` into `scene`, fills its designer values from `record` and stops
/// the reading if the record holds a field neither read; the trap, not yet on a slot.
traps::TrapFrame& BuildTunedTrap(platform::Scene& scene, TrapBuilder build, TrapTuning& record);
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

/// The crawler dropped onto the tapped spot, which claws its way to an end of the street.
traps::TrapFrame& BuildMonster01(platform::Scene& scene, TrapTuning& tuning);
/// The hopper set down beside the tapped spot, which hops to it, roars and leaves.
traps::TrapFrame& BuildMonster02(platform::Scene& scene, TrapTuning& tuning);
/// The gas crawler that comes in from the city's edge on the tapped side and breathes gas across it.
traps::TrapFrame& BuildMonster03(platform::Scene& scene, TrapTuning& tuning);
/// The black hole: its pool of holes (copies of the hole template), its size from the record.
traps::TrapFrame& BuildBlackHole(platform::Scene& scene, TrapTuning& tuning);

/// The tornado: its pool of tornadoes (copies of the tornado template), its size from the record.
traps::TrapFrame& BuildTornadoControl(platform::Scene& scene, TrapTuning& tuning);

/// The finger-led black hole: its one hole, placed in the scene.
traps::TrapFrame& BuildBlackHoleControl(platform::Scene& scene, TrapTuning& tuning);

/// The hole pair: its entry and exit, placed in the scene and sized by the record's radius.
traps::TrapFrame& BuildBlackHoleDuo(platform::Scene& scene, TrapTuning& tuning);
/// The brute dropped onto the tapped spot and steered on foot, with its block layer from its record.
traps::TrapFrame& BuildMonster04(platform::Scene& scene, TrapTuning& tuning);
/// The flyer above the city's middle, with its rigid body, mouth, breath and pool of energy balls.
traps::TrapFrame& BuildMonster05(platform::Scene& scene, TrapTuning& tuning);
/// The UFO above the city's middle, with its beam's effects and pool of energy balls.
traps::TrapFrame& BuildUFO(platform::Scene& scene, TrapTuning& tuning);

/// Builds the traps of `builds` into `scene`, each tuned from `tuning` and placed on its slot in
/// `shop`; the bar must be in the scene already (a trap registers with it when created).
void BuildTraps(platform::Scene& scene, const ShopSettings& shop, const TrapTuningFile& tuning,
                std::span<const TrapBuild> builds = TrapBuilds());

}  // namespace content
