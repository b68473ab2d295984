/*
 * Evaluates a glide by ratio: from 1000 to 250, curve 1, halfway gives 500.
 */
#include "content/audio/sweep.hpp"

#include <algorithm>
#include <cmath>

namespace content {

float Sweep::At(float time) const {
  const float progress = seconds > 0.0f ? std::clamp(time / seconds, 0.0f, 1.0f) : 1.0f;
  return from * std::pow(to / from, std::pow(progress, curve));
}

}  // namespace content
