/*
 * Turns the words of the command line into an Options struct, and part of that struct back into
 * words. One table of rules drives both the parser and the usage text. ParseOptions has ParseWords
 * look up each word and let its rule check and store the value, then tests combinations of options
 * and tidies the error text. SessionWords writes the options a recording must keep, and
 * TakeSessionWords sends such words through ParseOptions again before copying the results over the
 * caller's options. Nothing is printed here: a problem comes back as text, and empty text means
 * success.
 */
#include "destroy/options.hpp"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cmath>
#include <functional>
#include <string_view>
#include <utility>

#include "traps/trap_names.hpp"

namespace destroy {
namespace {

// One row of the option table. The views refer to string literals, so a row owns none of its text;
// whether valueName is empty also decides if the parser looks for a value at all.
struct OptionRule {
  std::string_view name;
  std::string_view valueName;  // empty for a flag
  std::string_view help;
  // Applies the value; returns an error text, or empty when it is acceptable.
  std::function<std::string(Options&, std::string_view)> apply;
  // The value may be left out: the next word is taken only when it is no option.
  bool valueOptional = false;
};

// The shortest and the longest side a window may have, in points.
constexpr std::pair<int, int> kWindowSides{200, 8192};

// Succeeds only when the whole text is one number that fits T: from_chars stops at the first
// character it cannot use, so "12x" leaves ptr short of the end and fails. Empty text and leading
// spaces fail too. `out` may already hold the 12 in that case, so callers must go by the result.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, out);
  return result.ec == std::errc() && result.ptr == end;
}

// Built on the first call and kept for the whole run, so pointers to its rows stay valid. The
// order of the rows is the order of the usage text.
const std::vector<OptionRule>& Rules() {
  static const std::vector<OptionRule> rules = {
      {"--headless", "", "run with no window",
       [](Options& o, std::string_view) { o.headless = true; return std::string(); }},
      {"--data-dir", "DIR", "preferences, saves and logs (default: the system's data folder)",
       [](Options& o, std::string_view v) {
         // The value is stored before it is judged, here and in the rules like it, so after an
         // error the options may be partly filled and the error has to be looked at first. An
         // empty value can arrive as "--data-dir=".
         o.dataDir = std::string(v);
         return v.empty() ? std::string("--data-dir needs a folder") : std::string();
       }},
      {"--assets", "DIR", "folder of the designer data files (default: $DESTROY_ASSETS_DIR, else the built-in one)",
       [](Options& o, std::string_view v) {
         o.assetsDir = std::string(v);
         return v.empty() ? std::string("--assets needs a folder") : std::string();
       }},
      {"--seed", "N", "seed of the random generator",
       [](Options& o, std::string_view v) {
         // The range in the message comes from the type of the field: 4294967296 does not fit 32
         // bits, and from_chars accepts no minus sign for an unsigned number.
         return ParseNumber(v, o.seed) ? std::string() : "--seed expects a whole number from 0 to 4294967295, got '" + std::string(v) + "'";
       }},
      {"--frames", "N", "quit after N frames",
       [](Options& o, std::string_view v) {
         // "-1" parses, as the field is signed, and is then refused: a negative count is the
         // default that stands for no limit, and it cannot be asked for by hand.
         return ParseNumber(v, o.frames) && o.frames >= 0 ? std::string()
                                                          : "--frames expects a whole number of frames, got '" + std::string(v) + "'";
       }},
      {"--fixed-dt", "S", "fixed frame time in seconds",
       [](Options& o, std::string_view v) {
         // from_chars for floats is missing from some standard libraries; strtof reads the same.
         const std::string text(v);
         char* end = nullptr;
         o.fixedDt = std::strtof(text.c_str(), &end);
         // strtof stops at the first character it cannot read, so "0.5s" ends before the end of
         // the text and is refused. Zero is refused because in Options it stands for real time.
         const bool ok = !text.empty() && end == text.c_str() + text.size() && std::isfinite(o.fixedDt) &&
                         o.fixedDt > 0.0f && o.fixedDt <= 1.0f;
         return ok ? std::string() : "--fixed-dt expects seconds above 0 and at most 1, got '" + text + "'";
       }},
      {"--scene", "NAME", "scene to load first",
       [](Options& o, std::string_view v) {
         o.scene = std::string(v);
         return v.empty() ? std::string("--scene needs a name") : std::string();
       }},
      {"--bench", "NAME", "run a benchmark and print its figures",
       [](Options& o, std::string_view v) {
         o.bench = std::string(v);
         return v.empty() ? std::string("--bench needs a name") : std::string();
       }},
      {"--map", "N", "look at map N with a free camera (a click or B sets off a blast)",
       [](Options& o, std::string_view v) {
         return ParseNumber(v, o.map) && o.map >= 0 ? std::string()
                                                    : "--map expects a map number from 0, got '" + std::string(v) + "'";
       }},
      {"--screenshot", "FRAME:PATH", "write the picture of frame FRAME to the PNG file PATH (repeatable)",
       [](Options& o, std::string_view v) {
         // The first colon separates the two parts, so the path may hold more of them:
         // "12:a:b.png" is frame 12 and path "a:b.png".
         const std::size_t colon = v.find(':');
         std::int64_t frame = 0;
         // The missing colon must be tested first, since the later tests use its position. The
         // last test refuses an empty path.
         if (colon == std::string_view::npos || !ParseNumber(v.substr(0, colon), frame) || frame < 1 || colon + 1 == v.size()) {
           return "--screenshot expects FRAME:PATH with a frame from 1, got '" + std::string(v) + "'";
         }
         // Appending is what makes the option repeatable; options that assign a plain field keep
         // the last value given.
         o.screenshots.push_back({frame, std::string(v.substr(colon + 1))});
         return std::string();
       }},
      {"--shrink-shots", "N", "write screenshots N times smaller each way, each N x N block of pixels averaged (1 to 8)",
       [](Options& o, std::string_view v) {
         return ParseNumber(v, o.shotShrink) && o.shotShrink >= 1 && o.shotShrink <= 8
                    ? std::string()
                    : "--shrink-shots expects a whole number from 1 to 8, got '" + std::string(v) + "'";
       }},
      {"--script", "FILE", "play the input script FILE (lines of FRAME ACTION ARGS)",
       [](Options& o, std::string_view v) {
         o.script = std::string(v);
         return v.empty() ? std::string("--script needs a file") : std::string();
       }},
      {"--window", "WxH", "size of the window (and of headless pictures), e.g. 720x1280 (default 1280x720)",
       [](Options& o, std::string_view v) {
         const std::size_t x = v.find('x');
         // Parsed into a local, so a refused size leaves the window unset. "720x1280" splits at
         // index 3 into 720 and 1280; a second 'x' would end up in the height and fail there.
         Options::WindowSize size;
         const bool ok = x != std::string_view::npos && ParseNumber(v.substr(0, x), size.width) &&
                         ParseNumber(v.substr(x + 1), size.height) && size.width >= kWindowSides.first &&
                         size.width <= kWindowSides.second && size.height >= kWindowSides.first && size.height <= kWindowSides.second;
         if (!ok) {
           return "--window expects WIDTHxHEIGHT with sides from " + std::to_string(kWindowSides.first) + " to " +
                  std::to_string(kWindowSides.second) + ", got '" + std::string(v) + "'";
         }
         o.window = size;
         return std::string();
       }},
      {"--overlay", "", "show the debug overlay from the start (F3 toggles it)",
       [](Options& o, std::string_view) { o.overlay = true; return std::string(); }},
      {"--skip-splash", "", "start at the loading screen instead of the splash",
       [](Options& o, std::string_view) { o.skipSplash = true; return std::string(); }},
      {"--demo", "", "play a session by itself (map 0, the shop, a trial, a bought map played), print its figures and quit",
       [](Options& o, std::string_view) { o.demo = true; return std::string(); }},
      {"--tour", "[NAME,...]",
       "play the named traps (every built trap when none is named) one after another, each on a fresh map, and print what each did",
       [](Options& o, std::string_view v) {
         o.tour = true;
         // A list of names split at its commas: an empty piece (a stray comma) names no trap.
         for (std::size_t start = 0; !v.empty() && start <= v.size();) {
           // For the last piece find gives npos, which is cut to the size of the text, and start
           // then passes the size and ends the loop. For "A,B" the pieces start at 0 and 2, and
           // start becomes 4, above 3. The loop also runs with start equal to the size, so that
           // the empty piece after a trailing comma is seen and refused.
           const std::size_t comma = std::min(v.find(',', start), v.size());
           const std::string_view name = v.substr(start, comma - start);
           if (traps::ResetOrderOf(name) == traps::kTrapNames.size()) {
             return "--tour expects trap controller names such as NuclearBomb or DropBombs, got '" + std::string(name) + "'";
           }
           // Names are added to those already there, so a second --tour with a list extends the
           // first.
           o.tourTraps.emplace_back(name);
           start = comma + 1;
         }
         return std::string();
       },
       true},
      {"--soak", "", "play with a seeded random player that arms every trap in turn and presses what it sees, until --frames",
       [](Options& o, std::string_view) { o.soak = true; return std::string(); }},
      {"--record", "FILE", "record the session (input, frame times, seed) into FILE to replay it",
       [](Options& o, std::string_view v) {
         o.record = std::string(v);
         return v.empty() ? std::string("--record needs a file") : std::string();
       }},
      {"--replay", "FILE", "play the session recorded in FILE again, to the same end",
       [](Options& o, std::string_view v) {
         o.replay = std::string(v);
         return v.empty() ? std::string("--replay needs a file") : std::string();
       }},
      {"--help", "", "print this text",
       [](Options& o, std::string_view) { o.help = true; return std::string(); }},
  };
  return rules;
}

// The error shown as one line: a control character of a word it quotes (a line break pasted
// into an argument) is written as its code, "\x0a".
std::string OneLine(const std::string& text) {
  std::string line;
  for (const char c : text) {
    // Where char is signed, the bytes of non-ASCII letters are negative and would count as control
    // characters; as unsigned values from 0x80 up they pass through unchanged.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) {
      line += c;
      continue;
    }
    constexpr char kHex[] = "0123456789abcdef";
    // The high four bits pick the first digit and the low four the second: 0x0a gives '0' and 'a'.
    line += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xf]};
  }
  return line;
}

// Skips args[0], applies the options from left to right and stops at the first error. --help is
// stored like other flags and does not end the parsing, so a bad word after it is still reported.
ParsedOptions ParseWords(const std::vector<std::string>& args) {
  ParsedOptions parsed;
  for (std::size_t i = 1; i < args.size(); ++i) {
    std::string_view arg = args[i];
    std::string_view inlineValue;
    bool hasInlineValue = false;
    // Only the first '=' splits, so a value may contain others: "--data-dir=/a=b" gives "/a=b".
    // The separate flag tells "--help=", which is an error, from "--help".
    if (const std::size_t eq = arg.find('='); eq != std::string_view::npos && arg.starts_with("--")) {
      inlineValue = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      hasInlineValue = true;
    }
    const OptionRule* rule = nullptr;
    for (const OptionRule& s : Rules()) {
      if (s.name == arg) rule = &s;
    }
    if (rule == nullptr) {
      parsed.error = "unknown option '" + args[i] + "'";
      return parsed;
    }
    std::string_view value;
    if (!rule->valueName.empty()) {
      if (hasInlineValue) {
        value = inlineValue;
      } else if (rule->valueOptional) {
        // A following word that starts with "--" is left for the next round: in "--tour --overlay"
        // the tour gets an empty value.
        if (i + 1 < args.size() && !std::string_view(args[i + 1]).starts_with("--")) value = args[++i];
      } else if (i + 1 < args.size()) {
        // A required value takes the next word whatever it looks like; advancing i keeps the loop
        // from reading it again as an option.
        value = args[++i];
      } else {
        parsed.error = std::string(rule->name) + " needs a value (" + std::string(rule->valueName) + ")";
        return parsed;
      }
    } else if (hasInlineValue) {
      parsed.error = std::string(rule->name) + " takes no value";
      return parsed;
    }
    if (std::string error = rule->apply(parsed.options, value); !error.empty()) {
      parsed.error = std::move(error);
      return parsed;
    }
  }
  return parsed;
}

}  // namespace

std::string UsageText() {
  std::string text = "usage: destroy [options]\n";
  for (const OptionRule& rule : Rules()) {
    std::string left = "  " + std::string(rule.name);
    if (!rule.valueName.empty()) left += " " + std::string(rule.valueName);
    // Help texts start at column 22, or two spaces after a longer left part: "  --seed N" is
    // padded from 10 to 22 characters, "  --screenshot FRAME:PATH" from 25 to 27.
    left.resize(std::max<std::size_t>(left.size() + 2, 22), ' ');
    text += left + std::string(rule.help) + "\n";
  }
  return text;
}

// The words must be ones ParseOptions accepts, since TakeSessionWords reads them back through it.
// That is why a negative map, which --map refuses, is left out. The seed is not among them; the
// recording's header carries it separately.
std::vector<std::string> SessionWords(const Options& options) {
  std::vector<std::string> words;
  if (!options.scene.empty()) words.insert(words.end(), {"--scene", options.scene});
  if (options.skipSplash) words.emplace_back("--skip-splash");
  if (options.demo) words.emplace_back("--demo");
  if (options.soak) words.emplace_back("--soak");
  if (options.tour) {
    std::string names;
    for (const std::string& name : options.tourTraps) names += (names.empty() ? "" : ",") + name;
    // The list is joined to the option with '=', so it stays a single word, such as "--tour=A,B".
    words.push_back(names.empty() ? "--tour" : "--tour=" + names);
  }
  if (options.map >= 0) words.insert(words.end(), {"--map", std::to_string(options.map)});
  const Options::WindowSize window = options.WindowOrDefault();
  // Written even when no size was asked for, so the recording names its real size and does not
  // lean on the default.
  words.insert(words.end(), {"--window", std::to_string(window.width) + "x" + std::to_string(window.height)});
  return words;
}

// Every check comes before the first assignment, so on an error the caller's options are
// unchanged. On success the session fields are all replaced, including those the words do not
// mention: a --demo given beside a recording without one is dropped. Other fields, such as the
// data folder, stay the caller's.
std::string TakeSessionWords(const std::vector<std::string>& words, Options& options) {
  // The parser skips the first word as the program's name, so one has to stand there.
  std::vector<std::string> args{"destroy"};
  args.insert(args.end(), words.begin(), words.end());
  ParsedOptions recorded = ParseOptions(args);
  if (!recorded.error.empty()) return "its session options are not understood: " + recorded.error;
  const Options& session = recorded.options;
  // Its pointer positions are pixels of the recorded window: another size would land them elsewhere.
  const Options::WindowSize window = session.WindowOrDefault();
  // Only a size given explicitly can clash; without one the recorded size is taken over.
  if (options.window && *options.window != window) {
    return "it was recorded in a " + std::to_string(window.width) + "x" + std::to_string(window.height) +
           " window, not " + std::to_string(options.window->width) + "x" + std::to_string(options.window->height) +
           " (leave out --window to replay it)";
  }
  options.window = window;
  options.scene = session.scene;
  options.skipSplash = session.skipSplash;
  options.demo = session.demo;
  options.soak = session.soak;
  options.tour = session.tour;
  options.tourTraps = session.tourTraps;
  options.map = session.map;
  return {};
}

// The pairs are tested after all words are read, so their order on the command line does not
// matter, and an earlier error is kept rather than replaced.
ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  ParsedOptions parsed = ParseWords(args);
  if (parsed.error.empty() && !parsed.options.record.empty() && !parsed.options.replay.empty()) {
    parsed.error = "--record and --replay cannot be used together";
  }
  if (parsed.error.empty() && !parsed.options.script.empty() && !parsed.options.replay.empty()) {
    parsed.error = "--script and --replay cannot be used together (the recording holds the script's input)";
  }
  // Done last so that every error passes through it; an empty text stays empty and still means
  // success.
  parsed.error = OneLine(parsed.error);
  return parsed;
}

}  // namespace destroy
