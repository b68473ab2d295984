#pragma once
// The size of a trap's pool of copies, read from its record: the trap fills the slots at start.

#include <string_view>
#include <vector>

#include "content/trap_tuning.hpp"

namespace platform {
class GameObject;
}

namespace content {

/// Empty slots for a pool of as many copies as the record's field `key` says (1 to 128).
std::vector<platform::GameObject*> PoolSlots(TrapTuning& tuning, std::string_view key);

}  // namespace content
