#include "city/stack_tip.hpp"

#include <algorithm>

#include "city/building_control.hpp"
#include "city/floor_control.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/rigid_body.hpp"

namespace city {
namespace {

using platform::GameObject;
using platform::Vec3;

// A floor moving faster than this is already on its own way and keeps its motion.
constexpr float kStill = 0.1f;

Vec3 Flat(Vec3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

void TipStack(const FloorControl& lowest, const StackTip& tip) {
  const std::vector<FloorControl*>& floors = lowest._BuildingControl->_FloorControl;
  // The top floor holds nothing up: it just drops.
  if (lowest._id + 1 >= static_cast<int>(floors.size())) return;
  const GameObject& holder = *lowest.GetHolder();
  const std::size_t left = holder.GetChildCount();
  if (left == 0 || left >= lowest._Fragments.size()) return;
  // The fragments have not moved since the floor stood: all of them mark its outline.
  Vec3 centre{0.0f};
  for (const GameObject* fragment : lowest._Fragments) centre += fragment->GetPosition();
  centre /= static_cast<float>(lowest._Fragments.size());
  Vec3 support{0.0f};
  for (std::size_t i = 0; i < left; ++i) support += holder.GetChild(i)->GetPosition();
  support /= static_cast<float>(left);
  float reach = 0.0f;
  for (const GameObject* fragment : lowest._Fragments) reach = std::max(reach, glm::length(Flat(fragment->GetPosition() - centre)));
  const Vec3 offset = Flat(centre - support);
  if (reach <= 0.0f) return;
  const float share = std::min(1.0f, glm::length(offset) / reach);
  if (share < tip.least) return;

  const Vec3 pivot{support.x, lowest.GetGameObject().GetPosition().y, support.z};
  const float height = std::max(1.0f, floors.back()->GetGameObject().GetPosition().y - pivot.y);
  const float spin = share * std::min(tip.spin, tip.topSpeed / height);
  // Turning about this axis carries the top toward the side that gave way.
  const Vec3 turn = spin * glm::cross(platform::axis::kUp, platform::Normalize(offset));
  for (FloorControl* floor : floors) {
    if (floor->_id < lowest._id || !floor->_ActivePhysics) continue;
    platform::RigidBody& body = *floor->_Body;
    if (glm::length(body.GetVelocity()) > kStill) continue;
    body.SetAngularVelocity(turn);
    body.SetVelocity(body.GetVelocity() + glm::cross(turn, floor->GetGameObject().GetPosition() - pivot));
  }
}

}  // namespace city
