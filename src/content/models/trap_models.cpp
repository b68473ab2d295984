/*
 * Passes the same resources to the bomb and plane, sky trap and monster registrations, so one call
 * covers all three groups.
 */
#include "content/models/trap_models.hpp"

#include "content/models/bomb_models.hpp"
#include "content/models/monster_models.hpp"
#include "content/models/sky_trap_models.hpp"

namespace content {

void RegisterTrapModels(platform::Resources& resources) {
  RegisterBombAndPlaneModels(resources);
  RegisterSkyTrapModels(resources);
  RegisterMonsterModels(resources);
}

}  // namespace content
