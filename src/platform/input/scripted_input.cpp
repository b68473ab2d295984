/*
 * Keeps input events by frame, filled from code or from script text, and hands out a frame's
 * events when Poll asks for it. Clicks wait in a second map as element paths, because their
 * position is only looked up when their frame is polled; Poll then files the release for the next
 * frame, so frames have to be polled in order and without gaps. Parse and Line share the tables of
 * positioned and window actions, which keeps the reading and the writing of those names in step.
 */
#include "platform/input/scripted_input.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/log/log.hpp"

namespace platform {
namespace {

/// The last frame a script may name (over two years at 60 frames a second): a tap's release
/// one frame later still has a frame to go to.
constexpr std::uint64_t kLastFrame = 1ULL << 32;

using Kind = InputEvent::Kind;

/// The actions that carry a position, and the window's actions, by their script names.
struct Action {
  std::string_view name;
  Kind kind;
};
// Parse searches these tables by name and Line by kind, so an entry added here is both read and
// written. Tap and press have no entry because they unfold into plain down and up events, and Line
// writes those instead.
constexpr std::array kPositionActions{Action{"down", Kind::kPointerDown}, Action{"move", Kind::kPointerMove},
                                      Action{"up", Kind::kPointerUp},     Action{"rdown", Kind::kSecondaryDown},
                                      Action{"rup", Kind::kSecondaryUp},  Action{"stick", Kind::kStick}};
constexpr std::array kWindowActions{Action{"quit", Kind::kQuit}, Action{"pause", Kind::kPause},
                                    Action{"resume", Kind::kResume}, Action{"fullscreen", Kind::kFullscreen}};

// Null means the name belongs to another group of actions, and Parse goes on to try the next one.
template <std::size_t N>
const Action* Find(const std::array<Action, N>& actions, std::string_view name) {
  for (const Action& action : actions) {
    if (action.name == name) return &action;
  }
  return nullptr;
}

template <std::size_t N>
const Action* Find(const std::array<Action, N>& actions, Kind kind) {
  for (const Action& action : actions) {
    if (action.kind == kind) return &action;
  }
  return nullptr;
}

}  // namespace

// Events filed for the same frame keep the order in which they were added, so a down followed by
// an up in one frame is delivered that way round.
void ScriptedInput::At(std::uint64_t frame, const InputEvent& event) { m_events.emplace(frame, event); }

void ScriptedInput::Tap(std::uint64_t frame, Vec2 position) {
  At(frame, {InputEvent::Kind::kPointerDown, position});
  At(frame + 1, {InputEvent::Kind::kPointerUp, position});
}

void ScriptedInput::Press(std::uint64_t frame, Key key) {
  At(frame, {InputEvent::Kind::kKeyDown, Vec2(0.0f), key});
  At(frame + 1, {InputEvent::Kind::kKeyUp, Vec2(0.0f), key});
}

void ScriptedInput::Click(std::uint64_t frame, std::string path) { m_clicks.emplace(frame, std::move(path)); }

bool ScriptedInput::Parse(std::string_view text, const std::string& origin) {
  ScriptedInput parsed;
  std::istringstream lines{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first.front() == '#') continue;
    const auto fail = [&](const std::string& why) {
      Log::Error(origin + ":" + std::to_string(number) + ": " + why);
      return false;
    };
    // A word without a single digit, such as 'tap' in a line that lacks its frame, is reported
    // here. A word like '12x' passes and is caught by the next check.
    if (first.find_first_of("0123456789") == std::string::npos) {
      return fail("expected a frame number, got '" + first + "'");
    }
    // Digits only, from 1: stoull would take "-5" as a frame near the end of time.
    std::uint64_t frame = 0;
    const auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), frame);
    // The number has to fill the whole word: for '12x' reading stops at the x, short of the word's
    // end. '0' reads well but is refused, as frames count from 1.
    if (error != std::errc{} || end != first.data() + first.size() || frame < 1) {
      return fail("expected a frame number from 1, got '" + first + "'");
    }
    if (frame > kLastFrame) {
      return fail("expected a frame number up to " + std::to_string(kLastFrame) + ", got '" + first + "'");
    }
    std::string action;
    words >> action;
    if (action == "tap") {
      float x = 0.0f, y = 0.0f;
      std::string rest;
      // The second read is meant to fail: a word after Y, as in 'tap 10 20 1', makes the line an
      // error instead of being ignored.
      if (!(words >> x >> y) || (words >> rest)) return fail("'tap' expects X Y");
      parsed.Tap(frame, Vec2(x, y));
    } else if (const Action* positioned = Find(kPositionActions, std::string_view(action))) {
      // Only the pointer's own actions take a finger.
      const bool fingered = positioned->kind == Kind::kPointerDown || positioned->kind == Kind::kPointerMove ||
                            positioned->kind == Kind::kPointerUp;
      InputEvent event{positioned->kind};
      std::string finger, rest;
      const bool placed = static_cast<bool>(words >> event.position.x >> event.position.y);
      // Either word may be absent and then stays empty. In 'down 10 20 2' the finger is '2' and
      // rest is empty; a further word would land in rest and refuse the line, while 'stick 0.5 0
      // 1' is refused because a stick has no finger.
      words >> finger >> rest;
      if (!placed || !rest.empty() || (!finger.empty() && !fingered)) {
        return fail("'" + action + "' expects X Y" + (fingered ? " [FINGER]" : ""));
      }
      if (!finger.empty()) {
        const auto [last, bad] = std::from_chars(finger.data(), finger.data() + finger.size(), event.finger);
        // Negative numbers are refused because kMouse is -1: a mouse event is written by leaving
        // the finger out, not by naming it.
        if (bad != std::errc{} || last != finger.data() + finger.size() || event.finger < 0) {
          return fail("'" + action + "' expects a finger number from 0, got '" + finger + "'");
        }
      }
      parsed.At(frame, event);
    } else if (const Action* window = Find(kWindowActions, std::string_view(action))) {
      std::string rest;
      if (words >> rest) return fail("'" + action + "' takes nothing more");
      parsed.At(frame, {window->kind});
    } else if (action == "wheel") {
      float steps = 0.0f;
      std::string rest;
      if (!(words >> steps) || (words >> rest)) return fail("'wheel' expects STEPS");
      parsed.At(frame, {InputEvent::Kind::kWheel, Vec2(0.0f, steps)});
    } else if (action == "click") {
      std::string path;
      // The path is the whole rest of the line, since element names may contain spaces; only the
      // blanks around it are dropped.
      std::getline(words >> std::ws, path);
      while (!path.empty() && std::isspace(static_cast<unsigned char>(path.back())) != 0) path.pop_back();
      if (path.empty()) return fail("'click' expects the path of a UI element");
      parsed.Click(frame, std::move(path));
    } else if (action == "key" || action == "keyup" || action == "press") {
      std::string name;
      if (!(words >> name)) return fail("'" + action + "' expects a key name");
      const std::optional<Key> key = KeyFromName(name);
      if (!key) return fail("unknown key name '" + name + "'");
      if (action == "press") {
        parsed.Press(frame, *key);
      } else {
        parsed.At(frame, {action == "key" ? InputEvent::Kind::kKeyDown : InputEvent::Kind::kKeyUp, Vec2(0.0f), *key});
      }
    } else {
      return fail("unknown action '" + action +
                  "' (down, move, up, tap, click, rdown, rup, wheel, key, keyup, press, stick, quit, pause, resume, fullscreen)");
    }
  }
  // Merging adds to what is already there, even on the same frame, so several scripts can be
  // loaded one after another.
  m_events.merge(parsed.m_events);
  m_clicks.merge(parsed.m_clicks);
  return true;
}

bool ScriptedInput::LoadFile(const std::string& path) {
  std::error_code ignored;
  // On some systems a directory opens like a file and reads as nothing, which would pass for an
  // empty script. An error from the check itself is ignored, because opening the file then reports
  // the trouble.
  if (std::filesystem::is_directory(path, ignored)) {
    Log::Error("input script '" + path + "' is not a file");
    return false;
  }
  std::ifstream file(path);
  if (!file) {
    Log::Error("input script '" + path + "' cannot be read");
    return false;
  }
  std::stringstream text;
  text << file.rdbuf();
  return Parse(text.str(), path);
}

// to_chars ignores the locale, so the decimal point stays a dot. The shortest form of a float fits
// well within 32 characters, which leaves "0" as a mere fallback.
std::string ExactText(float value) {
  std::array<char, 32> text{};
  const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} ? std::string(text.data(), end) : std::string("0");
}

// Finger 2 going down at (10, 20.5) on frame 7 becomes '7 down 10 20.5 2'; the same event from the
// mouse ends after 20.5.
std::string ScriptedInput::Line(std::uint64_t frame, const InputEvent& event) {
  std::string line = std::to_string(frame) + " ";
  if (const Action* positioned = Find(kPositionActions, event.kind)) {
    line += std::string(positioned->name) + " " + ExactText(event.position.x) + " " + ExactText(event.position.y);
    const bool touch = event.finger != InputEvent::kMouse &&
                       (event.kind == Kind::kPointerDown || event.kind == Kind::kPointerMove || event.kind == Kind::kPointerUp);
    if (touch) line += " " + std::to_string(event.finger);
  } else if (const Action* window = Find(kWindowActions, event.kind)) {
    line += window->name;
  } else if (event.kind == Kind::kWheel) {
    line += "wheel " + ExactText(event.position.y);
  } else {
    // Only the two key kinds get this far. A new kind needs a table entry or a branch above, or it
    // would be written as 'keyup'.
    line += std::string(event.kind == Kind::kKeyDown ? "key " : "keyup ") + std::string(KeyName(event.key));
  }
  return line;
}

std::uint64_t ScriptedInput::GetLastFrame() const {
  const std::uint64_t events = m_events.empty() ? 0 : m_events.rbegin()->first;
  // A click's release is not in m_events until the click has been polled, hence the extra frame:
  // with the last event and the last click both on frame 10, the answer is 11.
  return m_clicks.empty() ? events : std::max(events, m_clicks.rbegin()->first + 1);
}

// Delivered events stay in the maps, so polling a click's frame twice would press again and file a
// second release. A frame's plain events come before its clicks.
void ScriptedInput::Poll(std::uint64_t frame, std::vector<InputEvent>& out) {
  const auto [begin, end] = m_events.equal_range(frame);
  for (auto it = begin; it != end; ++it) out.push_back(it->second);
  const auto [first, last] = m_clicks.equal_range(frame);
  for (auto it = first; it != last; ++it) {
    // An unset locator counts as an element not found. No release is filed in that case either, so
    // no release comes without its press.
    const std::optional<Vec2> place = m_locator ? m_locator(it->second) : std::nullopt;
    if (!place) {
      Log::Error("input script: frame " + std::to_string(frame) + " clicks '" + it->second + "', which is not on the screen");
      continue;
    }
    out.push_back({Kind::kPointerDown, *place});
    // The release uses the place of the press, even if the element has moved by then. It goes into
    // m_events while the loop walks m_clicks, so the iterators in use are not affected.
    At(frame + 1, {Kind::kPointerUp, *place});
  }
}

}  // namespace platform
