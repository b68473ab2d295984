/*
 * Registers the energy ball templates by handing over their builder functions, not finished
 * objects, under their paths.
 */
#include "content/models/monster_models.hpp"

#include "content/models/energy_balls.hpp"
#include "platform/core/resources.hpp"

namespace content {

void RegisterMonsterModels(platform::Resources& resources) {
  resources.RegisterTemplate(kEnergyBallPath, BuildEnergyBall);
  resources.RegisterTemplate(kUfoEnergyBallPath, BuildUfoEnergyBall);
}

}  // namespace content
