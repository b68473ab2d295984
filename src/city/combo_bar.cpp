/*
 * Moves the bar's fill toward zero each frame by speed times frame time; with no bar set it does
 * nothing.
 */
#include "city/combo_bar.hpp"

#include "platform/core/math.hpp"
#include "platform/core/world.hpp"
#include "platform/ui/image.hpp"

namespace city {

void ComboBar::AcitveCombo(int /*_count*/) {}

void ComboBar::OnUpdate() {
  if (_Bar == nullptr) return;
  const float drained = _Speed * GetWorld().GetClock().GetDeltaTime();
  _Bar->SetFillAmount(platform::MoveTowards(_Bar->GetFillAmount(), 0.0f, drained));
}

}  // namespace city
