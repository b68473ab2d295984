/*
 * Turns a count in a trap's record into that many null slots.
 */
#include "content/scenes/pool_slots.hpp"

namespace content {

std::vector<platform::GameObject*> PoolSlots(TrapTuning& tuning, std::string_view key) {
  return std::vector<platform::GameObject*>(static_cast<std::size_t>(tuning.Field(key).Int(1, 128)), nullptr);
}

}  // namespace content
