#pragma once
// Pieces the sky traps' models are put together from: drawn parts, effect parts, glowing paints
// and the bodies of objects that fly at the velocity their trap gives them. Sky parts throw no
// sun shadow: they are lights, clouds or objects far above the city.

#include <memory>
#include <string>

#include "platform/core/math.hpp"
#include "platform/geometry/mesh.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/material.hpp"
#include "platform/render/particle_settings.hpp"

namespace platform {
class GameObject;
}

namespace content {

/// A child of `parent` named `name` at `at`, drawing `mesh` with `material`.
platform::GameObject& AddMeshPart(platform::GameObject& parent, std::string name, std::shared_ptr<platform::Mesh> mesh,
                                  std::shared_ptr<platform::Material> material, platform::Vec3 at = platform::Vec3(0.0f));
/// A child of `parent` named `name` at `at`, playing `settings`.
platform::GameObject& AddEffectPart(platform::GameObject& parent, std::string name,
                                    const platform::ParticleSettings& settings, platform::Vec3 at = platform::Vec3(0.0f));
/// A child of `parent` named `name` at `at`, playing `settings` with its particles starting
/// anywhere over a box of half-sizes `extents` along X and Z (and 1 along Y), whatever the
/// settings' radius.
platform::GameObject& AddAreaEffect(platform::GameObject& parent, std::string name, platform::ParticleSettings settings,
                                    platform::Vec2 extents, platform::Vec3 at);
/// A paint of `color` that also gives off `emission`, so it glows in any light; alpha below 1 blends.
std::shared_ptr<platform::Material> MakeGlowPaint(std::string name, platform::Vec3 color, platform::Vec3 emission,
                                                  float alpha = 1.0f);
/// A body that keeps the velocity its trap gives it: no drag, no spin, and gravity only if `falls`.
platform::RigidBodySettings FlightBody(float mass, bool falls);

}  // namespace content
