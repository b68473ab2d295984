// The dusk behind the splash: its sky runs smoothly without bands, its windows light up one by
// one and its skyline drifts, and its title and tagline ease into view.

#include <gtest/gtest.h>

#include <array>
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "content/ui/dusk.hpp"
#include "content/ui/ease_in.hpp"
#include "content/ui/ui_kit.hpp"
#include "platform/core/world.hpp"
#include "platform/render/texture.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_rect.hpp"

namespace content::ui {
namespace {

// Sixty steps of this length make one second, which the frame counts below rely on.
constexpr float kDt = 1.0f / 60.0f;

// The mean of each colour channel along texel row `y`.
std::array<double, 3> RowMean(const platform::Texture& texture, int y) {
  // Texels are four bytes each and rows are stored one after another. The fourth byte, alpha, is
  // left out of the mean.
  std::array<double, 3> sum{};
  for (int x = 0; x < texture.width; ++x) {
    for (int c = 0; c < 3; ++c) sum[static_cast<std::size_t>(c)] += texture.pixels[static_cast<std::size_t>((y * texture.width + x) * 4 + c)];
  }
  for (double& channel : sum) channel /= texture.width;
  return sum;
}

TEST(DuskSkyTest, TheSkyRunsFromZenithToHorizonWithoutBands) {
  const platform::Texture& sky = *DuskSkyTexture();
  // A channel has at most 255 steps between its extremes, so with more rows than that an even run
  // can move by less than one shade per row.
  ASSERT_GT(sky.height, 255) << "tall enough for every shade of its run";
  ASSERT_EQ(sky.pixels.size(), static_cast<std::size_t>(sky.width * sky.height) * 4);
  // Each row's mean moves on from the row above by well under one 8-bit shade: a banded sky
  // holds a shade for many rows and then jumps by several.
  int dithered = 0;
  for (int y = 0; y + 1 < sky.height; ++y) {
    const std::array<double, 3> above = RowMean(sky, y);
    const std::array<double, 3> below = RowMean(sky, y + 1);
    // Mixing neighbouring shades along a row is what allows fractional means: half 100 and half
    // 101 gives 100.5. Rows of one flat shade could only change by whole steps, and a step of 1
    // already breaks this limit.
    for (std::size_t c = 0; c < 3; ++c) EXPECT_LT(std::abs(below[c] - above[c]), 0.6) << "row " << y << " channel " << c;
    std::set<std::uint8_t> reds;
    for (int x = 0; x < sky.width; ++x) reds.insert(sky.pixels[static_cast<std::size_t>((y * sky.width + x) * 4)]);
    dithered += reds.size() > 1 ? 1 : 0;
  }
  // A tenth of the rows may be flat, which leaves room for rows whose colour falls almost exactly
  // on a whole shade.
  EXPECT_GT(dithered, sky.height * 9 / 10) << "the shades are mixed along every row";
  EXPECT_LT(RowMean(sky, 0)[0], 40.0) << "night blue at the top";
  EXPECT_GT(RowMean(sky, sky.height - 1)[0], 230.0) << "glowing at the horizon";
  EXPECT_EQ(sky.pixels[3], 255) << "opaque";
}

// A dusk on a canvas, stepped for `seconds`, with what it showed at each whole second.
struct DuskRun {
  // Entry i of both lists is the sample for second i, so a run of 9 seconds yields 10 entries.
  std::vector<int> lit;
  std::vector<float> skylineX;
  int windows = 0;
};

DuskRun RunDusk(DuskTiming timing, int seconds) {
  platform::World world;
  platform::GameObject& canvas = world.GetActiveScene().CreateObject("Canvas");
  canvas.AddComponent<platform::Canvas>(platform::Vec2(1920.0f, 1080.0f));
  DuskMotion& dusk = AddDusk(canvas, timing);
  // The skyline is found by its place as the canvas's second child, so changing the order in which
  // AddDusk creates its children breaks this lookup.
  const platform::UiRect& skyline = *canvas.GetChild(1)->GetComponent<platform::UiRect>();
  DuskRun run;
  run.windows = dusk.GetWindowCount();
  for (int second = 0; second <= seconds; ++second) {
    if (second > 0) {
      for (int frame = 0; frame < 60; ++frame) world.Step(kDt);
    } else {
      // Second 0 is sampled after a single frame, so that the dusk has updated once. A run of 9
      // seconds is therefore 1 + 9 * 60 = 541 frames.
      world.Step(kDt);
    }
    run.lit.push_back(dusk.LitWindows());
    run.skylineX.push_back(skyline.GetAnchoredPosition().x);
  }
  return run;
}

TEST(DuskMotionTest, WindowsLightUpOneByOneWhileTheSkylineDrifts) {
  const struct {
    const char* what;
    DuskTiming timing;
    bool darkAtFirst;
    float drift;
  } cases[] = {
      {"the splash: lights come on over six seconds, a drift over eight", {6.0, 8.0, 240.0f}, true, 240.0f},
      {"the loading panel: lit from the start, still", {}, false, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Nine seconds outlast both the six of the lights and the eight of the drift, so the last
    // sample shows the finished state.
    const DuskRun run = RunDusk(c.timing, 9);
    ASSERT_GT(run.windows, 100);
    if (c.darkAtFirst) {
      EXPECT_LT(run.lit.front(), run.windows / 20);
    } else {
      // Equal ends, together with the check below that the count never falls, mean that it is the
      // same at every sample.
      EXPECT_EQ(run.lit.front(), run.lit.back());
    }
    for (std::size_t i = 1; i < run.lit.size(); ++i) {
      EXPECT_GE(run.lit[i], run.lit[i - 1]) << "second " << i << ": a light went out";
      // The drift runs to the left, so x may only fall or stay; it ends at -240 for the splash.
      EXPECT_LE(run.skylineX[i], run.skylineX[i - 1]) << "second " << i << ": the skyline drifted back";
    }
    if (c.darkAtFirst) {
      // Seconds 1 and 3 both lie inside the six-second run, so lights must still be coming on
      // between them.
      EXPECT_GT(run.lit[3], run.lit[1]) << "lights come on through the time, not all at once";
    }
    // Most windows are lit in the end, and some stay dark.
    EXPECT_GT(run.lit.back(), run.windows * 6 / 10);
    EXPECT_LT(run.lit.back(), run.windows * 9 / 10);
    EXPECT_FLOAT_EQ(run.skylineX.back(), -c.drift);
  }
}

TEST(DuskMotionTest, TheSkylineSpansEveryLandscapeWindowThroughItsDrift) {
  // 4:3, 16:9, 20:9 and 21:9: the canvas fits 1920 x 1080 whole, so the wider windows widen it.
  const platform::Vec2 windows[] = {{1024.0f, 768.0f}, {1280.0f, 720.0f}, {2400.0f, 1080.0f}, {2560.0f, 1080.0f}};
  for (const platform::Vec2 window : windows) {
    SCOPED_TRACE(std::to_string(static_cast<int>(window.x)) + "x" + std::to_string(static_cast<int>(window.y)));
    platform::World world;
    platform::GameObject& canvasObject = world.GetActiveScene().CreateObject("Canvas");
    platform::Canvas& canvas = canvasObject.AddComponent<platform::Canvas>(platform::Vec2(1920.0f, 1080.0f));
    // For a 2400 x 1080 window the scale is the smaller of 2400 / 1920 = 1.25 and 1080 / 1080 = 1,
    // so the canvas becomes 2400 wide and the skyline has to cover more than its design width.
    canvas.SetFitsWhole(true);
    canvas.SetScreenSize(window);
    AddDusk(canvasObject, {6.0, 8.0, 240.0f});
    const platform::GameObject& skyline = *canvasObject.GetChild(1);
    // The counts add up: the second check comes after 601 frames, about ten seconds, when the
    // eight-second drift is over. The left edge is most at risk at the start and the right edge
    // once the skyline has moved 240 to the left.
    for (const int frames : {1, 600}) {
      for (int frame = 0; frame < frames; ++frame) world.Step(kDt);
      float left = std::numeric_limits<float>::max();
      // For floats, min() is the smallest positive value, so lowest() is needed as the starting
      // point for a maximum.
      float right = std::numeric_limits<float>::lowest();
      for (std::size_t i = 0; i < skyline.GetChildCount(); ++i) {
        const platform::Rect tower = skyline.GetChild(i)->GetComponent<platform::UiRect>()->GetCanvasRect();
        left = std::min(left, tower.min.x);
        right = std::max(right, tower.max.x);
      }
      EXPECT_LE(left, 0.0f) << "after " << frames << " frames";
      EXPECT_GE(right, canvas.GetRect().max.x) << "after " << frames << " frames: the towers stop short of the right edge";
    }
  }
}

TEST(EaseInTest, ALabelFadesInAndGrowsToItsFullSizeAfterItsPause) {
  platform::World world;
  platform::GameObject& canvas = world.GetActiveScene().CreateObject("Canvas");
  canvas.AddComponent<platform::Canvas>(platform::Vec2(1920.0f, 1080.0f));
  platform::Text& label = AddText(canvas, "Title", {0.5f, 0.5f}, {0.0f, 0.0f}, {800.0f, 200.0f}, "Title", 100.0f, kGoldColor);
  // The label waits 0.5 seconds, then takes 1 second to grow from 0.8 of its size, here from 80 to
  // 100.
  EaseIn& ease = label.GetGameObject().AddComponent<EaseIn>(EaseInTiming{0.5, 1.0, 0.8f});
  std::vector<float> alphas;
  std::vector<float> sizes;
  // 120 frames are two seconds, past the 1.5 at which the pause and the ease are both over.
  for (int frame = 0; frame < 120; ++frame) {
    world.Step(kDt);
    alphas.push_back(label.GetColor().a);
    sizes.push_back(label.GetFontSize());
  }
  // Index 10 is the state after 11 steps, about 0.18 seconds, well within the pause.
  EXPECT_EQ(alphas[10], 0.0f) << "hidden through its pause";
  EXPECT_FLOAT_EQ(sizes[10], 80.0f);
  for (std::size_t i = 1; i < alphas.size(); ++i) {
    EXPECT_GE(alphas[i], alphas[i - 1]);
    EXPECT_GE(sizes[i], sizes[i - 1]);
  }
  // After 51 steps, 0.85 seconds have passed, 0.35 of them in the ease. An even fade would be only
  // about 0.35 of the way, so passing 0.5 needs a curve that starts fast.
  EXPECT_GT(alphas[50], 0.5f) << "most of the way in early";
  // The fade ends at the alpha of the label's own colour, so a translucent colour would not turn
  // opaque.
  EXPECT_FLOAT_EQ(alphas.back(), kGoldColor.a);
  EXPECT_FLOAT_EQ(sizes.back(), 100.0f);
  EXPECT_FLOAT_EQ(ease.GetShown(), 1.0f);
  EXPECT_EQ(label.GetColor().r, kGoldColor.r) << "its own colour";
}

}  // namespace
}  // namespace content::ui
