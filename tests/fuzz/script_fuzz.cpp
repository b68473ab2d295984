// Any text as an input script (--script): its events, or one error line naming the line and
// what was wrong, with nothing of the text kept.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/input/scripted_input.hpp"
#include "refusal_check.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool watching = (fuzz::WatchLog(), true);
  (void)watching;
  platform::ScriptedInput script;
  if (!script.Parse(fuzz::Text(data, size), "fuzz.script")) {
    if (script.GetLastFrame() != 0) std::abort();  // a refused script must add nothing
    return 0;
  }
  std::vector<platform::InputEvent> events;
  script.Poll(script.GetLastFrame(), events);
  if (script.GetLastFrame() != 0 && events.empty()) std::abort();
  return 0;
}
