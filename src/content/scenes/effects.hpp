#pragma once
// The particle effects of the city, as templates under "FX/", and the pools the effect controller
// keeps of them (the index of each pool is the effect id the game asks for).

#include <string>
#include <vector>

namespace platform {
class Resources;
}

namespace content {

/// One pool of the effect controller.
struct EffectPool {
  /// Template name under "FX/".
  std::string name;
  /// Copies kept ready.
  int size = 0;
};

/// Registers every effect template with `resources`.
void RegisterEffects(platform::Resources& resources);
/// The pools by effect id: 0 a floor starts to fall, 1 a floor is hit, 2 trap objects, 3 a plane
/// piece explodes, 4 spare smoke, 5 the flash of a hit, 6 a fallen building burns.
const std::vector<EffectPool>& EffectPools();

}  // namespace content
