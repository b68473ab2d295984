#include "content/models/body_trail.hpp"

#include "platform/core/game_object.hpp"
#include "platform/render/particle_effect.hpp"

namespace content {

bool BodyTrail::BodyShown() const {
  const platform::GameObject* parent = GetGameObject().GetParent();
  const platform::GameObject* body = parent != nullptr ? parent->GetChild(0) : nullptr;
  return body != nullptr && body->IsActiveSelf();
}

void BodyTrail::OnShown() { m_bodyShown = BodyShown(); }

void BodyTrail::OnUpdate() {
  auto* effect = GetGameObject().GetComponent<platform::ParticleEffect>();
  const bool shown = BodyShown();
  if (effect != nullptr && shown != m_bodyShown) {
    // Showing the trail restarts it by itself; a trail left shown since the last blast is
    // restarted here when the body flies again.
    if (shown) {
      effect->Play();
    } else {
      effect->Stop();
    }
  }
  m_bodyShown = shown;
}

}  // namespace content
