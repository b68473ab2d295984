#pragma once
// Sample buffers put together: layers added at offsets, levels measured and set, ends faded.

#include <cstddef>
#include <span>

namespace content {

/// Adds `source` × `gain` into `target` from sample `offset` on; what falls past the end is dropped.
void MixInto(std::span<float> target, std::span<const float> source, float gain, std::size_t offset = 0);
/// The largest magnitude of `samples`.
float Peak(std::span<const float> samples);
/// The root-mean-square level of `samples`; 0 for none.
float Rms(std::span<const float> samples);
/// Scales `samples` so that their largest magnitude is `peak`; silence stays silent.
void NormalizePeak(std::span<float> samples, float peak);
/// Fades the last `count` samples smoothly down to zero.
void FadeOut(std::span<float> samples, std::size_t count);

}  // namespace content
