#pragma once
// Playing a song into samples: one round of its loop, seamless.

#include <cstdint>
#include <vector>

#include "content/audio/song.hpp"

namespace content {

/// One round of `song`, what rings past its end carried onto its start; `seed` varies the drums.
std::vector<float> RenderSong(const Song& song, int sampleRate, std::uint32_t seed);

}  // namespace content
