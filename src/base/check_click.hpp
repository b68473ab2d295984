#pragma once
// Whether the primary pointer is over a UI element, which every trap asks before it takes a tap
// as a tap on the city. It answers on every platform, so a click on a button never fires a trap.

#include "base/controller.hpp"

namespace base {

class CheckClick final : public Controller<CheckClick> {
 public:
  /// True when the primary pointer (or first touch) is over a UI element.
  [[nodiscard]] bool CheckClickOnUI() const;
};

}  // namespace base
