#pragma once
// The particle looks the trap models carry with them: trails, flames and warning lights. Every
// trail streams out of its emitter's back (local -Z), so it lies behind whatever flies forward.

#include "platform/render/particle_settings.hpp"

namespace content {

/// Grey smoke left behind a rocket in flight.
platform::ParticleSettings RocketSmoke();
/// The short hot flame out of a nozzle; `size` scales it.
platform::ParticleSettings NozzleFlame(float size);
/// A thin streak of smoke behind a falling bomblet.
platform::ParticleSettings BombletSmoke();
/// Flames streaming from a burning bomb; `size` scales them.
platform::ParticleSettings BurningTrail(float size);
/// A red warning light that flashes a few times a second.
platform::ParticleSettings WarningBlink();

}  // namespace content
