// Any text as an input script (--script): its events, or one error line naming the line and
// what was wrong, with nothing of the text kept.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/scripted_input.hpp"
#include "refusal_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool watching = (fuzz::WatchLog(), true);
  (void)watching;
  platform::ScriptedInput script;
  // Every element a click names is on the screen, so a click presses and then lets go.
  script.SetLocator([](const std::string&) { return std::optional<platform::Vec2>(platform::Vec2(1.0f)); });
  if (!script.Parse(fuzz::Text(data, size), "fuzz.script")) {
    if (script.GetLastFrame() != 0) std::abort();  // a refused script must add nothing
    return 0;
  }
  // The last frame holds an event, or the release of a click pressed the frame before.
  const std::uint64_t last = script.GetLastFrame();
  std::vector<platform::InputEvent> events;
  if (last > 0) script.Poll(last - 1, events);
  events.clear();
  script.Poll(last, events);
  if (last != 0 && events.empty()) std::abort();
  return 0;
}
