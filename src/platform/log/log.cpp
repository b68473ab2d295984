/*
 * Passes each message through one function, which writes it to standard error, then to the open
 * file, then to the sink. All targets sit in one process-wide state that the setters change in
 * place, so a change takes effect from the next line on.
 */
#include "platform/log/log.hpp"

#include <cstdio>
#include <ctime>
#include <utility>

namespace platform {
namespace {

struct LogState {
  std::FILE* file = nullptr;
  Log::Sink sink;
  bool echo = true;
  ~LogState() {
    if (file != nullptr) std::fclose(file);
  }
};

// Built on first use, so a line logged during another file's static initialization still finds it
// ready.
LogState& State() {
  static LogState state;
  return state;
}

void Write(Log::Level level, std::string_view message) {
  LogState& s = State();
  const char* tag = level == Log::Level::kError ? "error" : "info";
  // The precision argument bounds the print, because a string_view need not end in a null
  // character.
  if (s.echo) std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(message.size()), message.data());
  if (s.file != nullptr) {
    char stamp[32] = {};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
    std::fprintf(s.file, "%s [%s] %.*s\n", stamp, tag, static_cast<int>(message.size()), message.data());
    // Flushed after each line, so a later crash does not lose it in the buffer.
    std::fflush(s.file);
  }
  if (s.sink) s.sink(level, message);
}

}  // namespace

void Log::Info(std::string_view message) { Write(Level::kInfo, message); }
void Log::Error(std::string_view message) { Write(Level::kError, message); }

bool Log::OpenFile(const std::string& path) {
  // The old handle goes first; if the new path then fails, no file is open and the error reaches
  // only standard error and the sink.
  CloseFile();
  State().file = std::fopen(path.c_str(), "a");
  if (State().file == nullptr) {
    Error("cannot open log file '" + path + "'");
    return false;
  }
  return true;
}

void Log::CloseFile() {
  if (State().file != nullptr) std::fclose(State().file);
  State().file = nullptr;
}

Log::Sink Log::SetSink(Sink sink) { return std::exchange(State().sink, std::move(sink)); }

void Log::SetEchoToStderr(bool echo) { State().echo = echo; }

std::string Log::Printable(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // A plain char may be signed, which would make UTF-8 bytes negative and escape them; as
    // unsigned they pass unchanged. A newline, 0x0a, becomes \x0a.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) {
      out += c;
    } else {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xf];
    }
  }
  return out;
}

}  // namespace platform
