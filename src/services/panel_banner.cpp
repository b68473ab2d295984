/*
 * Ties the banner to the panel's visibility through the live mediation bridge, and does nothing
 * while there is none.
 */
#include "services/panel_banner.hpp"

#include "services/mediation_bridge.hpp"

namespace services {

void PanelBanner::OnShown() {
  if (MediationBridge::instance != nullptr) MediationBridge::instance->HiddenBanner();
}

void PanelBanner::OnHidden() {
  if (MediationBridge::instance != nullptr) MediationBridge::instance->ShowBanner();
}

}  // namespace services
