#include "platform/render/picture_file.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace platform {
namespace {

/// A picture whose pixel (x, y) has red 10 x, green 10 y, blue 10 (x + y) and full alpha.
Picture Gradient(int width, int height) {
  Picture picture{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      picture.rgba.insert(picture.rgba.end(), {static_cast<std::uint8_t>(x * 10), static_cast<std::uint8_t>(y * 10),
                                               static_cast<std::uint8_t>((x + y) * 10), 255});
    }
  }
  return picture;
}

/// The four channels of the pixel starting at byte `at`.
std::array<int, 4> Bytes(const Picture& picture, std::size_t at) {
  return {picture.rgba[at], picture.rgba[at + 1], picture.rgba[at + 2], picture.rgba[at + 3]};
}

TEST(PictureFileTest, AShrunkPictureAveragesEachBlockAndLeavesShortEdgesOut) {
  const struct {
    int width, height, factor;
    int smallWidth, smallHeight;
    std::array<int, 4> first;  // its top-left pixel
    std::array<int, 4> last;   // its bottom-right one
  } cases[] = {
      {4, 2, 1, 4, 2, {0, 0, 0, 255}, {30, 10, 40, 255}},
      {4, 2, 2, 2, 1, {5, 5, 10, 255}, {25, 5, 30, 255}},
      // A fifth column and a third row are too short for a block of two.
      {5, 3, 2, 2, 1, {5, 5, 10, 255}, {25, 5, 30, 255}},
      {6, 6, 3, 2, 2, {10, 10, 20, 255}, {40, 40, 80, 255}},
      {2, 2, 4, 0, 0, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " / " + std::to_string(c.factor));
    const Picture small = Shrink(Gradient(c.width, c.height), c.factor);
    ASSERT_EQ(small.width, c.smallWidth);
    ASSERT_EQ(small.height, c.smallHeight);
    ASSERT_EQ(small.rgba.size(), static_cast<std::size_t>(c.smallWidth * c.smallHeight * 4));
    if (small.rgba.empty()) continue;
    EXPECT_EQ(Bytes(small, 0), c.first);
    EXPECT_EQ(Bytes(small, small.rgba.size() - 4), c.last);
  }
}

}  // namespace
}  // namespace platform
