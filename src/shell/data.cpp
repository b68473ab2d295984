/*
 * Asks the game clock for 60 frames a second on waking.
 */
#include "shell/data.hpp"

#include "platform/core/world.hpp"

namespace shell {

void Data::Awake() { GetWorld().GetClock().SetTargetFrameRate(60); }

}  // namespace shell
