#pragma once
// RGBA pictures in PNG files: screenshots out, pictures in.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.hpp"

namespace platform {

struct Picture {
  /// Width in pixels.
  int width = 0;
  /// Height in pixels.
  int height = 0;
  /// RGBA rows, top row first.
  std::vector<std::uint8_t> rgba;

  /// Colour at (x, y) counted from the top-left corner, 0 to 1 per channel.
  [[nodiscard]] Vec4 GetPixel(int x, int y) const;
};

/// `picture` `factor` times smaller each way, each factor-by-factor block of pixels averaged
/// (a last row or column too short for a block is left out); `factor` 1 or less keeps it whole.
Picture Shrink(const Picture& picture, int factor);
/// Writes `picture` as a PNG; false with one error line when the file cannot be written.
bool WritePng(const std::string& path, const Picture& picture);
/// Reads a PNG (or any picture stb understands) as RGBA; empty with one error line on failure.
std::optional<Picture> ReadPng(const std::string& path);

}  // namespace platform
