#pragma once
// One raw input event, as devices and scripts deliver them. Positions are pixels of the
// window, origin at the bottom-left (the input takes them into the game's picture); a game controller's left stick, -1 to 1 each way, x right
// and y up. The mouse's second button and its wheel steer the view rather than point. The window's
// own events (closed, focus lost and regained, fullscreen asked for) travel with them, so a
// recorded session plays them back on the same frames.

#include <cstdint>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/input/key.hpp"

namespace platform {

struct InputEvent {
  enum class Kind : std::uint8_t {
    kPointerDown, kPointerMove, kPointerUp, kKeyDown, kKeyUp, kStick,
    // The mouse's second (right) button, at a position; the wheel, turned position.y steps
    // (positive away from the player).
    kSecondaryDown, kSecondaryUp, kWheel,
    // The window: the player closed it, it lost or regained the focus, F11 or Alt+Enter asked
    // for fullscreen.
    kQuit, kPause, kResume, kFullscreen
  };

  /// What happened.
  Kind kind = Kind::kPointerMove;
  /// Where, for pointer events; the stick's deflection, for stick events; y the steps, for wheel events.
  Vec2 position{0.0f};
  /// Which key, for key events.
  Key key = Key::kSpace;
  /// The finger of a touch; kMouse for the mouse.
  int finger = kMouse;

  /// Finger number of mouse events.
  static constexpr int kMouse = -1;
};

/// Something that delivers events at the start of each frame (a device, a script).
class InputSource {
 public:
  virtual ~InputSource() = default;
  /// Appends the events of frame `frame` (the first frame is 1).
  virtual void Poll(std::uint64_t frame, std::vector<InputEvent>& out) = 0;
};

}  // namespace platform
