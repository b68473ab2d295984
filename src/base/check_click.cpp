/*
 * Asks the world's UiSystem about the pointer; a world without one answers false.
 */
#include "base/check_click.hpp"

#include "platform/core/world.hpp"
#include "platform/ui/ui_system.hpp"

namespace base {

bool CheckClick::CheckClickOnUI() const {
  const auto* ui = GetWorld().GetSystem<platform::UiSystem>();
  return ui != nullptr && ui->IsPointerOverUi();
}

}  // namespace base
