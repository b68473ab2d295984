#include "city/combo_bar.hpp"

#include <gtest/gtest.h>

#include "platform/core/world.hpp"
#include "platform/ui/image.hpp"

namespace {

// The bar drains by its speed times the frame time, stops at empty, and a combo fills nothing.
TEST(ComboBarTest, TheFillDrainsAtItsSpeedDownToEmptyAndAComboLeavesIt) {
  const struct {
    float fill;
    float speed;
    int frames;
    float frameTime;
    int combo;
    float left;
  } cases[] = {
      {1.0f, 0.5f, 30, 1.0f / 60.0f, 0, 0.75f},  // half a second at half a bar a second
      {1.0f, 0.5f, 15, 1.0f / 30.0f, 0, 0.75f},  // the same half second at half the frame rate
      {0.2f, 0.5f, 60, 1.0f / 60.0f, 0, 0.0f},   // never past empty
      {0.6f, 0.0f, 60, 1.0f / 60.0f, 0, 0.6f},   // no speed, no drain
      {0.3f, 0.0f, 10, 1.0f / 60.0f, 8, 0.3f},   // a combo fills nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "fill " << c.fill << " speed " << c.speed << " frames " << c.frames);
    platform::World world;
    platform::GameObject& object = world.GetActiveScene().CreateObject("Combo Bar");
    platform::Image& fill = object.AddComponent<platform::Image>();
    fill.SetFillAmount(c.fill);
    city::ComboBar& bar = object.AddComponent<city::ComboBar>();
    bar._Bar = &fill;
    bar._Speed = c.speed;
    bar.AcitveCombo(c.combo);
    for (int i = 0; i < c.frames; ++i) world.Step(c.frameTime);
    EXPECT_NEAR(fill.GetFillAmount(), c.left, 1e-4f);
  }
}

}  // namespace
