/*
 * Runs a component's lifecycle hooks by comparing its enabled flag and its object's activity with
 * the state last announced.
 */
#include "platform/core/component.hpp"

#include "platform/core/game_object.hpp"
#include "platform/core/world.hpp"

namespace platform {

Component::~Component() {
  if (m_frameEndQueued) GetWorld().ForgetFrameEnd(*this);
}

World& Component::GetWorld() const { return m_object->GetWorld(); }

void Component::RequestFrameEnd() {
  if (m_frameEndQueued) return;
  m_frameEndQueued = true;
  GetWorld().m_frameEnds.push_back(this);
}

void Component::SetEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  if (m_object != nullptr) RefreshLive();
}

void Component::RefreshLive() {
  if (m_object->IsActiveInHierarchy() && !m_created) {
    // Set before the hook, so re-entering from OnCreate can't create twice.
    m_created = true;
    GetWorld().OnComponentCreated(*this);
    OnCreate();
  }
  // OnCreate may have hidden the object or switched the component off.
  const bool live = m_enabled && m_object->IsActiveInHierarchy();
  if (live == m_live) return;
  // Stored before the hook, which may rely on it: AudioSource::OnShown calls Play, which does
  // nothing unless live.
  m_live = live;
  if (live) {
    OnShown();
  } else {
    OnHidden();
  }
}

}  // namespace platform
