#pragma once
// The particle looks the trap models carry with them: trails, flames and warning lights. Every
// trail streams out of its emitter's back (local -Z), so it lies behind whatever flies forward.

#include "platform/render/particle_settings.hpp"

namespace content {

/// A streak of pale smoke left behind a bomb or rocket drawn `radius` round.
platform::ParticleSettings SmokeTrail(float radius);
/// The short hot flame out of a nozzle; `size` scales it.
platform::ParticleSettings NozzleFlame(float size);
/// Flames streaming from a burning bomb; `size` scales them.
platform::ParticleSettings BurningTrail(float size);
/// A red warning light `size` units across that flashes a few times a second.
platform::ParticleSettings WarningBlink(float size);

}  // namespace content
