#include "content/ui/dusk.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "content/ui/ui_kit.hpp"
#include "platform/core/world.hpp"
#include "platform/render/texture.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/ui_rect.hpp"

namespace content::ui {
namespace {

using platform::GameObject;
using platform::Vec2;
using platform::Vec4;

// The widest canvas the dusk is shown on: a 21:9 window (2560 x 1080) fitting kDuskCanvas whole.
constexpr float kWidestCanvas = kDuskCanvas.y * 2560.0f / 1080.0f;
constexpr platform::Vec4 kHorizon{0.95f, 0.45f, 0.20f, 1.0f};
constexpr platform::Vec4 kSkyline{0.06f, 0.05f, 0.10f, 1.0f};
constexpr platform::Vec4 kDarkWindow{0.09f, 0.08f, 0.14f, 1.0f};
constexpr platform::Vec4 kLitWindow{1.0f, 0.80f, 0.42f, 1.0f};
// The sky's texels: a quarter of the canvas across, half of it down, smoothly stretched.
constexpr int kSkyWidth = 480;
constexpr int kSkyHeight = 540;
// A window and the step from one to the next, in canvas units, and its margin in its tower.
constexpr Vec2 kWindowSize{12.0f, 16.0f};
constexpr Vec2 kWindowStep{26.0f, 34.0f};
constexpr float kWindowMargin = 14.0f;
// The gap between two towers of the skyline.
constexpr float kTowerGap = 6.0f;
// One window in this many stays dark: nobody is home.
constexpr std::uint32_t kDarkEvery = 4;
// Seconds a window takes to come on.
constexpr double kLightingUp = 0.3;

// A well-mixed number from `n`, the same on every run: the dither and each window's moment.
std::uint32_t Mix(std::uint32_t n) {
  n ^= n >> 16U;
  n *= 0x7feb352dU;
  n ^= n >> 15U;
  n *= 0x846ca68bU;
  n ^= n >> 16U;
  return n;
}

// A value in [0, 1) from `n`.
float Unit(std::uint32_t n) { return static_cast<float>(Mix(n) >> 8U) / static_cast<float>(1U << 24U); }

std::shared_ptr<platform::Texture> MakeSky() {
  auto sky = std::make_shared<platform::Texture>();
  sky->width = kSkyWidth;
  sky->height = kSkyHeight;
  sky->pixels.resize(static_cast<std::size_t>(kSkyWidth * kSkyHeight) * 4);
  for (int y = 0; y < kSkyHeight; ++y) {
    const float t = (static_cast<float>(y) + 0.5f) / static_cast<float>(kSkyHeight);
    const Vec4 color = kDuskZenith + (kHorizon - kDuskZenith) * t;
    for (int x = 0; x < kSkyWidth; ++x) {
      const auto texel = static_cast<std::uint32_t>(y * kSkyWidth + x);
      std::uint8_t* out = &sky->pixels[static_cast<std::size_t>(texel) * 4];
      for (int c = 0; c < 3; ++c) {
        // Two uniform draws make a triangular dither of up to one shade either way: the shade
        // steps dissolve into a fine grain instead of lines across the sky.
        const float dither = Unit(texel * 6U + static_cast<std::uint32_t>(c)) + Unit(texel * 6U + 3U + static_cast<std::uint32_t>(c)) - 1.0f;
        out[c] = static_cast<std::uint8_t>(std::clamp(std::round(color[c] * 255.0f + dither), 0.0f, 255.0f));
      }
      out[3] = 255;
    }
  }
  return sky;
}

// The windows of a tower of `size`, dark to begin with, laid out at `unit` canvas units to a
// dusk unit.
void AddWindows(GameObject& tower, Vec2 size, float unit, std::vector<platform::Image*>& windows) {
  const Vec2 window = kWindowSize * unit;
  const Vec2 step = kWindowStep * unit;
  const float margin = kWindowMargin * unit;
  const int columns = static_cast<int>((size.x - 2.0f * margin - window.x) / step.x) + 1;
  const int rows = static_cast<int>((size.y - 2.0f * margin - window.y) / step.y) + 1;
  // The grid sits in the middle of the tower's width.
  const float left = (size.x - static_cast<float>(columns - 1) * step.x - window.x) * 0.5f;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Vec2 at{left + static_cast<float>(column) * step.x, -margin - static_cast<float>(row) * step.y};
      platform::Image& image = AddRect(tower, "Window", {0.0f, 1.0f}, at, window).AddComponent<platform::Image>(kDarkWindow);
      image.SetPointerTarget(false);
      windows.push_back(&image);
    }
  }
}

// When window `index` comes on, as a share of the lighting time; never for a dark one.
float LightMoment(std::size_t index) {
  const auto n = static_cast<std::uint32_t>(index);
  return Mix(n + 0x51ed27U) % kDarkEvery == 0 ? std::numeric_limits<float>::infinity() : Unit(n);
}

}  // namespace

const std::shared_ptr<platform::Texture>& DuskSkyTexture() {
  static const std::shared_ptr<platform::Texture> sky = MakeSky();
  return sky;
}

DuskMotion::DuskMotion(DuskTiming timing, GameObject* skyline, std::vector<platform::Image*> windows)
    : m_timing(timing), m_skyline(skyline), m_windows(std::move(windows)) {}

void DuskMotion::RemapReferences(const platform::CopyMap& map) {
  map.Remap(m_skyline);
  for (platform::Image*& window : m_windows) map.Remap(window);
}

int DuskMotion::LitWindows() const {
  return static_cast<int>(std::count_if(m_windows.begin(), m_windows.end(),
                                        [](const platform::Image* window) { return window->GetColor() == kLitWindow; }));
}

void DuskMotion::OnStart() {
  m_start = GetWorld().GetClock().GetTime();
  OnUpdate();
}

void DuskMotion::OnUpdate() {
  const double gone = GetWorld().GetClock().GetTime() - m_start;
  if (m_timing.driftSeconds > 0.0) {
    // Eased out, so the drift settles rather than stops.
    const auto t = static_cast<float>(std::min(gone / m_timing.driftSeconds, 1.0));
    m_skyline->GetComponent<platform::UiRect>()->SetAnchoredPosition({-m_timing.drift * (1.0f - (1.0f - t) * (1.0f - t)), 0.0f});
  }
  for (std::size_t i = 0; i < m_windows.size(); ++i) {
    const auto moment = static_cast<double>(LightMoment(i));
    const double share =
        m_timing.lightSeconds > 0.0 ? std::clamp((gone - moment * m_timing.lightSeconds) / kLightingUp, 0.0, 1.0) : (moment <= 1.0 ? 1.0 : 0.0);
    m_windows[i]->SetColor(share >= 1.0 ? kLitWindow : kDarkWindow + (kLitWindow - kDarkWindow) * static_cast<float>(share));
  }
}

DuskMotion& AddDusk(GameObject& parent, DuskTiming timing, float unit) {
  GameObject& sky = parent.CreateChild("Sky");
  sky.AddComponent<platform::UiRect>().Stretch();
  sky.AddComponent<platform::Image>(Vec4(1.0f)).SetTexture(DuskSkyTexture());
  // Wide enough to keep the right edge of the widest window covered all the way through the drift.
  GameObject& skyline = parent.CreateChild("Skyline");
  skyline.AddComponent<platform::UiRect>().Stretch();
  std::vector<platform::Image*> windows;
  // Towers stand side by side with a narrow gap; the last one's right side passes the edge.
  const float gap = kTowerGap * unit;
  float x = 0.0f;
  for (int i = 0; x - gap < (kWidestCanvas + timing.drift) * unit; ++i) {
    const float width = (70.0f + static_cast<float>((i * 53) % 90)) * unit;
    const Vec2 size{width - gap, (120.0f + static_cast<float>((i * 97) % 260)) * unit};
    GameObject& tower = AddRect(skyline, "Tower " + std::to_string(i), {0.0f, 0.0f}, {x, 0.0f}, size);
    tower.AddComponent<platform::Image>(kSkyline);
    AddWindows(tower, size, unit, windows);
    x += width;
  }
  timing.drift *= unit;
  return parent.AddComponent<DuskMotion>(timing, &skyline, std::move(windows));
}

}  // namespace content::ui
