#pragma once
// The traps as the map controller sees them. The trap bar, in the room above the city, answers
// these calls and sets itself here on creation; with none set they do nothing.

namespace city {

class MapTraps {
 public:
  /// The one trap bar, set on its creation; null before and after.
  static inline MapTraps* link = nullptr;

  /// Resets every trap and monster, in the fixed order of resets.
  virtual void ResetTraps() = 0;
  /// Opens family 0 and arms trap (0, 0), as after every map load.
  virtual void ArmFirstTrap() = 0;

 protected:
  MapTraps() = default;
  MapTraps(const MapTraps&) = default;
  MapTraps& operator=(const MapTraps&) = default;
  ~MapTraps() = default;
};

}  // namespace city
