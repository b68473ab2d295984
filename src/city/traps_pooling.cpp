/*
 * Fills one pool per projectile kind at start, lends copies by the kind's index in _Weapon, and
 * takes them all back at once.
 */
#include "city/traps_pooling.hpp"

#include "platform/core/world.hpp"
#include "platform/log/log.hpp"

namespace city {
namespace {

// Where spent projectiles wait, out of everyone's way.
constexpr platform::Vec3 kParking{1000.0f, 1000.0f, 1000.0f};

}  // namespace

void TrapsPooling::OnStart() {
  platform::World& world = GetWorld();
  for (Weapons& kind : _Weapon) {
    const platform::GameObject* original = world.GetResources().LoadTemplate("Bullets/" + kind.name);
    // A kind without a template keeps its place with nothing filled in, so the ids of the others
    // don't shift.
    if (original == nullptr) continue;
    kind.bullets.Fill(world, *original, &GetGameObject(), static_cast<std::size_t>(std::max(kind.amount, 0)));
  }
}

platform::GameObject* TrapsPooling::GetPool(int id) {
  if (id >= 0 && static_cast<std::size_t>(id) < _Weapon.size()) {
    // A bad id and an exhausted pool end alike, in the log line and null.
    if (platform::GameObject* bullet = _Weapon[static_cast<std::size_t>(id)].bullets.Take()) return bullet;
  }
  platform::Log::Info("can tao them");
  return nullptr;
}

void TrapsPooling::AllAmmoOFF() {
  for (Weapons& kind : _Weapon) {
    for (platform::GameObject* bullet : kind.bullets.GetCopies()) {
      Pool<platform::GameObject>::Return(*bullet);
      // Once detached, a parked copy no longer moves with its former parent.
      bullet->SetParent(nullptr, true);
      bullet->SetPosition(kParking);
    }
  }
}

}  // namespace city
