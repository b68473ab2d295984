#pragma once
// The designer values of a trap, walked by name. A trap lists its fields once (`TrapFrame::Tune`);
// whoever holds the designer's data (the game's content, a test) fills them through this walk,
// checking each against the range given here.

#include <array>
#include <span>

#include "platform/core/math.hpp"

namespace traps {

class Tuning {
 public:
  virtual ~Tuning() = default;

  /// A number in [min, max].
  virtual void Real(const char* name, float& value, float min, float max) = 0;
  /// A whole number in [min, max].
  virtual void Int(const char* name, int& value, int min, int max) = 0;
  /// A [low, high] pair within [min, max], low not above high.
  virtual void Span(const char* name, std::array<float, 2>& value, float min, float max) = 0;
  /// A 3D vector whose three components lie in [min, max].
  virtual void Vector(const char* name, platform::Vec3& value, float min, float max) = 0;
  /// A sound number of the game's sound table.
  virtual void Sound(const char* name, int& value) = 0;
  /// Sound numbers of the game's sound table, exactly as many as `values` holds.
  virtual void Sounds(const char* name, std::span<int> values) = 0;
};

}  // namespace traps
