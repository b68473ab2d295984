/*
 * The time left is measured from each stage's start, so zero-length stages are skipped and never
 * divided by.
 */
#include "content/audio/envelope.hpp"

#include <cmath>

namespace content {

float Envelope::At(float time) const {
  if (time < 0.0f) return 0.0f;
  if (time < attack) return time / attack;
  time -= attack;
  if (time < hold) return 1.0f;
  time -= hold;
  if (time >= release) return 0.0f;
  return std::pow(1.0f - time / release, curve);
}

}  // namespace content
