/*
 * Sets up a collider's record with a static part that belongs to no body and starts on the
 * simulation's empty shape.
 */
#include "platform/physics/detail/collider_state.hpp"

#include "platform/physics/detail/simulation.hpp"

namespace platform::physics_detail {

ColliderState::ColliderState(Collider& owner_, Simulation& simulation_, std::uint32_t id_)
    : owner(owner_),
      simulation(simulation_),
      id(id_),
      m_staticPart(Part::Role::kStatic, m_staticObject, nullptr, simulation_.EmptyShape()) {}

}  // namespace platform::physics_detail
