#pragma once
// Stock looks of a blast, shared by the city's effects and the trap models.

#include "platform/render/particle_settings.hpp"

namespace content {

/// A one-shot ball of fire about `size` units across.
platform::ParticleSettings BlastFire(float size);
/// One bright flash of about `size` units.
platform::ParticleSettings BlastFlash(float size);
/// A one-second puff of grey smoke.
platform::ParticleSettings OneShotSmoke();
/// The light a fire throws on what stands around it: a wide, faint, warm glow about `size`
/// units across that flickers as long as it loops.
platform::ParticleSettings FireGlow(float size);

}  // namespace content
