#pragma once
// Events from SDL: mouse, touch and keys become input events in picture pixels; window events
// (quit, focus, fullscreen toggle) go to the listeners the application attaches.

#include <functional>

#include "platform/core/event.hpp"
#include "platform/input/input_event.hpp"

namespace platform {

class SdlInput final : public InputSource {
 public:
  /// Sizes of the window in screen points and of its picture in pixels.
  struct ViewSize {
    Vec2 points{1.0f};
    Vec2 pixels{1.0f};
  };

  /// Reads events of the SDL video subsystem, measuring the window with `viewSize`.
  explicit SdlInput(std::function<ViewSize()> viewSize) : m_viewSize(std::move(viewSize)) {}

  /// The user closed the window.
  Event<> onQuit;
  /// The window lost (true) or regained (false) the focus.
  Event<bool> onPause;
  /// F11 or Alt+Enter was pressed.
  Event<> onToggleFullscreen;

  /// Drains SDL's queue into `out`.
  void Poll(std::uint64_t frame, std::vector<InputEvent>& out) override;

 private:
  std::function<ViewSize()> m_viewSize;
};

}  // namespace platform
