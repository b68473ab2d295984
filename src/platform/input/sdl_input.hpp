#pragma once
// Events from SDL: mouse, touch and keys become input events in window pixels, a game
// controller's left stick and two face buttons become stick and key events, and the window's
// events (closed, focus lost and regained, fullscreen toggle) become window events.

#include <functional>

#include "platform/input/input_event.hpp"

union SDL_Event;

namespace platform {

class SdlInput final : public InputSource {
 public:
  /// Sizes of the window in screen points and of its picture in pixels.
  struct ViewSize {
    Vec2 points{1.0f};
    Vec2 pixels{1.0f};
  };

  /// Reads events of the SDL video subsystem, measuring the window with `viewSize`.
  explicit SdlInput(std::function<ViewSize()> viewSize);
  /// Closes the game controllers it opened.
  ~SdlInput() override;
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  /// Drains SDL's queue into `out`.
  void Poll(std::uint64_t frame, std::vector<InputEvent>& out) override;

 private:
  /// Opens controllers as they are plugged in and turns their stick and buttons into events.
  void ReadController(const SDL_Event& e, std::vector<InputEvent>& out);

  std::function<ViewSize()> m_viewSize;
  /// Whether SDL's game controller support started.
  bool m_controllers = false;
  /// The left stick as the controller last reported it, -1 to 1 each way, y up.
  Vec2 m_stick{0.0f};
};

}  // namespace platform
