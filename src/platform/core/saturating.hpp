#pragma once
// Sums of counts that come from outside (saved gold, trial uses, logins, notification ids): at
// the ends of an int they stop there rather than wrap to the other sign.

#include <limits>

namespace platform {

/// a + b, held at the nearest end of int when it would pass it.
[[nodiscard]] constexpr int SaturatingAdd(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace platform
