#pragma once
// Stacks the shown children of its element from the top down, each at its own height with a
// gap between them, and makes the element as tall as the stack (the content of a scroll list).

#include "platform/core/behaviour.hpp"

namespace platform {

class VerticalLayout final : public Copyable<VerticalLayout, Behaviour> {
 public:
  /// Space between two children, canvas units.
  float spacing = 8.0f;
  /// Space above the first child and below the last.
  float padding = 8.0f;

  /// Places the children now.
  void Arrange();

 protected:
  /// Keeps the stack in order as children come and go.
  void OnUpdate() override { Arrange(); }
};

}  // namespace platform
