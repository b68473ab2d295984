#include "platform/input/scripted_input.hpp"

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

}  // namespace

void ScriptedInput::At(std::uint64_t frame, const InputEvent& event) { m_events.emplace(frame, event); }

void ScriptedInput::Tap(std::uint64_t frame, Vec2 position) {
  At(frame, {InputEvent::Kind::kPointerDown, position});
  At(frame + 1, {InputEvent::Kind::kPointerUp, position});
}

void ScriptedInput::Press(std::uint64_t frame, Key key) {
  At(frame, {InputEvent::Kind::kKeyDown, Vec2(0.0f), key});
  At(frame + 1, {InputEvent::Kind::kKeyUp, Vec2(0.0f), key});
}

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
    if (first.find_first_of("0123456789") == std::string::npos) {
      return fail("expected a frame number, got '" + first + "'");
    }
    // Digits only, from 1: stoull would take "-5" as a frame near the end of time.
    std::uint64_t frame = 0;
    const auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), frame);
    if (error != std::errc{} || end != first.data() + first.size() || frame < 1) {
      return fail("expected a frame number from 1, got '" + first + "'");
    }
    if (frame > kLastFrame) {
      return fail("expected a frame number up to " + std::to_string(kLastFrame) + ", got '" + first + "'");
    }
    std::string action;
    words >> action;
    if (action == "down" || action == "move" || action == "up" || action == "tap" || action == "rdown" || action == "rup") {
      float x = 0.0f, y = 0.0f;
      std::string rest;
      if (!(words >> x >> y) || (words >> rest)) return fail("'" + action + "' expects X Y");
      const Vec2 at(x, y);
      if (action == "tap") {
        parsed.Tap(frame, at);
      } else {
        const auto kind = action == "down"    ? InputEvent::Kind::kPointerDown
                          : action == "up"    ? InputEvent::Kind::kPointerUp
                          : action == "rdown" ? InputEvent::Kind::kSecondaryDown
                          : action == "rup"   ? InputEvent::Kind::kSecondaryUp
                                              : InputEvent::Kind::kPointerMove;
        parsed.At(frame, {kind, at});
      }
    } else if (action == "wheel") {
      float steps = 0.0f;
      std::string rest;
      if (!(words >> steps) || (words >> rest)) return fail("'wheel' expects STEPS");
      parsed.At(frame, {InputEvent::Kind::kWheel, Vec2(0.0f, steps)});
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
      return fail("unknown action '" + action + "' (down, move, up, tap, rdown, rup, wheel, key, keyup, press)");
    }
  }
  m_events.merge(parsed.m_events);
  return true;
}

bool ScriptedInput::LoadFile(const std::string& path) {
  std::error_code ignored;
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

std::uint64_t ScriptedInput::GetLastFrame() const { return m_events.empty() ? 0 : m_events.rbegin()->first; }

void ScriptedInput::Poll(std::uint64_t frame, std::vector<InputEvent>& out) {
  const auto [begin, end] = m_events.equal_range(frame);
  for (auto it = begin; it != end; ++it) out.push_back(it->second);
}

}  // namespace platform
