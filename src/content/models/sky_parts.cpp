/*
 * Small builders for effect models: child objects that draw a mesh or emit particles, a glowing
 * paint, and the settings of a flying body. AddAreaEffect goes through AddEffectPart and then
 * stretches the part, so one particle setting can cover areas of different shapes.
 */
#include "content/models/sky_parts.hpp"

#include "content/paint.hpp"
#include "platform/core/game_object.hpp"
#include "platform/geometry/mesh_filter.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/particle_effect.hpp"

namespace content {

platform::GameObject& AddMeshPart(platform::GameObject& parent, std::string name, std::shared_ptr<platform::Mesh> mesh,
                                  std::shared_ptr<platform::Material> material, platform::Vec3 at) {
  platform::GameObject& part = parent.CreateChild(std::move(name));
  part.SetLocalPosition(at);
  part.AddComponent<platform::MeshFilter>(std::move(mesh));
  auto& renderer = part.AddComponent<platform::MeshRenderer>(std::move(material));
  // Parts made here cast no shadow, unlike those of AddSolids, which leaves the renderer's setting
  // alone.
  renderer.SetCastShadows(false);
  return part;
}

platform::GameObject& AddEffectPart(platform::GameObject& parent, std::string name,
                                    const platform::ParticleSettings& settings, platform::Vec3 at) {
  platform::GameObject& part = parent.CreateChild(std::move(name));
  part.SetLocalPosition(at);
  part.AddComponent<platform::ParticleEffect>(settings);
  return part;
}

platform::GameObject& AddAreaEffect(platform::GameObject& parent, std::string name, platform::ParticleSettings settings,
                                    platform::Vec2 extents, platform::Vec3 at) {
  // The unit box of emission, stretched by the part's scale.
  settings.radius = 1.0f;
  platform::GameObject& part = AddEffectPart(parent, std::move(name), settings, at);
  // The second extent runs along Z: extents of (20, 8) give a scale of (20, 1, 8), leaving the
  // height unstretched.
  part.SetLocalScale({extents.x, 1.0f, extents.y});
  return part;
}

std::shared_ptr<platform::Material> MakeGlowPaint(std::string name, platform::Vec3 color, platform::Vec3 emission,
                                                  float alpha) {
  auto paint = MakePaint(std::move(name), color, alpha);
  paint->emission = emission;
  return paint;
}

platform::RigidBodySettings FlightBody(float mass, bool falls) {
  platform::RigidBodySettings body;
  body.mass = mass;
  body.drag = 0.0f;
  body.angularDrag = 0.0f;
  body.useGravity = falls;
  // With rotation frozen and no drag, contacts cannot turn the body and its speed does not fade in
  // flight; gravity acts only when `falls` is true.
  body.constraints = platform::BodyConstraints::kFreezeRotation;
  return body;
}

}  // namespace content
