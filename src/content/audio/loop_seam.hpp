#pragma once
// Closing a loop so that its last sample runs into its first without a click or a gap.

#include <cstddef>
#include <vector>

namespace content {

/// Loops material that does not repeat by itself: the last `fade` samples are blended over the start.
void CrossfadeLoop(std::vector<float>& samples, std::size_t fade);
/// Loops material built to repeat (music): what rings past `length` samples is added onto the start.
void WrapLoop(std::vector<float>& samples, std::size_t length);

}  // namespace content
