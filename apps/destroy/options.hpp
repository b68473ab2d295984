#pragma once
// The command line of the game binary.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace destroy {

struct Options {
  /// Run with no window.
  bool headless = false;
  /// Folder for preferences, saves and logs; empty: the environment or the system's default.
  std::string dataDir;
  /// Folder of the designer data files (default: $DESTROY_ASSETS_DIR, else the one built in).
  std::string assetsDir;
  /// Seed of the world's random generator.
  std::uint32_t seed = 1;
  /// Quit after this many frames; negative: run until quit (headless runs default to 60).
  std::int64_t frames = -1;
  /// Fixed frame time in seconds; zero: real time (headless runs default to 1/60).
  float fixedDt = 0.0f;
  /// Scene to load first; empty: the game's first scene.
  std::string scene;
  /// Benchmark to run instead of the game; empty: play.
  std::string bench;
  /// Map to look at with a free camera; negative: play the game.
  int map = -1;
  /// Screenshots to take: the picture of frame `frame` (the first frame is 1) goes to `path`.
  struct Screenshot {
    std::int64_t frame = 0;
    std::string path;
  };
  /// Every --screenshot, in order.
  std::vector<Screenshot> screenshots;
  /// How many times smaller each way screenshots are written (1: at full size).
  int shotShrink = 1;
  /// Input script played frame by frame; empty: none.
  std::string script;
  /// Show the debug overlay from the first frame.
  bool overlay = false;
  /// Start at the loading scene instead of the splash.
  bool skipSplash = false;
  /// Play a scripted session with no window and print its figures.
  bool demo = false;
  /// Play a tour of the traps and print what each did.
  bool tour = false;
  /// The traps of the tour by controller name; empty: every trap that is built, in bar order.
  std::vector<std::string> tourTraps;
  /// Play with the seeded random player of long runs until the frame limit.
  bool soak = false;
  /// Whether a session plays the game by itself (the demo, the tour, the random player).
  [[nodiscard]] bool SelfRunning() const { return demo || tour || soak; }
  /// File to record the session into (input, frame times, seed, version); empty: none.
  std::string record;
  /// Recorded session to play again; empty: play live.
  std::string replay;
  /// A window's size: screen points on a display, pixels of the offscreen picture headless.
  struct WindowSize {
    int width = 1280;
    int height = 720;
    /// Whether both sides agree.
    bool operator==(const WindowSize&) const = default;
  };
  /// The size --window asked for; none: the default size, or a replay's recorded one.
  std::optional<WindowSize> window;
  /// The size the window opens at.
  [[nodiscard]] WindowSize WindowOrDefault() const { return window.value_or(WindowSize{}); }
  /// Print the usage text and exit.
  bool help = false;
};

struct ParsedOptions {
  Options options;
  /// Empty when the command line was understood; otherwise what was wrong with it.
  std::string error;
};

/// Reads the command line (argv[0] is the program). Unknown options and bad values are errors.
ParsedOptions ParseOptions(const std::vector<std::string>& args);
/// The options of `options` that shape a session (its first scene, the demo, the tour, the map),
/// as command-line words: a recording keeps them and its replay runs with them.
std::vector<std::string> SessionWords(const Options& options);
/// `options` with the session-shaping options of `words` (as SessionWords wrote them) instead of
/// its own; an error text when the words are not understood.
std::string TakeSessionWords(const std::vector<std::string>& words, Options& options);
/// The usage text printed for --help and with every command-line error.
std::string UsageText();

}  // namespace destroy
