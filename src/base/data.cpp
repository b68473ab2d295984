/*
 * Sets the clock's target frame rate when the controller is created.
 */
#include "base/data.hpp"

#include "platform/core/world.hpp"

namespace base {

void Data::Awake() { GetWorld().GetClock().SetTargetFrameRate(60); }

}  // namespace base
