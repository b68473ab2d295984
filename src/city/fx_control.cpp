/*
 * Makes its pools of hidden effect copies once at start and afterwards lends out a copy that is
 * not playing, so an effect whose copies are all busy is skipped rather than created.
 */
#include "city/fx_control.hpp"

#include "city/restart_effect.hpp"
#include "platform/core/world.hpp"
#include "platform/render/particle_effect.hpp"

namespace city {

void FxControl::OnStart() {
  platform::World& world = GetWorld();
  for (FX& kind : _FX) {
    const platform::GameObject* original = world.GetResources().LoadTemplate("FX/" + kind.name);
    for (platform::GameObject*& slot : kind.fx) {
      // A kind whose template is not found gets null slots, which is why the loops below check
      // each copy.
      slot = original != nullptr ? &world.Instantiate(*original, &GetGameObject()) : nullptr;
      if (slot != nullptr) slot->SetActive(false);
    }
  }
}

platform::GameObject* FxControl::GetFX(EffectId _id) {
  const auto k = static_cast<std::size_t>(_id);
  if (k >= _FX.size()) return nullptr;
  for (platform::GameObject* copy : _FX[k].fx) {
    if (copy == nullptr) continue;
    const auto* effect = copy->GetComponent<platform::ParticleEffect>();
    // A copy with no ParticleEffect counts as free on every call.
    if (effect == nullptr || !effect->IsPlaying()) return copy;
  }
  return nullptr;
}

void FxControl::ResetALL() {
  for (FX& kind : _FX) {
    for (platform::GameObject* copy : kind.fx) {
      if (copy != nullptr) copy->SetActive(false);
    }
  }
}

platform::GameObject* PlayEffectAt(EffectId id, platform::Vec3 position) {
  platform::GameObject* effect = FxControl::ins != nullptr ? FxControl::ins->GetFX(id) : nullptr;
  if (effect != nullptr) RestartEffectAt(*effect, position);
  return effect;
}

}  // namespace city
