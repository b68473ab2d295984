#pragma once
// A Bullet world put together by hand, as the benchmarks' yardstick for our physics: the default
// collision configuration with pools sized for a city in pieces, a dynamic AABB tree, the
// sequential-impulse solver, Earth's gravity, bounds refreshed only for what moves, and pairs
// decided by collision groups (one bit per layer) with none between two bodies that cannot move.
// The objects belong to the caller, who adds and removes them through Get().

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>

namespace destroy::bench {

/// The collision group bit of a layer.
constexpr std::uint32_t LayerBit(int layer) { return 1u << static_cast<unsigned>(layer); }

class BareWorld {
 public:
  BareWorld();
  /// Takes every object still in the world out of it (they are the caller's to free).
  ~BareWorld();
  BareWorld(const BareWorld&) = delete;
  BareWorld& operator=(const BareWorld&) = delete;

  /// The Bullet world.
  [[nodiscard]] btDiscreteDynamicsWorld& Get() { return *m_world; }
  /// Exactly one step of `dt` seconds.
  void Step(float dt) { m_world->stepSimulation(dt, 0); }

 private:
  // Static and kinematic objects never need to meet: their pairs would only cost.
  struct MovingPairsOnly final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
  };

  MovingPairsOnly m_filter;
  std::unique_ptr<btDefaultCollisionConfiguration> m_configuration;
  std::unique_ptr<btCollisionDispatcher> m_dispatcher;
  std::unique_ptr<btDbvtBroadphase> m_broadphase;
  std::unique_ptr<btSequentialImpulseConstraintSolver> m_solver;
  std::unique_ptr<btDiscreteDynamicsWorld> m_world;
};

}  // namespace destroy::bench
