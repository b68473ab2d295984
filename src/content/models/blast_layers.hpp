#pragma once
// Blasts built of particle layers, and the nuclear bomb's going off layer by layer: the flash, the
// fireball, the cloud that rises on its stem and drifts, and, along the street, the shockwave and
// the rolling dust.

#include <vector>

#include "platform/render/particle_settings.hpp"

namespace content {

/// One particle layer of a blast.
struct BlastLayer {
  /// Name of the layer's object.
  const char* name = "";
  /// How it emits.
  platform::ParticleSettings settings;
  /// Whether it runs along the street rather than from where the bomb went off.
  bool onGround = false;
};

/// Name of the nuclear blast's layer that runs out along the street as a ring.
inline constexpr const char* kShockwaveLayer = "Shockwave";

/// The layers of the nuclear blast, drawn in this order.
std::vector<BlastLayer> NuclearBlastLayers();

}  // namespace content
