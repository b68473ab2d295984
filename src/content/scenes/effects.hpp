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

/// Template of the nuclear blast (not pooled).
inline constexpr const char* kNuclearBlastPath = "FX/Nuclear Blast";
/// Name of the child of a layered effect that holds its layers along the ground.
inline constexpr const char* kGroundLayers = "Ground";

/// Registers every effect template with `resources`.
void RegisterEffects(platform::Resources& resources);
/// The pools in the order of city::EffectId, which names each by its place.
const std::vector<EffectPool>& EffectPools();

}  // namespace content
