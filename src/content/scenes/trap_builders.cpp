/*
 * Pairs trap controller names with their builders and turns the pairs into placed traps.
 * BuildTraps looks each name up in the shop settings for its slot and in the tuning data for its
 * record. BuildTunedTrap then passes that one record through the builder and the trap's own Tune.
 * The slot numbers go onto the trap last, once it is built and its record is fully checked.
 */
#include "content/scenes/trap_builders.hpp"

#include <set>
#include <utility>

#include "content/assets.hpp"
#include "content/shop_settings.hpp"
#include "traps/trap_frame.hpp"

namespace content {
namespace {

constexpr TrapBuild kTrapBuilds[] = {
    {"NuclearBomb", BuildNuclearBomb},
    {"PlaneCrash", BuildPlaneCrash},
    {"DropBombs", BuildDropBombs},
    {"DropClusterBomb", BuildDropClusterBomb},
    {"RocketControl", BuildRocketControl},
    {"AttachedBomb", BuildAttachedBomb},
    {"AttachedClusterBomb", BuildAttachedClusterBomb},
    {"FireBomb", BuildFireBomb},
    {"LazeControl", BuildLazeControl},
    {"StormControl", BuildStormControl},
    {"SnowStorm", BuildSnowStorm},
    {"MeteorsControl", BuildMeteorsControl},
    {"MeteorsRain", BuildMeteorsRain},
    {"LightningControl", BuildLightningControl},
    {"EarthQuake", BuildEarthQuake},
    {"Monster01", BuildMonster01},
    {"Monster02", BuildMonster02},
    {"Monster03", BuildMonster03},
    {"BlackHole", BuildBlackHole},
    {"TornadoControl", BuildTornadoControl},
    {"BlackHoleControl", BuildBlackHoleControl},
    {"BlackHoleDuo", BuildBlackHoleDuo},
    {"Monster04", BuildMonster04},
    {"Monster05", BuildMonster05},
    {"UFO", BuildUFO},
};

}  // namespace

std::span<const TrapBuild> TrapBuilds() { return kTrapBuilds; }

traps::TrapFrame& BuildTunedTrap(platform::Scene& scene, TrapBuilder build, TrapTuning& record) {
  traps::TrapFrame& trap = build(scene, record);
  // The builder and Tune mark their fields as read in the same record, so the check has to follow
  // both. Any earlier, it would refuse fields that Tune had yet to read.
  trap.Tune(record);
  record.CheckAllRead();
  return trap;
}

void BuildTraps(platform::Scene& scene, const ShopSettings& shop, const TrapTuningFile& tuning,
                std::span<const TrapBuild> builds) {
  std::set<std::pair<int, int>> taken;
  for (const TrapBuild& entry : builds) {
    const std::string name(entry.name);
    const std::optional<TrapSlot> slot = SlotOf(shop, entry.name);
    if (!slot) throw DataError(AssetPath("shop.json") + ": no trap slot names the controller \"" + name + "\"");
    // The second member is false when the pair is already in the set. A slot holds one controller
    // name, so this happens when `builds` lists the same name twice.
    if (!taken.emplace(slot->type, slot->id).second) {
      throw DataError(AssetPath("shop.json") + ": two traps on slot (" + std::to_string(slot->type) + ", " +
                      std::to_string(slot->id) + "): \"" + name + "\" is built twice");
    }
    TrapTuning record = tuning.For(entry.name);
    traps::TrapFrame& trap = BuildTunedTrap(scene, entry.build, record);
    trap._Type = slot->type;
    trap._ID = slot->id;
  }
}

}  // namespace content
