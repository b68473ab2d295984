#pragma once
// The ears of the scene; put it on the camera.

#include "platform/core/component.hpp"
#include "platform/render/live_list.hpp"

namespace platform {

class AudioListener final : public Copyable<AudioListener> {
 protected:
  void OnShown() override;
  void OnHidden() override;
  void OnDestroy() override { OnHidden(); }

 private:
  LiveSlot m_slot;
};

}  // namespace platform
