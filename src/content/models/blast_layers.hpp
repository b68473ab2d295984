#pragma once
// Blasts built of particle layers, and the nuclear bomb's going off layer by layer: the flash, the
// fireball, the mushroom cloud that rises on its stem, its cap rolling out, and drifts, and, along the street, the shockwave and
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
/// Name of the nuclear blast's ring that runs out flat from the burst itself, above the street.
inline constexpr const char* kShockFrontLayer = "Shock Front";
/// Name of the nuclear blast's layer that feeds the cloud's stem.
inline constexpr const char* kStemLayer = "Stem";
/// Names of the nuclear cloud's cap: its lit dome and the shaded rim rolling out under it.
inline constexpr const char* kCapDomeLayer = "Cap Dome";
inline constexpr const char* kCapRimLayer = "Cap Rim";

/// The layers of the nuclear blast, drawn in this order.
std::vector<BlastLayer> NuclearBlastLayers();

}  // namespace content
