#pragma once
// The level's combo bar: a fill that drains back to empty at a steady rate. Nothing in the game
// fills it, and a combo leaves it as it is.

#include "base/controller.hpp"

namespace platform {
class Image;
}

namespace city {

class ComboBar final : public base::Controller<ComboBar> {
 public:
  /// The bar; its fill fraction is what is left of the combo.
  platform::Image* _Bar = nullptr;
  /// Fill drained per second.
  float _Speed = 0.0f;

  /// A combo of `_count` hits: the bar takes nothing from it.
  void AcitveCombo(int _count);

 protected:
  /// Drains the fill toward empty by `_Speed` × frame time, never past it.
  void OnUpdate() override;
};

}  // namespace city
