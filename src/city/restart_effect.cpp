/*
 * Switches the effect off, moves it while hidden, then shows it to start it.
 */
#include "city/restart_effect.hpp"

#include "platform/core/game_object.hpp"

namespace city {

void RestartEffectAt(platform::GameObject& effect, platform::Vec3 position) {
  effect.SetActive(false);
  effect.SetPosition(position);
  effect.SetActive(true);
}

}  // namespace city
