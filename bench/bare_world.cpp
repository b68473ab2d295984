/*
 * Assembles a Bullet dynamics world with enlarged pools, a pair filter of its own and gravity
 * along negative y. The constructor builds the parts the world points to before the world itself,
 * and the destructor empties the world before they go.
 */
#include "bench/bare_world.hpp"

namespace destroy::bench {
namespace {

// Pools large enough that a blast over a city does not fall back to the heap.
constexpr int kPoolSize = 1 << 14;

std::unique_ptr<btDefaultCollisionConfiguration> MakeConfiguration() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kPoolSize;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kPoolSize;
  return std::make_unique<btDefaultCollisionConfiguration>(info);
}

}  // namespace

// Installing a filter callback replaces Bullet's own group and mask test, so that test is repeated
// here, and each side must accept the other. Pairs in which neither body is dynamic are dropped
// first.
bool BareWorld::MovingPairsOnly::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
  if (a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject()) return false;
  return (proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) != 0 &&
         (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) != 0;
}

BareWorld::BareWorld()
    : m_configuration(MakeConfiguration()),
      m_dispatcher(std::make_unique<btCollisionDispatcher>(m_configuration.get())),
      m_broadphase(std::make_unique<btDbvtBroadphase>()),
      m_solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      m_world(std::make_unique<btDiscreteDynamicsWorld>(m_dispatcher.get(), m_broadphase.get(), m_solver.get(),
                                                        m_configuration.get())) {
  m_broadphase->getOverlappingPairCache()->setOverlapFilterCallback(&m_filter);
  // Boxes are then refreshed only for active objects, which spares the resting ones in each step.
  m_world->setForceUpdateAllAabbs(false);
  m_world->setGravity(btVector3(0, -9.81f, 0));
}

BareWorld::~BareWorld() {
  // Runs from the back, so a removal never shifts an object still to be visited. The objects are
  // detached, not deleted, and must still be alive here.
  for (int i = m_world->getNumCollisionObjects() - 1; i >= 0; --i) {
    m_world->removeCollisionObject(m_world->getCollisionObjectArray()[i]);
  }
}

}  // namespace destroy::bench
