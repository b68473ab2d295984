#pragma once
// Hides a chosen object whenever this component's object is shown.

#include "platform/core/behaviour.hpp"

namespace platform {
class GameObject;
}

namespace services {

class HiddenBanner final : public platform::Copyable<HiddenBanner, platform::Behaviour> {
 public:
  /// The object hidden on every showing.
  platform::GameObject* bg = nullptr;

 protected:
  /// Hides bg.
  void OnShown() override;
};

}  // namespace services
