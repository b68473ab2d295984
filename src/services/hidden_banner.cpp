/*
 * Deactivates bg on each showing; a null bg is skipped.
 */
#include "services/hidden_banner.hpp"

#include "platform/core/game_object.hpp"

namespace services {

void HiddenBanner::OnShown() {
  if (bg != nullptr) bg->SetActive(false);
}

}  // namespace services
