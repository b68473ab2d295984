#include "city/stack_tip.hpp"

#include <algorithm>
#include <limits>
#include <vector>

#include "city/building_control.hpp"
#include "city/floor_control.hpp"
#include "city/tipping_stacks.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/mesh_renderer.hpp"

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

  const Vec3 fall = platform::Normalize(offset);
  // Turning about this axis carries the top toward the side that gave way.
  const Vec3 axis = platform::Normalize(glm::cross(platform::axis::kUp, fall));
  // How far toward that side, and how low, what is left of the floor still reaches.
  float edge = -std::numeric_limits<float>::infinity();
  float bottom = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < left; ++i) {
    const platform::Bounds piece = holder.GetChild(i)->GetComponent<platform::MeshRenderer>()->GetBounds();
    edge = std::max(edge, glm::dot(Flat(piece.center - support), fall) + glm::dot(piece.extents, glm::abs(fall)));
    bottom = std::min(bottom, piece.center.y - piece.extents.y);
  }
  const Vec3 pivot{support.x, lowest.GetGameObject().GetPosition().y, support.z};
  const float height = std::max(1.0f, floors.back()->GetGameObject().GetPosition().y - pivot.y);
  const float spin = share * std::min(tip.spin, tip.topSpeed / height);
  // The column: the still floors from the lowest up; one already on its own way ends it.
  std::vector<FloorControl*> column;
  for (auto floor = floors.begin() + lowest._id; floor != floors.end(); ++floor) {
    if (!(*floor)->_ActivePhysics || glm::length((*floor)->_Body->GetVelocity()) > kStill) break;
    column.push_back(*floor);
  }
  // The stack's weight bears on the middle of the floor: past the edge of what holds it up, the
  // stack goes over as one column about that edge.
  if (glm::dot(Flat(centre - support), fall) > edge && TippingStacks::ins != nullptr) {
    const FloorControl* standsOn = lowest._id > 0 ? floors[static_cast<std::size_t>(lowest._id - 1)] : nullptr;
    TippingStacks::ins->Tip(column, standsOn, Vec3(support.x, bottom, support.z) + edge * fall, axis, spin);
    return;
  }
  // Still over its support, the stack only rocks: each floor is set turning and comes down
  // wherever it lands.
  for (FloorControl* floor : column) {
    platform::RigidBody& body = *floor->_Body;
    body.SetAngularVelocity(spin * axis);
    body.SetVelocity(body.GetVelocity() + glm::cross(spin * axis, floor->GetGameObject().GetPosition() - pivot));
  }
}

}  // namespace city
