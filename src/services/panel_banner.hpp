#pragma once
// Put on a full-screen panel (shop, settings, missions, achievements): the banner advertisement
// hides while the panel is shown and comes back when it is hidden.

#include "platform/core/component.hpp"

namespace services {

class PanelBanner final : public platform::Copyable<PanelBanner> {
 protected:
  /// Hides the banner.
  void OnShown() override;
  /// Shows the banner again.
  void OnHidden() override;
};

}  // namespace services
