#pragma once
// The particle looks of the monsters and the UFO: breath and gas jets, the roar's blast, the
// suction beam and the glow trailing an energy ball.

#include "platform/core/math.hpp"
#include "platform/render/particle_settings.hpp"

namespace content {

/// A thick jet of choking green gas along `direction`, reaching about `reach` units.
platform::ParticleSettings GasJet(platform::Vec3 direction, float reach);
/// A stream of fire along `direction`, reaching about `reach` units.
platform::ParticleSettings FireBreath(platform::Vec3 direction, float reach);
/// The shock of a roar: pale rings rushing forward.
platform::ParticleSettings RoarBlast();
/// A widening cone of light going down `reach` units; still until switched on.
platform::ParticleSettings SuctionCone(float reach);
/// Sparks rising `reach` units from a wide ring; still until switched on.
platform::ParticleSettings SuctionLift(float reach);
/// A short glowing trail of `color`.
platform::ParticleSettings EnergyTrail(platform::Vec3 color);

}  // namespace content
