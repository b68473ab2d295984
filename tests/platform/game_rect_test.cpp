/*
 * Checks how a game picture is fitted into a window and how window pixels map into that picture.
 */
#include "platform/core/game_rect.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

// In a window narrower than 4:3 the height is three quarters of the width, and the rest is split
// evenly. For 720 x 1280 that is 540, leaving (1280 - 540) / 2 = 370 above. An odd remainder
// rounds the origin down: 1001 - 750 = 251 gives 125.
TEST(GameRectTest, FillsWindowsFrom4By3OnAndCentresA4By3PictureInNarrowerOnes) {
  const struct {
    Vec2 window;
    Vec2 origin;
    Vec2 size;
  } cases[] = {
      {{1280, 720}, {0, 0}, {1280, 720}},
      {{2400, 1080}, {0, 0}, {2400, 1080}},
      {{2560, 1080}, {0, 0}, {2560, 1080}},
      {{1024, 768}, {0, 0}, {1024, 768}},
      // Portrait and near-square windows: the picture keeps the whole width, bars above and below.
      {{720, 1280}, {0, 370}, {720, 540}},
      {{1080, 2400}, {0, 795}, {1080, 810}},
      {{1280, 1024}, {0, 32}, {1280, 960}},
      {{1000, 1001}, {0, 125}, {1000, 750}},
      {{1, 1}, {0, 0}, {1, 1}},
      // No window at all still gives a picture of one pixel.
      {{0, 0}, {0, 0}, {1, 1}},
  };
  for (const auto& c : cases) {
    const GameRect rect = GameRect::In(c.window);
    EXPECT_EQ(rect.origin, c.origin) << c.window.x << "x" << c.window.y;
    EXPECT_EQ(rect.size, c.size) << c.window.x << "x" << c.window.y;
  }
}

// The far edge counts as inside: 370 + 540 = 910 is still contained. Conversion subtracts the
// origin without clamping, so pixels in the bars give coordinates below 0 or beyond the size.
TEST(GameRectTest, TellsWhetherAWindowPixelLiesInThePictureAndWhereInIt) {
  const GameRect rect = GameRect::In({720, 1280});
  const struct {
    Vec2 window;
    bool inside;
    Vec2 picture;
  } cases[] = {
      {{360, 640}, true, {360, 270}},
      {{0, 370}, true, {0, 0}},
      {{720, 910}, true, {720, 540}},
      {{360, 369}, false, {360, -1}},
      {{360, 911}, false, {360, 541}},
      {{360, 1200}, false, {360, 830}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rect.Contains(c.window), c.inside) << c.window.x << ", " << c.window.y;
    EXPECT_EQ(rect.ToPicture(c.window), c.picture) << c.window.x << ", " << c.window.y;
  }
}

}  // namespace
}  // namespace platform
