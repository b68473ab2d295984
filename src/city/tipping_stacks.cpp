#include "city/tipping_stacks.hpp"

#include <algorithm>
#include <cmath>

#include "base/data.hpp"
#include "city/floor_control.hpp"
#include "platform/core/contact.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"
#include "platform/physics/mesh_collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"

namespace city {
namespace {

using platform::Quat;
using platform::Vec3;

// The rotation that turns the column `radians` about its axis.
Quat TurnOf(Vec3 axis, float radians) { return platform::AngleAxis(glm::degrees(radians), axis); }

// The turn, as an axis scaled by radians, that brings `from` to `to` the short way round.
Vec3 TurnBetween(Quat from, Quat to) {
  Quat change = to * glm::inverse(from);
  if (change.w < 0.0f) change = -change;
  const float angle = glm::angle(change);
  return angle > 1e-6f ? glm::axis(change) * angle : Vec3(0.0f);
}

// A floor that can still carry the column: falling, solid, in the city.
bool Carries(const FloorControl& floor) {
  return floor._ActivePhysics && !floor._Body->IsKinematic() && floor._Collider->IsEnabled() &&
         floor.GetGameObject().IsActiveInHierarchy();
}

}  // namespace

void TippingStacks::Tip(const std::vector<FloorControl*>& floors, const FloorControl* support, Vec3 pivot, Vec3 axis,
                        float spin) {
  Column column;
  column.support = support;
  column.pivot = pivot;
  column.axis = axis;
  column.spin = spin;
  float mass = 0.0f;
  Vec3 weight{0.0f};
  for (FloorControl* floor : floors) {
    if (IsTipping(*floor)) continue;
    const platform::GameObject& object = floor->GetGameObject();
    column.floors.push_back(floor);
    column.arms.push_back(object.GetPosition() - pivot);
    column.rotations.push_back(object.GetRotation());
    mass += floor->_Body->GetMass();
    weight += floor->_Body->GetMass() * column.arms.back();
  }
  if (column.floors.empty()) return;
  weight /= mass;
  // The weight leans out along the direction the column falls in.
  const Vec3 fall = glm::cross(axis, platform::axis::kUp);
  column.lean = glm::dot(weight, fall);
  column.rise = std::max(1.0f, weight.y);
  const float step = static_cast<float>(GetWorld().GetClock().GetDeltaTime());
  column.turn = spin * step;
  Drive(column, step);
  m_columns.push_back(std::move(column));
  m_started = GetWorld().GetClock().GetFrameCount();
}

void TippingStacks::Touched(const FloorControl& floor, const platform::Contact& contact) {
  // Loose debris knocks against a column without stopping it.
  if (contact.other != nullptr && contact.other->GetLayer() == base::layers::kFragmentsOut) return;
  const auto touches = [&contact](const FloorControl* other) {
    return other != nullptr && contact.otherBody == other->_Body;
  };
  std::erase_if(m_columns, [&](const Column& column) {
    if (std::find(column.floors.begin(), column.floors.end(), &floor) == column.floors.end()) return false;
    // Only the lowest floor stands on the support; any other floor that reaches it has landed.
    const bool onSupport = &floor == column.floors.front() && touches(column.support);
    return !onSupport && std::none_of(column.floors.begin(), column.floors.end(), touches);
  });
}

bool TippingStacks::IsTipping(const FloorControl& floor) const {
  return std::any_of(m_columns.begin(), m_columns.end(), [&floor](const Column& column) {
    return std::find(column.floors.begin(), column.floors.end(), &floor) != column.floors.end();
  });
}

bool TippingStacks::Holds(const Column& column) const {
  if (column.turn >= glm::radians(_MostTurn)) return false;
  if (column.support != nullptr && column.support->_ActivePhysics) return false;
  return std::all_of(column.floors.begin(), column.floors.end(), [](const FloorControl* floor) { return Carries(*floor); });
}

void TippingStacks::Drive(const Column& column, float step) {
  const Quat turned = TurnOf(column.axis, column.turn);
  for (std::size_t i = 0; i < column.floors.size(); ++i) {
    platform::RigidBody& body = *column.floors[i]->_Body;
    const platform::GameObject& object = column.floors[i]->GetGameObject();
    body.SetVelocity((column.pivot + turned * column.arms[i] - object.GetPosition()) / step);
    body.SetAngularVelocity(TurnBetween(object.GetRotation(), turned * column.rotations[i]) / step);
  }
}

void TippingStacks::OnUpdate() {
  const platform::Clock& clock = GetWorld().GetClock();
  const float step = static_cast<float>(clock.GetDeltaTime());
  // A column started this frame already set its floors going.
  if (step <= 0.0f || clock.GetFrameCount() == m_started) return;
  const auto* physics = GetWorld().GetSystem<platform::PhysicsWorld>();
  const float gravity = physics != nullptr ? glm::length(physics->GetSettings().gravity) : 0.0f;
  std::erase_if(m_columns, [this](const Column& column) { return !Holds(column); });
  for (Column& column : m_columns) {
    // The weight's pull about the pivot, for a column as tall as twice the height of its weight.
    const float lever = column.lean * std::cos(column.turn) + column.rise * std::sin(column.turn);
    const float inertia = 4.0f / 3.0f * column.rise * column.rise + column.lean * column.lean;
    column.spin += gravity * lever / inertia * step;
    column.turn += column.spin * step;
    Drive(column, step);
  }
}

}  // namespace city
