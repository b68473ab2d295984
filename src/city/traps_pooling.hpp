#pragma once
// Pools of projectile objects (bombs, rockets, balls), made at start and reused.

#include <string>
#include <vector>

#include "base/controller.hpp"
#include "city/pool.hpp"

namespace city {

class TrapsPooling final : public base::Controller<TrapsPooling> {
 public:
  /// One projectile kind: its template name under "Bullets/", pool size and copies.
  struct Weapons {
    std::string name;
    int amount = 0;
    Pool<platform::GameObject> bullets;
  };

  /// The projectile kinds.
  std::vector<Weapons> _Weapon;

  /// The first hidden copy of kind `id`, or null (with the log line "can tao them") when all are out.
  platform::GameObject* GetPool(int id);
  /// Hides every copy, detaches it and parks it far away.
  void AllAmmoOFF();

 protected:
  void OnStart() override;
};

}  // namespace city
