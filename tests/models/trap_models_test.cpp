/*
 * Registers the trap models in a fresh world, then copies each listed template under one pool
 * object and checks that the copy has children and either draws a mesh or holds a particle effect.
 * Registration has to run before the loop, because the lookups and the copies both go through the
 * same world's resources.
 */
#include "content/models/trap_models.hpp"

#include <gtest/gtest.h>

#include "content/models/bomb_models.hpp"
#include "content/models/black_hole_models.hpp"
#include "content/models/energy_balls.hpp"
#include "content/models/ice_ball_model.hpp"
#include "content/models/lightning_models.hpp"
#include "content/models/meteor_models.hpp"
#include "content/models/rocket_model.hpp"
#include "content/models/tornado_model.hpp"
#include "model_checks.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/render/particle_effect.hpp"

namespace content {
namespace {

// Every template a trap or monster copies, by the path its controller asks for.
TEST(TrapModelsTest, EveryTrapTemplateIsRegisteredAndShowsSomething) {
  platform::World world;
  world.AddSystem<platform::PhysicsWorld>(world);
  RegisterTrapModels(world.GetResources());
  platform::GameObject& pool = world.GetActiveScene().CreateObject("Pool");
  // The list is kept by hand, so a newly registered template is covered only once its path is
  // added here.
  for (const char* path : {kDropBombPath, kDropClusterParentBombPath, kDropClusterBombPath, kAttachedBombPath,
                           kAttachedClusterBombPath, kFireBombPath, kRocketPath, kMeteorsChildPath, kLightningFxPath,
                           kBlackHolePath, kTornadoPath, kIceBallPath, kEnergyBallPath, kUfoEnergyBallPath}) {
    SCOPED_TRACE(path);
    ASSERT_TRUE(world.GetResources().HasTemplate(path));
    platform::GameObject* copy = world.InstantiateTemplate(path, &pool);
    // A fatal check, since the lines below dereference the copy; it ends the test, leaving later
    // paths untried.
    ASSERT_NE(copy, nullptr);
    EXPECT_GT(copy->GetChildCount(), 0u);
    // A model draws a mesh, or (bolts, swirls) plays effects.
    EXPECT_TRUE(test_support::DrawsSomething(*copy) ||
                copy->GetComponentInChildren<platform::ParticleEffect>(true) != nullptr);
  }
}

}  // namespace
}  // namespace content
