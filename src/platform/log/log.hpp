#pragma once
// The game's log: info and error lines to standard error and, once opened, a log file.

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class Log {
 public:
  enum class Level { kInfo, kError };
  /// Receives every line; tests capture lines through it.
  using Sink = std::function<void(Level, std::string_view)>;

  /// Writes an info line.
  static void Info(std::string_view message);
  /// Writes an error line.
  static void Error(std::string_view message);
  /// Also appends every line to `path` from now on; false (with an error line) when it cannot be opened.
  static bool OpenFile(const std::string& path);
  /// Stops writing to the log file.
  static void CloseFile();
  /// Installs an extra receiver of every line (null removes it); returns the previous one.
  static Sink SetSink(Sink sink);
  /// Turns the standard-error copy on or off (tests keep their output quiet).
  static void SetEchoToStderr(bool echo);
  /// `text` from outside (a key, a name) fit to quote in a line: control characters written as
  /// \xNN, so a line stays one line whatever a file holds.
  [[nodiscard]] static std::string Printable(std::string_view text);
};

}  // namespace platform
