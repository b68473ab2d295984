#pragma once
// An RGBA image on the CPU side that materials and UI images sample; the renderer uploads it.

#include <cstdint>
#include <vector>

namespace platform {

struct Texture {
  /// Width in texels.
  int width = 0;
  /// Height in texels.
  int height = 0;
  /// Rows of RGBA bytes, top row first.
  std::vector<std::uint8_t> pixels;
  /// Smooth (true) or blocky (false) sampling.
  bool smooth = true;
  /// Tiles past its edges (true) or stretches its edge texels (false).
  bool repeat = false;
  /// Bump after changing the pixels so the renderer uploads them again.
  std::uint64_t version = 1;
};

}  // namespace platform
