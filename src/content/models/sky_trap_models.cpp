/*
 * Ties the resource paths of the sky traps' copied models to their builders, which are handed over
 * as functions and not called here.
 */
#include "content/models/sky_trap_models.hpp"

#include "platform/core/resources.hpp"

namespace content {

void RegisterSkyTrapModels(platform::Resources& resources) {
  resources.RegisterTemplate(kMeteorsChildPath, BuildMeteorChild);
  resources.RegisterTemplate(kLightningFxPath, BuildLightningBoltInto);
  resources.RegisterTemplate(kBlackHolePath, BuildBlackHoleInto);
  resources.RegisterTemplate(kTornadoPath, BuildTornadoInto);
  resources.RegisterTemplate(kIceBallPath, BuildIceBallInto);
}

}  // namespace content
