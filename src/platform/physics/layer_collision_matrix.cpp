/*
 * Flips one switch of the layer table on behalf of game code and settings loading, refusing layer
 * numbers outside the table.
 */
#include "platform/physics/layer_collision_matrix.hpp"

#include <string>

#include "platform/core/game_object.hpp"
#include "platform/log/log.hpp"

namespace platform {

static_assert(LayerCollisionMatrix::kLayerCount == GameObject::kLayerCount, "one switch per object layer");

bool LayerCollisionMatrix::SetCollide(int a, int b, bool collide) {
  if (!IsLayer(a) || !IsLayer(b)) {
    Log::Error("layer collision " + std::to_string(a) + " x " + std::to_string(b) + ": layers are 0 to 31");
    return false;
  }
  const auto ua = static_cast<unsigned>(a);
  const auto ub = static_cast<unsigned>(b);
  if (collide) {
    // Both rows change together because Collide reads only row a: 3 with 5 sets bit 5 of row 3 and
    // bit 3 of row 5.
    m_rows[ua] |= 1u << ub;
    m_rows[ub] |= 1u << ua;
  } else {
    m_rows[ua] &= ~(1u << ub);
    m_rows[ub] &= ~(1u << ua);
  }
  return true;
}

}  // namespace platform
