/*
 * Loads, saves and shrinks pictures stored as rows of four bytes per pixel without padding.
 * Reading and writing go through stb; a failure is logged and told by the return value.
 */
#include "platform/render/picture_file.hpp"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstring>

#include "platform/log/log.hpp"

namespace platform {

Vec4 Picture::GetPixel(int x, int y) const {
  // Widened before multiplying, so a large picture does not overflow int. The caller keeps x and y
  // inside the picture.
  const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  return Vec4(rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]) / 255.0f;
}

Picture Shrink(const Picture& picture, int factor) {
  if (factor <= 1) return picture;
  // Leftover columns and rows at the right and bottom are dropped: a width of 10 by 4 gives 2.
  Picture small{picture.width / factor, picture.height / factor, {}};
  small.rgba.resize(static_cast<std::size_t>(small.width) * static_cast<std::size_t>(small.height) * 4);
  const auto at = [](int x, int y, int width) { return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4; };
  const int block = factor * factor;
  for (int y = 0; y < small.height; ++y) {
    for (int x = 0; x < small.width; ++x) {
      for (std::size_t channel = 0; channel < 4; ++channel) {
        int sum = 0;
        for (int dy = 0; dy < factor; ++dy) {
          for (int dx = 0; dx < factor; ++dx) sum += picture.rgba[at(x * factor + dx, y * factor + dy, picture.width) + channel];
        }
        // Adding half a block rounds to nearest: 10, 10, 11, 11 sum to 42, and (42 + 2) / 4 gives
        // 11 instead of 10.
        small.rgba[at(x, y, small.width) + channel] = static_cast<std::uint8_t>((sum + block / 2) / block);
      }
    }
  }
  return small;
}

bool WritePng(const std::string& path, const Picture& image) {
  if (image.width <= 0 || image.height <= 0 ||
      stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) == 0) {
    Log::Error("could not write the picture '" + path + "'");
    return false;
  }
  return true;
}

std::optional<Picture> ReadPng(const std::string& path) {
  int width = 0, height = 0, channels = 0;
  // The final 4 asks for four channels whatever the file holds, which the size computed below
  // relies on.
  stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
  if (data == nullptr) {
    Log::Error("could not read the picture '" + path + "': " + stbi_failure_reason());
    return std::nullopt;
  }
  Picture image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)};
  std::memcpy(image.rgba.data(), data, image.rgba.size());
  // The buffer belongs to stb, so it is released once the pixels are copied.
  stbi_image_free(data);
  return image;
}

}  // namespace platform
