#pragma once
// The game's window with its OpenGL context: a real window on a display, or SDL's offscreen
// surface for headless runs (still a real GL context, so screenshots work without a display).

#include <memory>
#include <string>

#include "platform/render/render_backend.hpp"
#include "platform/render/render_target.hpp"

namespace platform {

struct WindowSettings {
  /// Title bar text.
  std::string title = "Destroy";
  /// Size in screen points (pixels on a high-density display may be more).
  int width = 1280;
  int height = 720;
  /// Use the offscreen driver instead of a display.
  bool headless = false;
  /// Start in fullscreen.
  bool fullscreen = false;
};

class Window final : public RenderTarget {
 public:
  /// Opens a window with a GL 3.3 core context; null with one error line when there is no
  /// display or no usable GL.
  static std::unique_ptr<Window> Open(const WindowSettings& settings);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window() override;

  /// Drawable size in pixels.
  [[nodiscard]] Vec2 GetPixelSize() const override;
  /// Size in screen points (where mouse positions are measured).
  [[nodiscard]] Vec2 GetPointSize() const;
  /// Swaps the finished frame onto the screen.
  void Present() override;
  /// Switches fullscreen (desktop resolution) on or off.
  void SetFullscreen(bool fullscreen);
  /// Whether the window fills the screen.
  [[nodiscard]] bool IsFullscreen() const { return m_fullscreen; }
  /// Whether it draws offscreen.
  [[nodiscard]] bool IsHeadless() const { return m_headless; }
  /// The GL backend on this window's context; the null backend (after one error line) when
  /// the GL backend cannot start.
  [[nodiscard]] std::unique_ptr<RenderBackend> CreateBackend();

 private:
  Window() = default;

  struct Handles;
  std::unique_ptr<Handles> m_handles;
  bool m_fullscreen = false;
  bool m_headless = false;
};

}  // namespace platform
