#pragma once
// Counts and targets on the progress labels: the shortest decimal form (3 shows as 3, 2.5 as 2.5).

#include <string>

namespace progress {

/// `value` in the shortest decimal text that reads back to it.
std::string ShortNumber(float value);
/// count + "/" + target, both in ShortNumber form.
std::string CountOf(float count, float target);

}  // namespace progress
