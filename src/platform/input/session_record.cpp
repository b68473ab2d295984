/*
 * Writes a played session to a text file and reads it back for replay. The file starts with the
 * header (version, seed, wall time, session words), followed by each frame's duration and its
 * input events as script lines. LoadSession takes the header and the durations itself and leaves
 * the events to ScriptedInput::Parse, so both kinds of line share one file.
 */
#include "platform/input/session_record.hpp"

#include <charconv>
#include <cstdlib>
#include <sstream>

#include "platform/log/log.hpp"

namespace platform {
namespace {

// The number must fill the whole text: '12x', an empty word and a value too large for T all fail.
template <class T>
bool Whole(std::string_view text, T& out) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

std::unique_ptr<SessionRecorder> SessionRecorder::Open(const std::string& path, const SessionHeader& header) {
  // An existing file at this path is emptied.
  std::ofstream file(path, std::ios::trunc);
  if (!file) {
    Log::Error("recording '" + path + "' cannot be written");
    return nullptr;
  }
  file << "# a recorded session: play it again with --replay\n"
       << "version " << header.version << "\n"
       << "seed " << header.seed << "\n"
       << "wall " << header.wallMilliseconds << "\n"
       << "session";
  // Words are written bare and split at blanks when read, so a word with a space would come back
  // as two. The version is likewise compared as a single word.
  for (const std::string& word : header.words) file << " " << word;
  file << "\n";
  return std::unique_ptr<SessionRecorder>(new SessionRecorder(std::move(file)));
}

// LoadSession accepts these lines only for frames 1, 2, 3 and so on, so this has to be called once
// per frame, in order.
void SessionRecorder::FrameTime(std::uint64_t frame, float seconds) {
  m_file << frame << " dt " << ExactText(seconds) << "\n";
}

void SessionRecorder::Record(std::uint64_t frame, const InputEvent& event) {
  m_file << ScriptedInput::Line(frame, event) << "\n";
}

std::unique_ptr<RecordedSession> LoadSession(const std::string& path, std::string_view version) {
  std::ifstream file(path);
  if (!file) {
    Log::Error("recording '" + path + "' cannot be read");
    return nullptr;
  }
  auto session = std::make_unique<RecordedSession>();
  SessionHeader& header = session->header;
  // The script lines go to the input script; the others leave blank lines so its line numbers hold.
  std::string script;
  std::string line;
  bool seeded = false, timed = false;
  for (int number = 1; std::getline(file, line); ++number) {
    const auto fail = [&](const std::string& why) {
      Log::Error(path + ":" + std::to_string(number) + ": " + why);
      return nullptr;
    };
    std::istringstream words(line);
    std::string first, second, value, rest;
    words >> first >> second >> value >> rest;
    if (first.empty() || first.front() == '#') {
      script += "\n";
      continue;
    }
    // The version has to come before everything but comments and blank lines, so a file of another
    // kind or version is turned away before its other lines are interpreted.
    if (header.version.empty() && first != "version") return fail("not a recorded session: expected its 'version' line first");
    if (first == "version") {
      if (second != version) {
        return fail("recorded by version '" + second + "' of the game; this is version '" + std::string(version) +
                    "', which cannot replay it");
      }
      header.version = second;
    } else if (first == "seed") {
      if (!Whole(second, header.seed) || !value.empty()) return fail("'seed' expects a whole number from 0 to 4294967295");
      seeded = true;
    } else if (first == "wall") {
      if (!Whole(second, header.wallMilliseconds) || !value.empty()) return fail("'wall' expects milliseconds since 1970");
      timed = true;
    } else if (first == "session") {
      std::istringstream all(line.substr(line.find("session") + 7));
      for (std::string word; all >> word;) header.words.push_back(word);
    } else if (second == "dt") {
      std::uint64_t frame = 0;
      char* end = nullptr;
      const float seconds = std::strtof(value.c_str(), &end);
      // The time of frame f is stored at index f - 1. With two times read, only frame 3 is
      // accepted; a gap or a repeat is an error.
      if (!Whole(first, frame) || frame != session->frameTimes.size() + 1) {
        return fail("expected the time of frame " + std::to_string(session->frameTimes.size() + 1) + ", got '" + first + "'");
      }
      // The range is tested as a negated 'within', so that NaN, which fails every comparison, is
      // refused too.
      if (value.empty() || end != value.c_str() + value.size() || !(seconds >= 0.0f && seconds <= 1.0f) || !rest.empty()) {
        return fail("'dt' expects seconds from 0 to 1, got '" + value + "'");
      }
      session->frameTimes.push_back(seconds);
    } else {
      script += line;
    }
    script += "\n";
  }
  // Zero is a valid seed and a valid wall time, so flags record that the lines were there. An
  // empty file ends up here as well.
  if (header.version.empty() || !seeded || !timed) {
    Log::Error(path + ": not a recorded session: its 'version', 'seed' or 'wall' line is missing");
    return nullptr;
  }
  // Parse logs its own error with this file's path. Since header and time lines left blanks in the
  // script, the line number it names is the one in the recording.
  if (!session->input.Parse(script, path)) return nullptr;
  return session;
}

}  // namespace platform
