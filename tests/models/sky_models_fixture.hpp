#pragma once
// A world with physics and the sky traps' templates registered, for the tests of those models.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "content/models/sky_trap_models.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/particle_effect.hpp"

namespace test_support {

class SkyModelsTest : public ::testing::Test {
 public:
  static constexpr float kStep = 1.0f / 60.0f;

  SkyModelsTest() { content::RegisterSkyTrapModels(world.GetResources()); }

  /// Steps `frames` frames of kStep seconds.
  void Frames(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(kStep);
  }

  /// A copy of the template at `path` under the pool.
  platform::GameObject& Copy(const char* path) {
    platform::GameObject* copy = world.InstantiateTemplate(path, &pool);
    if (copy == nullptr) throw std::runtime_error(std::string("no template at ") + path);
    return *copy;
  }

  platform::World world;
  platform::PhysicsWorld& physics = world.AddSystem<platform::PhysicsWorld>(world);
  platform::GameObject& pool = world.GetActiveScene().CreateObject("Pool");
};

/// Every particle effect on `object` and below it, hidden parts included.
inline std::vector<platform::ParticleEffect*> EffectsIn(const platform::GameObject& object) {
  std::vector<platform::ParticleEffect*> effects;
  object.GetComponentsInChildren(effects, true);
  return effects;
}

/// The world box around everything `object` and the objects below it draw.
inline platform::Bounds DrawnBounds(const platform::GameObject& object) {
  std::vector<platform::MeshRenderer*> renderers;
  object.GetComponentsInChildren(renderers, true);
  platform::Bounds box = renderers.empty() ? platform::Bounds{object.GetPosition(), platform::Vec3(0.0f)}
                                           : renderers.front()->GetBounds();
  for (const platform::MeshRenderer* renderer : renderers) box.Encapsulate(renderer->GetBounds());
  return box;
}

}  // namespace test_support
