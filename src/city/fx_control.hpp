#pragma once
// Pools of ready-made particle effects (floors, buildings, planes, traps): a caller takes a copy
// that is not playing and restarts it where it is wanted.

#include <string>
#include <vector>

#include "base/controller.hpp"
#include "city/effect_id.hpp"
#include "platform/core/math.hpp"

namespace platform {
class GameObject;
}

namespace city {

class FxControl final : public base::Controller<FxControl> {
 public:
  /// One effect kind: its template name under "FX/" and its copies (the pool's size is the
  /// designer's length of `fx`).
  struct FX {
    std::string name;
    std::vector<platform::GameObject*> fx;
  };

  /// The effect kinds; the index is the EffectId.
  std::vector<FX> _FX;

  /// A copy of effect `_id` that is not playing, or null when all are (or the kind has no pool).
  platform::GameObject* GetFX(EffectId _id);
  /// Hides every copy of every effect.
  void ResetALL();

 protected:
  /// Fills every pool with hidden copies of its template.
  void OnStart() override;
};

/// Restarts a free copy of effect `id` at `position` (RestartEffectAt); the copy, or null when
/// there is no effect control or no free copy.
platform::GameObject* PlayEffectAt(EffectId id, platform::Vec3 position);

}  // namespace city
