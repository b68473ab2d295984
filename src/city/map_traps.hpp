#pragma once
// The traps as the map controller sees them. The trap bar, in the room above the city, answers
// these calls and sets itself here on creation; with none set they do nothing.

#include "base/link.hpp"

namespace city {

class MapTraps : public base::Link<MapTraps> {
 public:
  /// Resets every trap and monster, in the fixed order of resets.
  virtual void ResetTraps() = 0;
  /// Opens family 0 and arms trap (0, 0), as after every map load.
  virtual void ArmFirstTrap() = 0;
};

}  // namespace city
