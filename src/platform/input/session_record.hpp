#pragma once
// A played session kept so that it can be played again exactly: the game's version, the seed,
// the wall clock at the start, the command-line words that shape the session, every frame's time
// and every input event the devices delivered, by frame. The file is text: the header lines
//   version TEXT     the game that recorded it
//   seed N           the seed of the world's random generator
//   wall MS          the wall clock at the start, milliseconds since 1970
//   session WORDS    the options the session ran with (--demo, --map 2, ...)
// then "FRAME dt SECONDS" for every frame, from 1 on without a gap, and the events as lines of an
// input script (see ScriptedInput). Lines starting with # are notes.

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/scripted_input.hpp"

namespace platform {

/// What a recording says about its session besides the frames.
struct SessionHeader {
  /// The version of the game that recorded it.
  std::string version;
  /// The seed of the world's random generator.
  std::uint32_t seed = 0;
  /// The wall clock at the start, milliseconds since 1970.
  std::int64_t wallMilliseconds = 0;
  /// The command-line words that shape the session.
  std::vector<std::string> words;
};

/// Writes a recording as the session runs, line by line, so a session that ends early keeps
/// what it played.
class SessionRecorder {
 public:
  /// Starts the recording `path` with `header`; null after one error line when it cannot be written.
  static std::unique_ptr<SessionRecorder> Open(const std::string& path, const SessionHeader& header);
  /// Notes the time of frame `frame`, in seconds; frames come in order from 1.
  void FrameTime(std::uint64_t frame, float seconds);
  /// Notes an event of frame `frame`.
  void Record(std::uint64_t frame, const InputEvent& event);
  /// Writes out what is still buffered; false when any line could not be written (a full disc).
  bool Finish() { return static_cast<bool>(m_file.flush()); }

 private:
  explicit SessionRecorder(std::ofstream file) : m_file(std::move(file)) {}
  std::ofstream m_file;
};

/// A recording read back.
struct RecordedSession {
  /// Its header.
  SessionHeader header;
  /// The time of each frame: frame k at index k - 1.
  std::vector<float> frameTimes;
  /// Its events, to play from frame 1.
  ScriptedInput input;
};

/// Reads the recording `path` made by game version `version`; null after one error line naming
/// the file (and the line) when it is missing, malformed or from another version.
std::unique_ptr<RecordedSession> LoadSession(const std::string& path, std::string_view version);

}  // namespace platform
