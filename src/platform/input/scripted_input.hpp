#pragma once
// Input played from a script, frame by frame: from code, or from a small text file with one
// event per line (blank lines and lines starting with # are skipped):
//   FRAME down X Y [F] the pointer goes down at pixel (X, Y), origin bottom-left; with F, finger
//                      number F touches there instead of the mouse
//   FRAME move X Y [F] it moves there
//   FRAME up X Y [F]   it goes up there
//   FRAME tap X Y      down at FRAME, up at FRAME + 1
//   FRAME rdown X Y    the mouse's second button goes down at pixel (X, Y)
//   FRAME rup X Y      it goes up there
//   FRAME wheel STEPS  the mouse wheel turns STEPS steps (positive away from the player)
//   FRAME key NAME     key NAME goes down (names as KeyFromName reads them)
//   FRAME keyup NAME   it goes up
//   FRAME press NAME   down at FRAME, up at FRAME + 1
//   FRAME click PATH   the pointer down at FRAME and up at FRAME + 1 on the middle of the UI
//                      element at PATH ("Canvas/Home UI/Play"), wherever the window shows it then
//   FRAME stick X Y    a game controller's left stick is pushed to (X, Y), -1 to 1 each way
//   FRAME quit         the window is closed
//   FRAME pause        the window loses the focus
//   FRAME resume       it regains it
//   FRAME fullscreen   fullscreen is asked for (or left)
// Numbers are written so that reading them back gives the same bits (a recording's events).

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input_event.hpp"

namespace platform {

/// The shortest text that reads back as the same float: how scripts and recordings write numbers.
std::string ExactText(float value);

class ScriptedInput final : public InputSource {
 public:
  /// Adds `event` to frame `frame`.
  void At(std::uint64_t frame, const InputEvent& event);
  /// Pointer down at `frame` and up one frame later, at `position`.
  void Tap(std::uint64_t frame, Vec2 position);
  /// Key down at `frame` and up one frame later.
  void Press(std::uint64_t frame, Key key);
  /// Where the window shows the middle of the UI element at a path, in window pixels; none when
  /// it shows no such element.
  using Locator = std::function<std::optional<Vec2>(const std::string& path)>;
  /// Sets what finds the elements that clicks name; without one a click presses nothing.
  void SetLocator(Locator locator) { m_locator = std::move(locator); }
  /// Pointer down at `frame` and up one frame later on the element at `path`, found at `frame`;
  /// one error line, and no press, when the window shows no such element then.
  void Click(std::uint64_t frame, std::string path);
  /// Adds the events of a script text; false with one error line naming `origin`, the line and
  /// what was wrong (nothing of the text is added then).
  bool Parse(std::string_view text, const std::string& origin);
  /// Adds the events of a script file; false with one error line when it is missing or bad.
  bool LoadFile(const std::string& path);
  /// The script line of `event` at `frame`, as Parse reads it back.
  [[nodiscard]] static std::string Line(std::uint64_t frame, const InputEvent& event);
  /// The last frame that has an event (0 when empty).
  [[nodiscard]] std::uint64_t GetLastFrame() const;

  /// Delivers the events of `frame`.
  void Poll(std::uint64_t frame, std::vector<InputEvent>& out) override;

 private:
  std::multimap<std::uint64_t, InputEvent> m_events;
  std::multimap<std::uint64_t, std::string> m_clicks;
  Locator m_locator;
};

}  // namespace platform
